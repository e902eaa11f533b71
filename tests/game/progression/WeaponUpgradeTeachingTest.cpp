// The weapon upgrade lesson on the real HUD, hub and upgrade screen, driven by taps: it starts
// on a Cash change (or the handgun) once the fire lesson is complete, the handgun owned and 200
// Cash held; its first hint comes no earlier than a second of real time later; the upgrade
// button is pressed for the player and the screen charges its price.
#include "game/progression/WeaponUpgradeTeaching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "ScreenLessonWorld.h"
#include "engine/core/Time.h"
#include "game/progression/TeachingTestKind.h"
#include "game/commerce/MoneyInfo.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerCtrl.h"
#include "game/player/PlayerStation.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"
#include "game/screens/SaveAndGiftUI.h"
#include "game/screens/WeaponUpgradeUI.h"

namespace Game::Testing {
namespace {

using State = Teaching::TeachState;
constexpr TeachingName Name = TeachingName::WeaponUpgrade;
constexpr int32_t Handgun = WeaponUpgradeTeaching::HandgunId;

// Each test begins with Play, which boots with the lessons it lists and enters the first level.
// After that Gain and Grant change the money and the weapons directly, and the static helpers read
// the resulting state, so a test can place the changes in the order it needs.
class WeaponUpgradeTeachingTest : public ScreenLessonWorld {
protected:
    void SetUp() override {
        ScreenLessonWorld::SetUp();
        WeaponUpgradeTeaching::Register();
    }
    // Boots with the lessons open and enters the first level.
    void Play(std::initializer_list<TeachingName> open) {
        BootWith(open);
        // ASSERT_TRUE returns from Play only, not from the test that called it, so a level that
        // fails to start is reported here and the test still goes on.
        ASSERT_TRUE(RunFirstLevel());
    }
    static int32_t Cash() { return MoneyInfo::GetMoneyEntity(MoneyType::Cash)->count(); }
    static void Gain(MoneyType type, int32_t count) { MoneyInfo::OwnMoney(type, count); }
    static State Now() { return Lesson(Name).teachState; }
    static int32_t HandgunLevel() { return WeaponManager::GetEntity(Handgun)->level; }
    // Read from the weapon's configuration, so the money sums below follow the content. The
    // handgun must have at least one part, because front() on an empty list is undefined.
    static int32_t FirstPartCost() { return WeaponManager::Parts(Handgun).front().data->cost; }
};

TEST_F(WeaponUpgradeTeachingTest, TheLessonLeadsToTheUpgradeScreenAndTheHandgunIsUpgradedForItsPrice) {
    Play({Name});
    Grant(Handgun);
    EXPECT_EQ(Now(), State::None) << "the handgun without 200 Cash";
    Gain(MoneyType::Gemstone, 500);
    EXPECT_EQ(Now(), State::None) << "Gemstone never starts it";
    // The balance starts at zero, so this leaves cost + 100: enough to pay for the part with
    // exactly 100 over. The lesson needs 200, so the sum starts it only while the part costs at
    // least 100.
    Gain(MoneyType::Cash, FirstPartCost() + 100);
    EXPECT_EQ(Now(), State::Ready);
    EXPECT_TRUE(Held("WeaponUpgrade"));
    EXPECT_FALSE(BackKey());
    // This runs the game until the first hint, so the checks after it see the started lesson: the
    // start is announced with the hint, not with the change to Ready.
    EXPECT_GE(SecondsToFirstHint(Name), WeaponUpgradeTeaching::StartDelay);
    EXPECT_EQ(heard, std::vector<std::string>{"start WeaponUpgrade"});
    EXPECT_TRUE(MaskShown());

    const int32_t level = HandgunLevel();
    Tap(Win("GameUI/TopBtnsGroup/Row/UpgradeBtn"));
    ASSERT_TRUE(Shows(Name, "1"));
    auto* hub = View<SaveAndGiftUI>(SaveAndGiftUI::WindowName);
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->weaponBtn->IsInteractable());
    EXPECT_FALSE(BackKey());
    Tap(Win("SaveAndGiftUI/Panel/weaponBtn"));
    ASSERT_TRUE(Shows(Name, "2"));
    auto* screen = View<WeaponUpgradeUI>(WeaponUpgradeUI::WindowName);
    ASSERT_NE(screen, nullptr);
    // Checked before the cast below, where a negative index would turn into a huge size_t. The
    // weapon shown matters because the next tap is expected to raise the handgun's level.
    ASSERT_GE(screen->currentIndex, 0);
    const Weapon* shown = screen->toggleConfigs[static_cast<size_t>(screen->currentIndex)].weapon.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->weaponID, Handgun);

    Tap(Win("WeaponUpgradeUI/partGroup/upgradeBtn"));
    EXPECT_EQ(HandgunLevel(), level + 1);
    EXPECT_EQ(Cash(), 100) << "the screen charged its price";
    EXPECT_EQ(Now(), State::Complete);
    EXPECT_EQ(heard, (std::vector<std::string>{"start WeaponUpgrade", "complete WeaponUpgrade"}));
    EXPECT_EQ(HintsShown(Name), "");
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(Held("WeaponUpgrade"));
    EXPECT_TRUE(BackKey());
    EXPECT_EQ(Rows(Name), std::vector<std::string>{"WeaponUpgrade|1"});
    EXPECT_TRUE(SentOnce(CompletionEvent(Name)));
    EXPECT_TRUE(TeachingManager::CompleteTeaching(Name));
    // The balance goes from 100 to 600 with the handgun owned, so the start conditions hold again
    // and only the completed state keeps the lesson from starting.
    Gain(MoneyType::Cash, 500);
    EXPECT_EQ(heard.size(), 2u) << "a completed lesson does not start again";
}

