// The entry component once the game runs: the pause key of the application, the hardware back
// key, the language switch and the developer keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BootWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/assets/Language.h"
#include "framework/native/Analytics.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIViewBase.h"
#include "game/level/BattleController.h"
#include "game/level/Mission.h"

namespace Game::Testing {
namespace {

using Module::UIController;

// Drives the entry component after a real boot, sending it application pauses, key taps and direct
// calls, and reading the result from the battle controller, the window stack and the language.
// Each test calls Running first, which boots, waits for the opening screen to settle and fills
// entry; before that entry is null. Keys take effect only when a frame runs, so Press taps and
// then steps one frame. The developer key tests are compiled only when NDEBUG is not defined.
class GamePlayEntryTest : public BootWorld {
protected:
    // Boots to the opening screen and lets its open complete (the loading freeze is lifted).
    void Running() {
        Boot();
        ASSERT_TRUE(RunUntil([this] { return Opened("OpenAppUI"); }));
        // The open event alone is not enough: input may still be frozen or the controller busy,
        // and a key pressed then would be ignored.
        ASSERT_TRUE(RunUntil([] { return !Module::UICommpont::isFreezed() && !UIController::Instance().isBusy; }));
        entry = GamePlay::Instance();
        ASSERT_NE(entry, nullptr);
        // Counts the back actions that were really carried out, so a refused key shows as an
        // unchanged number.
        entry->OnBack.Add([this] { ++backs; });
    }

    void Press(engine::KeyCode key) {
        engine::Input::TapKey(key);
        Frames(1);
    }

    // A popup over the opening screen, opened and settled.
    void OpenPopup() {
        UIController::Instance().Popup("SamplePopup", Module::UITweenType::None);
        // Two windows are the opening screen and the popup above it.
        ASSERT_TRUE(RunUntil([] { return UIController::Instance().WinCount() == 2 && !UIController::Instance().isBusy; }));
    }

