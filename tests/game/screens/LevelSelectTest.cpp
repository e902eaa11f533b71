// The level list of the main menu over the real content: the start question with a save, the
// lock tips by position, and an unlock that updates its item in place.
#include <gtest/gtest.h>

#include <string>

#include "MenuWorld.h"
#include "engine/native/NativeSide.h"
#include "engine/native/NativeStore.h"
#include "framework/assets/Language.h"
#include "framework/data/LocalSave.h"
#include "framework/ui/CommonPopup.h"
#include "game/level/BattleController.h"
#include "game/level/Mission.h"
#include "game/screens/MainUILevel.h"
#include "game/screens/NewDifficulty.h"

namespace Game {
namespace {

// Works on the level list inside the main menu, after ToMenu or ToMenuWith has brought it up.
// Levels opens the panel and returns its component, and the tests press items by tap or by calling
// the handlers. Results are read from the message box, from the state of the items and from the
// purchase counter that CountBuys feeds. A purchase is answered some frames after the press, so
// the tests can press twice before the answer and then wait for it.
class LevelSelectTest : public Testing::MenuWorld {
protected:
    static constexpr const char* Panel = "UIRoot/Canvas/Windows/MainUI/levelPanel/";

    // The request hook captures this fixture, so it is removed before the fixture goes away; the
    // base class tears down afterwards.
    void TearDown() override {
        engine::NativeStore::SetOnRequest(nullptr);
        MenuWorld::TearDown();
    }
    // Counts the purchase requests the store receives from now on.
    void CountBuys() {
        // Searching backwards from position 0 can match only at the start of the line, so this
        // tests for the prefix; other requests add 0.
        engine::NativeStore::SetOnRequest([this](const std::string& line) { buys += line.rfind("store: buy", 0) == 0 ? 1 : 0; });
    }
    int32_t buys = 0;
    // The level list, its panel opened (the list builds its items when first shown).
    MainUILevel* Levels() {
        engine::SceneObject* panel = View()->levelPanel.Get();
        panel->SetActive(true);
        Frames(1);
        return panel->GetComponent<MainUILevel>();
    }
    static std::string Text(std::string_view key) { return Module::Language::GetContent(key); }
};

TEST_F(LevelSelectTest, StartingWithASaveAsksFirstAndItsCancelKeepsTheSave) {
    ToMenu();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    // The save is made in the running level, and leaving by Break keeps it, as the check below
    // confirms.
    BattleController::Instance().Save(SaveFlag::None);
    ASSERT_TRUE(Leave(OutGameStation::Break));
    Idle();
    ASSERT_TRUE(Module::LocalSave::hasSave());
    ASSERT_NE(Levels(), nullptr);
    Tap(std::string(Panel) + "Level0/startBtn");
    EXPECT_EQ(BoxContent(), Text("716"));
    Back();
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    EXPECT_TRUE(Module::LocalSave::hasSave());
    // With no procedure running, the press has asked its question without starting a level.
    EXPECT_EQ(procedure(), nullptr);
}

TEST_F(LevelSelectTest, TheLockTipOfAPositionIsItsOwnKeyFrom724) {
    ToMenu();
    MainUILevel* levels = Levels();
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->levelItems.size(), 3u);
    Mission* locked = Mission::Find(17003);
    ASSERT_NE(locked, nullptr);
    locked->station(CommonStation::Locked);
    // A fourth item naming the locked level: its tip is 724 + 3.
    MainUILevel::LevelItem extra;
    extra.missionID = locked->id();
    levels->levelItems.push_back(extra);
    levels->OnLockTipBtn(3);
    EXPECT_EQ(BoxContent(), Text("727"));
    // Closes the first box, so the next text is certain to come from the second press.
    Back();
    levels->OnLockTipBtn(2);
    EXPECT_EQ(BoxContent(), Text("726"));
}

TEST_F(LevelSelectTest, AnUnlockBoughtDuringTheVisitUpdatesItsItemInPlaceAndASecondPressWaits) {
    engine::NativeSide::Answers().pay = true;
    ToMenuWith(17002, CommonStation::Unlocked);
    CountBuys();
    MainUILevel* levels = Levels();
    ASSERT_NE(levels, nullptr);
    // A reference into the list: it stays valid only while no item is added or the list rebuilt,
    // which the in-place update respects.
    MainUILevel::LevelItem& item = levels->levelItems[1];
    ASSERT_EQ(item.missionID, 17002);
    const Module::UIBtnBase* start = item.startBtn.Get();
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->gameObject()->activeSelf());
    EXPECT_TRUE(item.unlockBtn.Get()->gameObject()->activeSelf());

    levels->UnlockLevel(1);
    EXPECT_TRUE(item.unlocking);
    levels->UnlockLevel(1);
    EXPECT_EQ(buys, 1) << "a press while the offer runs is ignored";
    // The flag falls once the purchase has been answered, so the item's buttons are compared after
    // that.
    ASSERT_TRUE(RunUntil([&item] { return !item.unlocking; }, 60));
    EXPECT_EQ(item.startBtn.Get(), start) << "the same item, updated in place";
    EXPECT_TRUE(start->gameObject()->activeSelf());
    EXPECT_FALSE(item.unlockBtn.Get()->gameObject()->activeSelf());
    for (const auto& icon : item.lockIcons) EXPECT_FALSE(icon.Get()->activeSelf());
}

TEST_F(LevelSelectTest, TheNewDifficultyUnlockIgnoresAPressWhileItsOfferRunsAndThenSaysSo) {
    engine::NativeSide::Answers().pay = true;
    ToMenuWith(17002, CommonStation::Unlocked);
    CountBuys();
    Module::UIController::Instance().Popup(NewDifficulty::WindowName, Module::UITweenType::None, {Mission::Find(17002)});
    Idle();
    auto* popup = View<NewDifficulty>(NewDifficulty::WindowName);
    ASSERT_NE(popup, nullptr);
    // No frame runs between the two presses, so the second meets the first still pending.
    popup->OnOk();
    popup->OnOk();
    EXPECT_EQ(buys, 1);
    ASSERT_TRUE(RunUntil([popup] { return !popup->pending; }, 60));
    Idle();
    EXPECT_EQ(BoxContent(), Mission::Find(17002)->GetText(Mission::unlockDes));
}

}  // namespace
}  // namespace Game