TEST_F(WeaponUpgradeTeachingTest, StartConditionsAreTestedOnACashChangeAndOnTheHandgunOnly) {
    Play({Name});
    Gain(MoneyType::Cash, 150);
    EXPECT_EQ(Now(), State::None) << "150 Cash, no handgun";
    Grant(Handgun);
    EXPECT_EQ(Now(), State::None) << "the handgun with 150 Cash";
    Gain(MoneyType::Gemstone, 1000);
    EXPECT_EQ(Now(), State::None) << "a Gemstone change";
    Gain(MoneyType::Cash, 50);
    EXPECT_EQ(Now(), State::Ready) << "a Cash change that leaves exactly 200";
    EXPECT_EQ(Cash(), 200);
}

TEST_F(WeaponUpgradeTeachingTest, TheHandgunObtainedWithEnoughCashStartsIt) {
    Play({Name});
    Gain(MoneyType::Cash, 300);
    EXPECT_EQ(Now(), State::None);
    // The other order of the two conditions: the money is already there, so obtaining the handgun
    // has to test the start by itself, without a Cash change.
    Grant(Handgun);
    EXPECT_EQ(Now(), State::Ready);
}

TEST_F(WeaponUpgradeTeachingTest, TheFireLessonsCompletionWaitsForTheNextCashChange) {
    std::vector<std::string> steps;
    StepsTeaching::Register(TeachingName::WeaponFire, 1, &steps);
    Play({Name, TeachingName::WeaponFire});
    Grant(Handgun);
    Gain(MoneyType::Cash, 300);
    EXPECT_EQ(Now(), State::None) << "the fire lesson is not complete";
    Lesson(TeachingName::WeaponFire).StartTeaching(false);
    Lesson(TeachingName::WeaponFire).NextTeachingStep("Click FireBtn");
    ASSERT_TRUE(TeachingManager::CompleteTeaching(TeachingName::WeaponFire));
    EXPECT_EQ(Now(), State::None) << "the completion itself starts nothing";
    // The amount does not matter, since 300 was already enough. What counts is the Cash change,
    // which tests the conditions again now that the fire lesson is complete.
    Gain(MoneyType::Cash, 1);
    EXPECT_EQ(Now(), State::Ready);
}

TEST_F(WeaponUpgradeTeachingTest, TheFirstHintWaitsWhileThePlayerIsDeadOrInACutScene) {
    Play({Name});
    Grant(Handgun);
    PlayerCtrl* players = BattleController::GetCtrl<PlayerCtrl>();
    Player* player = players ? players->player.Get() : nullptr;
    ASSERT_NE(player, nullptr);
    for (const PlayerStation state : {PlayerStation::Story, PlayerStation::Death}) ASSERT_TRUE(player->AddStation(state));
    Gain(MoneyType::Cash, 300);
    ASSERT_EQ(Now(), State::Ready);
    const double from = engine::Time::realtimeSinceStartupAsDouble();
    // Two seconds of real time are longer than the start delay, so from here on only the stations
    // can keep the hint back.
    ASSERT_TRUE(RunUntil([from] { return engine::Time::realtimeSinceStartupAsDouble() - from > 2; }));
    // The checks run before the removal: the first pass sees both stations, the second sees Story
    // alone, and the hint appears only after the second removal.
    for (const PlayerStation state : {PlayerStation::Death, PlayerStation::Story}) {
        EXPECT_EQ(HintsShown(Name), "") << Module::EnumToString(state);
        EXPECT_TRUE(heard.empty());
        player->RemoveStation(state);
        Frames(2);
    }
    EXPECT_EQ(HintsShown(Name), "0");
    EXPECT_EQ(heard, std::vector<std::string>{"start WeaponUpgrade"});
}

TEST_F(WeaponUpgradeTeachingTest, ALevelLeftAtTheHubFreesEverythingAndTheNextCashChangeStartsItAgain) {
    Play({Name});
    Grant(Handgun);
    Gain(MoneyType::Cash, 300);
    ASSERT_TRUE(Shows(Name, "0"));
    Tap(Win("GameUI/TopBtnsGroup/Row/UpgradeBtn"));
    ASSERT_TRUE(Shows(Name, "1"));

    // Leaving halfway returns the lesson to None and stores no row, which is what lets it start
    // again later.
    ASSERT_TRUE(Leave(OutGameStation::Break));
    EXPECT_EQ(Now(), State::None);
    EXPECT_EQ(HintsShown(Name), "");
    EXPECT_TRUE(MaskAtItsPlace());
    EXPECT_TRUE(BackKey());
    EXPECT_TRUE(Rows(Name).empty());

    ASSERT_TRUE(RunFirstLevel());
    // The handgun and the 300 Cash are still owned in the new level, so a change of 1 is enough to
    // start the lesson.
    Gain(MoneyType::Cash, 1);
    EXPECT_EQ(Now(), State::Ready);
    EXPECT_TRUE(Held("WeaponUpgrade"));
    ASSERT_TRUE(Shows(Name, "0")) << "from its first step";
}

}  // namespace
}  // namespace Game::Testing