    GamePlay* entry = nullptr;
    int backs = 0;
};

TEST_F(GamePlayEntryTest, PauseThenFocusLossHoldsOneKeyAndOneResumeReleasesIt) {
    Running();
    BattleController& run = BattleController::Instance();
    run.EnterBattle(Mission::Find(17001), EnterNodeType::Restart);
    // The list exists once a battle has been entered, so this guards the dereferences below.
    ASSERT_NE(run.pauseList(), nullptr);

    // Leaving the application can report both a pause and a loss of focus. Both use one key, and
    // it must be held once, or a single resume would leave the game paused.
    world->SendApplicationPause(true);
    world->SendApplicationFocus(false);
    EXPECT_EQ(*run.pauseList(), (std::vector<std::string>{"ApplicationPause"}));
    EXPECT_TRUE(Module::TimeHelper::isPause());

    world->SendApplicationPause(false);
    EXPECT_TRUE(run.pauseList()->empty());
    EXPECT_FALSE(Module::TimeHelper::isPause());
    // Focus that returns after the resume finds nothing to release and must not add a key either.
    world->SendApplicationFocus(true);
    EXPECT_TRUE(run.pauseList()->empty());
}

TEST_F(GamePlayEntryTest, BackKeyGoesBackOnlyWhenTheWindowAndTheManagerAllowIt) {
    Running();
    OpenPopup();

    Module::UICommpont::FreezeUI("test");
    Press(engine::KeyCode::Escape);
    // Closing a window can take several frames, so these give a wrongly accepted key time to show
    // in the window count.
    Frames(10);
    EXPECT_EQ(UIController::Instance().WinCount(), 2) << "the back key is ignored while input is frozen";
    EXPECT_EQ(backs, 0);
    Module::UICommpont::UnFreezeUI("test");

    // The input is free again here, so only the window's own flag can stop the key.
    UIController::Instance().currentUI()->viewBase()->canPhysicExit = false;
    Press(engine::KeyCode::Escape);
    Frames(10);
    EXPECT_EQ(UIController::Instance().WinCount(), 2) << "the top window forbids the hardware back";
    EXPECT_EQ(backs, 0);

    UIController::Instance().currentUI()->viewBase()->canPhysicExit = true;
    Press(engine::KeyCode::Escape);
    // The action fires within the frame of the key press, while the window needs further frames to
    // close, hence the wait that follows.
    EXPECT_EQ(backs, 1);
    ASSERT_TRUE(RunUntil([] { return UIController::Instance().WinCount() == 1 && !UIController::Instance().isBusy; }));
    EXPECT_EQ(UIController::Instance().currentUI()->winName(), "OpenAppUI");
}

TEST_F(GamePlayEntryTest, ChangeLanguageSwitchesOnlyBetweenEnglishAndChinese) {
    Running();
    struct Case {
        int32_t from, to;
    };
    // The third case stands for a language outside the pair: 14 has to stay 14.
    for (const Case c : {Case{Module::Language::English, Module::Language::Chinese},
                         Case{Module::Language::Chinese, Module::Language::English}, Case{14, 14}}) {
        Module::Language::ChangeLanguage(c.from);
        entry->ChangeLanguage();
        EXPECT_EQ(Module::Language::currentLanguage(), c.to) << "from " << c.from;
    }
}

#ifndef NDEBUG
TEST_F(GamePlayEntryTest, DeveloperKeyUHidesTheHudsDeveloperObjectsWhenSwitchedOff) {
    // Registered before the boot so that opening GameUI finds this small layout. It has one plain
    // child, Fire, and one joystick nested two levels down with a Knob inside, which is enough to
    // tell hidden objects from those shown again.
    engine::Assets::RegisterText("Assets/Bundles/UI/GameUI/GameUI.prefab", R"({"name": "GameUI", "components": [
        {"type": "RectTransform"}, {"type": "UIViewBase"}], "children": [
          {"name": "Panel", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Stick", "components": [{"type": "RectTransform"}], "children": [
              {"name": "RightJoyStick", "components": [{"type": "RectTransform"}], "children": [
                {"name": "Knob", "components": [{"type": "RectTransform"}]}]}]}]},
          {"name": "Fire", "components": [{"type": "RectTransform"}]}]})");
    Running();
    UIController::Instance().Open("GameUI", Module::UITweenType::None);
    ASSERT_TRUE(RunUntil([this] { return Opened("GameUI") && !UIController::Instance().isBusy; }));
    engine::SceneObject* view = UIController::Instance().Get("GameUI")->gameObject();
    engine::Transform* hud = view->transform();

    // GMUI starts off, so the first press switches it on and the second switches it off; only the
    // second one hides anything.
    Press(engine::KeyCode::U);
    EXPECT_TRUE(entry->GMUI);
    EXPECT_TRUE(hud->Find("Fire")->gameObject()->activeSelf()) << "switching on hides nothing";

    Press(engine::KeyCode::U);
    EXPECT_FALSE(entry->GMUI);
    EXPECT_TRUE(view->activeSelf());
    // activeSelf reads an object's own flag and not its parents'. That is how Panel can be off
    // while Stick and RightJoyStick below it are on.
    EXPECT_FALSE(hud->Find("Panel")->gameObject()->activeSelf());
    EXPECT_FALSE(hud->Find("Fire")->gameObject()->activeSelf());
    EXPECT_FALSE(hud->Find("Panel/Stick/RightJoyStick/Knob")->gameObject()->activeSelf());
    EXPECT_TRUE(hud->Find("Panel/Stick/RightJoyStick")->gameObject()->activeSelf());
    EXPECT_TRUE(hud->Find("Panel/Stick")->gameObject()->activeSelf()) << "a stick's parent is shown again";
}

TEST_F(GamePlayEntryTest, DeveloperKeyYReportsThreeDayWithTheRunningMission) {
    Running();
    // The send counts left of the loaded ThreeDay rules.
    auto threeDaySends = [] {
        // Collects the counts in rule order over all platforms, so comparing two such lists
        // reveals a change in any single rule.
        std::vector<int32_t> left;
        for (const Module::AnalyticsPlantform& set : Module::Analytics::plantForms())
            for (const Module::AnalyticsInfo& rule : set.info)
                if (rule.type == static_cast<int32_t>(Module::AnalyticsType::ThreeDay)) left.push_back(rule.maxSendCount);
        return left;
    };
    const std::vector<int32_t> before = threeDaySends();
    // Without a rule of this type the comparison at the end would hold for two empty lists and
    // prove nothing.
    ASSERT_FALSE(before.empty());
    // The mission has to be running before the key is pressed, because the report takes its
    // mission number from it.
    BattleController::Instance().EnterBattle(Mission::Find(17001), EnterNodeType::Restart);
    Press(engine::KeyCode::Y);
    EXPECT_EQ(threeDaySends(), before) << "the rules of mission 0 are not used up by a report made in mission 17001";
}

TEST_F(GamePlayEntryTest, OnlyTheFirstDeveloperKeyOfAFrameActs) {
    Running();
    // Both taps are made before a single frame runs, so the entry sees them together.
    engine::Input::TapKey(engine::KeyCode::T);
    engine::Input::TapKey(engine::KeyCode::U);
    Frames(1);
    EXPECT_FALSE(entry->GMUI) << "T came first, so U did nothing";
    // The window opened by T shows that the frame did handle a key, so the unchanged flag is not
    // just a sign that nothing ran.
    EXPECT_EQ(UIController::Instance().windows().count("AdsFail"), 1u);
}
#endif

}  // namespace
}  // namespace Game::Testing
