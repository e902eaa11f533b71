// The combat lessons' faults and edges on real runs of the first level: the fire lesson begins
// again at the next HUD after a level exit, the strength lesson follows one player with one
// subscription, the weapon switch lesson's counts, and a melee lesson cut by a level exit.
#include <gtest/gtest.h>

#include <algorithm>

#include "CombatTeachingWorld.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/GiftCtrl.h"
#include "game/player/Player.h"
#include "game/player/WeaponManager.h"
#include "game/player/Gift.h"
#include "game/progression/MeleeAttackTeaching.h"
#include "game/progression/WeakTeaching.h"
#include "game/progression/WeaponChangeTeaching.h"
#include "game/progression/WeaponFireTeaching.h"
#include "game/progression/TeachingMaskUI.h"

namespace Game::Testing {
namespace {

using Name = TeachingName;
using State = Teaching::TeachState;

// Registers one lesson at a time, plays the first level for real, triggers the lesson and checks
// its hint, its hold on the game, the events heard and the saved rows. InLevel brings a test to a
// running level and then empties the heard list, so later checks see only what the test itself
// caused. ExpectDisarmed states what must hold after a level exit cuts a lesson short: input is
// given back and nothing is saved. Much of this takes several frames, so the tests wait with
// RunUntil instead of checking at once.
class CombatTeachingFaultTest : public CombatTeachingWorld {
protected:
    void InLevel(std::initializer_list<void (*)()> kinds) {
        Start(kinds);
        ASSERT_TRUE(RunFirstLevel());
        heard.clear();
    }
    // Mask closed at its own place, back key on, no pause key of the lesson.
    void ExpectDisarmed(Name name) {
        TeachingMaskUI* mask = Mask();
        ASSERT_NE(mask, nullptr);
        EXPECT_FALSE(mask->gameObject()->activeSelf());
        EXPECT_EQ(mask->transform()->parent(), mask->maskParent());
        EXPECT_EQ(mask->transform()->GetSiblingIndex(), mask->maskChildIndex());
        EXPECT_TRUE(BackKey());
        EXPECT_FALSE(PanelShown(name));
        EXPECT_TRUE(SavedRows().empty()) << "nothing saved";
    }
};

TEST_F(CombatTeachingFaultTest, ALevelExitMidFireLeavesItStartedAndTheNextHudBeginsItAgain) {
    InLevel({&WeaponFireTeaching::Register});
    // Getting the pistol is what sets the fire lesson off.
    WeaponManager::AddWeapon(WeaponFireTeaching::PistolId);
    ASSERT_TRUE(RunUntil([this] { return HintShown(Name::WeaponFire, 0); }));
    ASSERT_TRUE(Leave(OutGameStation::Break));
    ExpectDisarmed(Name::WeaponFire);
    // Ready, and not None, is what lets the next HUD begin the lesson without another pistol.
    EXPECT_EQ(TeachingManager::Get(Name::WeaponFire)->teachState, State::Ready);
    EXPECT_TRUE(TeachingManager::TeachingIsStart(Name::WeaponFire));
    // Drops the first start, so the exact comparison below proves a single new one.
    heard.clear();
    ASSERT_TRUE(RunFirstLevel());
    ASSERT_TRUE(RunUntil([this] { return HintShown(Name::WeaponFire, 0); })) << "re-armed without a new pistol";
    EXPECT_EQ(heard, std::vector<std::string>{"start WeaponFire"});
    EXPECT_FALSE(BackKey());
    // The lesson has two hints, and the aim press followed by the attack press finishes it. Only
    // then is its row saved.
    TapOn(Hud()->aimBtn.Get());
    TapOn(Hud()->attackBtn.Get());
    EXPECT_EQ(SavedRows(), std::vector<std::string>{"WeaponFire|1"});
}

TEST_F(CombatTeachingFaultTest, ALevelExitMidMeleeResetsItAndItsStartEventStartsItAgain) {
    InLevel({&MeleeAttackTeaching::Register});
    Module::EventCenter::Dispatch(EventKey::TeachEvent, std::string(MeleeAttackTeaching::StartArg));
    ASSERT_TRUE(RunUntil([this] { return HintShown(Name::MeleeAttack, 0); }));
    ASSERT_TRUE(Held("MeleeAttack"));
    ASSERT_TRUE(Leave(OutGameStation::Break));
    ExpectDisarmed(Name::MeleeAttack);
    // Unlike the fire lesson this one falls back to None, so a new level alone does not bring it
    // back.
    EXPECT_EQ(TeachingManager::Get(Name::MeleeAttack)->teachState, State::None);
    ASSERT_TRUE(RunFirstLevel());
    // Leaves time for a wrong start to show itself before checking that there was none.
    Frames(5);
    EXPECT_FALSE(HintShown(Name::MeleeAttack, 0)) << "waits for its start event";
    Module::EventCenter::Dispatch(EventKey::TeachEvent, std::string(MeleeAttackTeaching::StartArg));
    ASSERT_TRUE(RunUntil([this] { return HintShown(Name::MeleeAttack, 0); }));
    EXPECT_TRUE(Held("MeleeAttack"));
}

TEST_F(CombatTeachingFaultTest, ThreePlacementsLeaveOneSubscriptionAndWeaknessStartsTheLessonOnce) {
    InLevel({&WeakTeaching::Register});
    Player* hero = Player::player();
    // Taken once the level has placed the player, so the lesson's own subscription should already
    // be in the number.
    const size_t listeners = hero->onAddStation.Count();
    for (int i = 0; i < 3; ++i) Module::EventCenter::Dispatch(EventKey::OnPlayerComplete);
    EXPECT_EQ(hero->onAddStation.Count(), listeners);
    // Asks for one more than the player has. With a strength of 5 the change is -6, which is
    // enough to empty it.
    hero->ChangeStrength(-hero->strength - 1);
    ASSERT_TRUE(RunUntil([this] { return HintShown(Name::StrengthTeaching, 0); }));
    // A second start could come a little later, so a few more frames pass before the list is
    // compared.
    Frames(3);
    EXPECT_EQ(heard, std::vector<std::string>{"start StrengthTeaching"});
}

TEST_F(CombatTeachingFaultTest, TwoWeaponsAndOneSkillTalentDoNotStartTheWeaponSwitchAThirdWeaponDoes) {
    InLevel({&WeaponChangeTeaching::Register});
    for (int32_t id : {23002, 23003}) WeaponManager::AddWeapon(id);
    GiftCtrl* gifts = GiftCtrl::Current();
    ASSERT_NE(gifts, nullptr);
    const auto skill = std::find_if(gifts->gift.begin(), gifts->gift.end(), [](const auto& g) { return g->giftType() == GiftType::Skill; });
    ASSERT_NE(skill, gifts->gift.end());
    // The talent is studied before its event goes out, so whoever handles the event finds it
    // already among the skill talents.
    gifts->StudyGift(skill->get());
    Module::EventCenter::Dispatch(EventKey::OnStudyGift, skill->get());
    // Another placement gives the lesson one more chance to start wrongly with two weapons and one
    // skill talent.
    Module::EventCenter::Dispatch(EventKey::OnPlayerComplete);
    Frames(5);
    // Confirms that the weapons and the talent really arrived. Without this, the lesson not
    // starting would prove nothing.
    ASSERT_EQ(GameWeaponManager::Current()->ownWeapon.size(), 2u);
    ASSERT_EQ(gifts->skillGift.size(), 1u);
    EXPECT_FALSE(TeachingManager::TeachingIsStart(Name::WeaponChange));
    EXPECT_TRUE(heard.empty());
    // The third weapon is the only thing that changes, so it must be what starts the lesson.
    WeaponManager::AddWeapon(23005);
    ASSERT_TRUE(RunUntil([this] { return HintShown(Name::WeaponChange, 0); }));
    EXPECT_TRUE(Held("WeaponChange"));
}

}  // namespace
}  // namespace Game::Testing
