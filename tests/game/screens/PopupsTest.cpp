// The reward popup, the money counter, the settings windows and the supply box over the real
// start-up and content.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "MenuWorld.h"
#include "engine/core/Time.h"
#include "engine/native/NativeSide.h"
#include "framework/audio/AudioPlay.h"
#include "framework/audio/Setting.h"
#include "framework/core/LocalFileMgr.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/MoneyInfo.h"
#include "game/level/PropBox.h"
#include "game/level/PropsCreator.h"
#include "game/screens/PropBoxUI.h"
#include "game/screens/RewardUI.h"
#include "game/screens/SettingUIBase.h"
#include "game/screens/UIMoney.h"

namespace Game {
namespace {

using Module::UIController;

// A reward whose icon request ends without a sprite.
class NoIconReward final : public Module::IRewardObject {
public:
    int32_t stationCode() override { return 0; }
    // Hands the amount back unchanged, whatever the flag.
    float GetReward(float rewardCount, Module::RewardFlag) override { return rewardCount; }
    // Answers inside the call, so the popup has to cope with a null sprite before GetIcon has even
    // returned.
    void GetIcon(std::string_view, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override { callback(nullptr); }
    // Echoes the requested type so that a test can see which request filled which field: "Title"
    // gives "text Title".
    std::string GetText(std::string_view type) override { return "text " + std::string(type); }
};

// Shared ground for the popup tests. Money is compared with an amount read earlier in the same
// test, so no test depends on what a new game starts with.
class PopupsTest : public Testing::MenuWorld {
protected:
    void TearDown() override {
        // The time scale is global and the reward test sets it to 0; left there, later tests would
        // run with game time stopped.
        engine::Time::SetTimeScale(1);
        MenuWorld::TearDown();
    }
    static int32_t Cash() { return MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count(); }
    // Tells whether the window manager has an entry for the window, not whether the window is
    // visible.
    static bool Known(const std::string& win) { return UIController::Instance().windows().count(win) > 0; }
};

TEST_F(PopupsTest, ARewardWithoutAnIconStillFadesInOverRealTimeWithTheIconHidden) {
    ToMenu();
    // With the scale at 0, scaled time stands still, so the fade below can finish only if it
    // counts real time.
    engine::Time::SetTimeScale(0);
    // Taken before opening, so that exactly one added sound can be checked whatever the menu
    // already plays.
    const size_t sounds = Module::AudioPlay::allPlay().size();
    RewardUI::OpenRewardUI(std::make_shared<NoIconReward>());
    Idle();
    EXPECT_EQ(Module::AudioPlay::allPlay().size(), sounds + 1) << "Diamond_changes at open complete";
    auto* popup = View<RewardUI>(std::string(RewardUI::WindowName));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title.Get()->text, "text Title");
    EXPECT_EQ(popup->rewardDes.Get()->text, "text GetDes");
    EXPECT_FALSE(popup->icon.Get()->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([popup] { return popup->canvas.Get()->alpha >= 1.0f; }, 30)) << "0.2 s of real time, the game paused";
    popup->ok.Get()->Click();
    Idle();
    EXPECT_NE(UIController::Instance().currentUI()->winName(), std::string(RewardUI::WindowName));
}

TEST_F(PopupsTest, TheCashCounterFollowsCashOnlyAndItsPlusOpensTheStore) {
    ToMenu();
    engine::SceneObject* counter = engine::World::Current()->CreateObject("Counter");
    // Kept inactive while it is put together, so the component first becomes active with its
    // currency, text and button already set.
    counter->SetActive(false);
    auto* text = engine::World::Current()->CreateObject("Count", counter->transform())->AddComponent<engine::Text>();
    auto* plus = engine::World::Current()->CreateObject("Plus", counter->transform())->AddComponent<Module::UIBtnBase>();
    auto* money = counter->AddComponent<UIMoney>();
    money->moneyType = MoneyType::Cash;
    money->moneyCount = engine::Ref<engine::Text>(text);
    money->plusBtn = engine::Ref<Module::UIBtnBase>(plus);
    counter->SetActive(true);
    EXPECT_EQ(text->text, std::to_string(Cash()));
    const int32_t before = Cash();
    MoneyInfo::OwnMoney(MoneyType::Gemstone, 5);
    // A refresh caused by gemstones would write the same cash number again and go unnoticed; the
    // marker text makes any write visible.
    text->text = "untouched";
    MoneyInfo::OwnMoney(MoneyType::Gemstone, 5);
    EXPECT_EQ(text->text, "untouched");
    MoneyInfo::OwnMoney(MoneyType::Cash, 7);
    EXPECT_EQ(text->text, std::to_string(before + 7));
    plus->Click();
    // Either store window will do, as the name differs between variants.
    EXPECT_TRUE(Known("StoreUI") || Known("StoreUIChinese"));
}

TEST_F(PopupsTest, TheVolumeSetsEffectsAndMusicAndAReopenWritesNothing) {
    ToMenu();
    Tap(std::string(Menu) + "mainPanel/setBtn");
    Idle();
    auto* settings = View<SettingUI>(SettingUI::WindowName);
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(Module::LocalFileMgr::ContainKey("AudioVolumeSetting")) << "opening writes nothing";
    settings->volumeSlider.Get()->SetValue(0.3f);
    // One slider drives both volumes: each must change in the live settings and under its own
    // stored key.
    EXPECT_FLOAT_EQ(Module::Setting::audioSetting().audioVolume.value, 0.3f);
    EXPECT_FLOAT_EQ(Module::Setting::audioSetting().musicVolume.value, 0.3f);
    EXPECT_FLOAT_EQ(Module::LocalFileMgr::GetFloat("AudioVolumeSetting"), 0.3f);
    EXPECT_FLOAT_EQ(Module::LocalFileMgr::GetFloat("MusicVolumeSetting"), 0.3f);
    // With both keys removed, any write made by closing or reopening the window would bring them
    // back and be seen. The live settings still hold 0.3.
    Module::LocalFileMgr::RemoveKey("AudioVolumeSetting");
    Module::LocalFileMgr::RemoveKey("MusicVolumeSetting");
    settings->OnClickBackBtn();
    Idle();
    Tap(std::string(Menu) + "mainPanel/setBtn");
    Idle();
    // The pointer from the first opening is used again, as the window keeps its view while closed.
    // The 0.3 cannot come from the stored keys, which are gone.
    EXPECT_FLOAT_EQ(settings->volumeSlider.Get()->value(), 0.3f);
    EXPECT_FALSE(Module::LocalFileMgr::ContainKey("AudioVolumeSetting"));
    EXPECT_FALSE(Module::LocalFileMgr::ContainKey("MusicVolumeSetting"));
}

TEST_F(PopupsTest, TheLayoutEditorGetsABlackBackdropFromTheMenuSettings) {
    ToMenu();
    Tap(std::string(Menu) + "mainPanel/setBtn");
    Idle();
    auto* settings = View<SettingUI>(SettingUI::WindowName);
    ASSERT_NE(settings, nullptr);
    settings->OnUISetting();
    // Read without an Idle in between: running frames until idle would empty the queue before the
    // request and its argument could be looked at.
    const auto& queued = UIController::Instance().readyOpenWindow();
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.back().ui->winName(), SettingUIBase::LayoutEditor);
    ASSERT_EQ(queued.back().args.size(), 1u);
    // The cast throws unless the argument was stored as exactly std::string, so this pins its type
    // as well as its value.
    EXPECT_EQ(std::any_cast<std::string>(queued.back().args[0]), "全黑");
}

// A supply box of 30 cash in the menu's world, opened the way its prop opens it.
class SupplyBoxTest : public PopupsTest {
protected:
    // Builds the box by hand and leaves box, view and before ready for the test. An ASSERT that
    // fails in here ends only this helper, not the calling test.
    void Open() {
        ToMenu();
        engine::SceneObject* spawner = engine::World::Current()->CreateObject("BoxCreator");
        // The spawner and the box are never activated; they only carry the values that the window
        // reads.
        spawner->SetActive(false);
        auto* creator = spawner->AddComponent<PropsCreator>();
        creator->count = 30;
        engine::SceneObject* object = engine::World::Current()->CreateObject("Box");
        object->SetActive(false);
        box = object->AddComponent<PropBox>();
        box->creator = creator;
        box->type = MoneyType::Cash;
        before = Cash();
        UIController::Instance().Open(PropBoxUI::WindowName, Module::UITweenType::None, {box});
        Idle();
        view = View<PropBoxUI>(PropBoxUI::WindowName);
        ASSERT_NE(view, nullptr);
    }
    // The reward popup shows the grant; its ok returns to the HUD.
    void ClosesThroughTheRewardPopup(int32_t granted) {
        Idle();
        auto* popup = View<RewardUI>(std::string(RewardUI::WindowName));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(UIController::Instance().currentUI()->winName(), std::string(RewardUI::WindowName));
        ASSERT_NE(popup->reward, nullptr);
        // The popup must show the very reward object the supply box granted, not an equal copy.
        EXPECT_EQ(popup->reward.get(), view->content.get());
        EXPECT_FLOAT_EQ(view->content->finalCount(), static_cast<float>(granted));
        // The HUD must not come back before ok is pressed, or the check after the click would
        // prove nothing.
        EXPECT_FALSE(Known("GameUI"));
        popup->ok.Get()->Click();
        Frames(3);
        EXPECT_TRUE(Known("GameUI")) << "the chain's end returns to the HUD";
    }
    static constexpr const char* Panel = "UIRoot/Canvas/Windows/SupplyBox/Panel/";
    PropBox* box = nullptr;
    PropBoxUI* view = nullptr;
    // Cash just before the window opens; every grant is checked as a difference from it.
    int32_t before = 0;
};

TEST_F(SupplyBoxTest, TheSingleClaimGrantsTheBoxOnceAndShowsItsCurrency) {
    Open();
    EXPECT_EQ(view->rewardCount.Get()->text, "×30");
    EXPECT_TRUE(Shown(std::string(Panel) + "cash"));
    EXPECT_FALSE(Shown(std::string(Panel) + "gemstone"));
    // Three claims in a row: the button, its handler and the exit. Only the first may pay, giving
    // before + 30 and not before + 90.
    Tap(std::string(Panel) + "danbei");
    view->OnDanbei();
    view->OnExit({});
    EXPECT_EQ(Cash(), before + 30);
    ClosesThroughTheRewardPopup(30);
}

TEST_F(SupplyBoxTest, TheAdvertisementClaimGrantsFiveTimesOver) {
    Open();
    Tap(std::string(Panel) + "duobei");
    EXPECT_FALSE(view->danbei.Get()->IsInteractable()) << "both buttons wait for the advertisement";
    EXPECT_FALSE(view->duobei.Get()->IsInteractable());
    // The grant arrives some frames after the tap, so the wait is for any change; the exact sum, 5
    // × 30 = 150, is checked next.
    ASSERT_TRUE(RunUntil([this] { return Cash() != before; }, 30));
    EXPECT_EQ(Cash(), before + 150);
    ClosesThroughTheRewardPopup(150);
    // Checked again because closing the reward popup must not pay a second time.
    EXPECT_EQ(Cash(), before + 150);
}

TEST_F(SupplyBoxTest, TheBackKeyTakesTheSingleAmount) {
    Open();
    Back();
    EXPECT_EQ(Cash(), before + 30);
    ClosesThroughTheRewardPopup(30);
}

TEST_F(SupplyBoxTest, AFailedAdvertisementLeavesTheBoxOpenToTakeOnce) {
    // Set before the box opens, so the answer is in place when the advertisement is requested.
    engine::NativeSide::Answers().adStates = {7};
    Open();
    Tap(std::string(Panel) + "duobei");
    Frames(3);
    Idle();
    EXPECT_EQ(Cash(), before);
    EXPECT_TRUE(view->danbei.Get()->IsInteractable());
    // The failed attempt must not use up the claim; otherwise the single claim below would grant
    // nothing.
    EXPECT_FALSE(view->claimed);
    view->OnDanbei();
    EXPECT_EQ(Cash(), before + 30);
}

TEST_F(SupplyBoxTest, AnAdvertisementAnsweringAfterTheSingleClaimGrantsNothingMore) {
    engine::NativeSide::Answers().adStates = {1, 2};  // shown, never answered yet
    Open();
    Tap(std::string(Panel) + "duobei");
    // 31 × 30 = 930 frames, one second more than the wait needs at 30 frames a second.
    Frames(31 * 30);  // the attempt releases input after 30 s
    view->OnExit({});
    EXPECT_EQ(Cash(), before + 30);
    // The late answers are posted by hand once the single amount is taken. Cash has to stay at
    // before + 30; a second grant of 150 would make it before + 180.
    engine::NativeSide::Post("OnAdStateChange", "6");
    engine::NativeSide::Post("OnAdStateChange", "7");
    Frames(3);
    EXPECT_EQ(Cash(), before + 30);
}

}  // namespace
}  // namespace Game
