// Limited offers: the kinds' triggers with the real player, the window and its countdown (also
// while paused), the screen offers' open time and once-a-day rule across runs, the upgrade that
// blocks the weapon offer until the screen is left, the ammunition offer's rules (the bag and the
// owned weapons' ammunition inside a level run), and the reward flow's result.
#include "game/commerce/CommonLimitRewardBag.h"

#include <gtest/gtest.h>

#include "MoneyWorld.h"
#include "framework/events/EventCenter.h"
#include "framework/time/TimeHelper.h"
#include "game/commerce/BulletRewardBag.h"
#include "game/commerce/EnergyRewardBag.h"
#include "game/commerce/GiftRewardBag.h"
#include "game/commerce/LifeRewardBag.h"
#include "game/commerce/WeaponUpdateRewardBag.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/EventKey.h"
#include "game/level/LevelRunWorld.h"
#include "game/player/BulletCtrl.h"
#include "game/player/BulletEntity.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponGloves.h"

namespace Game {
namespace {

// Makes a limited offer over an advertisement row, changes the vitals, window, clock or weapons it
// watches, and reads its state afterwards. TryTrigger arms an offer when its own rule holds, and
// Trigger arms it directly. It is then active until its countdown ends or a reward succeeds, and
// either one sets hasShow. CountDown runs OnUpdate and Ask runs TryTrigger, so a test chooses
// whether the window or the trigger moves on. The ammunition offer is tested first with a bare
// weapon rig and then inside a level run, where the bag takes part.
class LimitRewardBagTest : public Testing::MoneyWorld {
protected:
    void SetUp() override {
        MoneyWorld::SetUp();
        engine::SceneObject* object = world->CreateObject("Player");
        player = object->AddComponent<Player>();
        player->SetEnabled(false);  // the vitals only; no movement
        // Starts with full vitals, so a vital offer arms only after a test has lowered something.
        player->playerAtt.hp = 100;
        player->hp = 100;
        player->energy = 100;
    }

    static std::shared_ptr<Module::AdsData> Row(int32_t id) {
        // The row is shared with the offers made over it: a test that writes to it also changes
        // what an existing offer does on its next attempt.
        return Module::DataMgr::Instance().GetSqlService<Module::AdsData>().WhereID(id);
    }
    template <class T>
    static std::shared_ptr<T> Make(int32_t id = 30011) {
        return std::make_shared<T>(std::static_pointer_cast<Module::IapSqlData>(Row(id)));
    }
    // Frames covering `seconds`, with the offer's countdown run each frame as the controller does.
    void CountDown(CommonLimitRewardBag& bag, float seconds) {
        // Counts 30 frames to a second and rounds to the nearest frame: 15.1 seconds are 453
        // frames and 0.1 seconds are 3. Without the added half, a product just below a whole
        // number would lose a frame in the cast.
        for (int i = 0, n = static_cast<int>(seconds * 30.0f + 0.5f); i < n; ++i) {
            Frames(1);
            bag.OnUpdate();
        }
    }
    // Frames covering `seconds`, asking the offer each frame.
    void Ask(CommonLimitRewardBag& bag, float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 30.0f + 0.5f); i < n; ++i) {
            Frames(1);
            bag.TryTrigger();
        }
    }
    void OpenWindow(const std::string& name) {
        View(name);
        Module::UIController::Instance().Open(name, Module::UITweenType::None);
        Settle();
    }

    Player* player = nullptr;
};

// One pair of vitals with the expected answer of both offers, since the two may arm together.
struct VitalsCase {
    const char* name;
    float hp;
    float energy;
    bool life;
    bool energyOffer;
};

class LimitVitalsTest : public LimitRewardBagTest, public ::testing::WithParamInterface<VitalsCase> {};

TEST_P(LimitVitalsTest, TheVitalOffersArmByTheirBoundaries) {
    const VitalsCase& c = GetParam();
    player->hp = c.hp;
    player->energy = c.energy;
    // Both offers use the same default row, so a difference in the results can only come from
    // their own trigger rules.
    auto life = Make<LifeRewardBag>();
    auto energy = Make<EnergyRewardBag>();
    life->TryTrigger();
    energy->TryTrigger();
    EXPECT_EQ(life->isActive(), c.life);
    EXPECT_EQ(energy->isActive(), c.energyOffer);
}

// Energy arms its offer at 30 but not at 30.5. The life offer needs two things at once: health
// below the boundary (32.9 of 100 arms, 33 does not) and practically no energy (0.009 counts as
// none, 0.01 does not). Energy slightly below zero also counts as none.
INSTANTIATE_TEST_SUITE_P(Vitals, LimitVitalsTest,
                         ::testing::Values(VitalsCase{"EnergyThirtyArms", 100, 30, false, true},
                                           VitalsCase{"EnergyThirtyAndAHalfDoesNot", 100, 30.5f, false, false},
                                           VitalsCase{"HealthAtTheBoundaryDoesNot", 33, 0, false, true},
                                           VitalsCase{"HealthBelowWithNoEnergyArms", 32.9f, 0.009f, true, true},
                                           VitalsCase{"HealthBelowWithEnergyLeftDoesNot", 32.9f, 0.01f, false, true},
                                           VitalsCase{"NegativeEnergyCountsAsNone", 10, -0.005f, true, true}),
                         [](const ::testing::TestParamInfo<VitalsCase>& info) { return std::string(info.param.name); });

TEST_F(LimitRewardBagTest, TheWindowCountsDownInRealTimeAlsoWhilePaused) {
    auto bag = Make<EnergyRewardBag>(30011);  // deadTune 15
    // Before it is armed the offer already shows its full window, so remainTime alone does not
    // tell whether it is running; isActive does.
    EXPECT_FLOAT_EQ(bag->remainTime(), 15);
    EXPECT_FALSE(bag->isActive());
    player->energy = 0;
    bag->TryTrigger();
    ASSERT_TRUE(bag->isActive());
    Module::TimeHelper::Pause();
    // Ten seconds of frames while paused must leave 15 - 10 = 5. A countdown on game time would
    // still stand at 15.
    CountDown(*bag, 10);
    EXPECT_NEAR(bag->remainTime(), 5, 0.05f);
    Module::TimeHelper::Continue();
    bag->Trigger();  // armed again: the window restarts
    EXPECT_FLOAT_EQ(bag->remainTime(), 15);
    // Three frames more than the 15 seconds, so small errors in the added frame times cannot leave
    // a rest. The remaining time stops at 0 and does not go negative.
    CountDown(*bag, 15.1f);
    EXPECT_FLOAT_EQ(bag->remainTime(), 0);
    EXPECT_TRUE(bag->hasShow);
    EXPECT_FALSE(bag->isActive());
    // Energy is still 0, so the trigger rule itself holds; the used-up mark is what keeps the
    // offer from coming back.
    bag->TryTrigger();
    EXPECT_FALSE(bag->isActive()) << "used up for the run";
}

TEST_F(LimitRewardBagTest, ARowWithoutLifetimeIsNeverActive) {
    // With a window of 0 seconds the offer can be armed but has no time left, which is why
    // isTrigger and isActive differ below.
    Row(30010)->deadTune = 0;
    auto bag = Make<EnergyRewardBag>(30010);
    bag->Trigger();
    EXPECT_TRUE(bag->isTrigger);
    EXPECT_FALSE(bag->isActive());
}

TEST_F(LimitRewardBagTest, SuccessUsesTheOfferUpAndAFailureLeavesItActive) {
    auto bag = Make<EnergyRewardBag>(30010);
    bag->Trigger();
    Row(30010)->switchStation = 1;  // Invalid: the attempt fails
    std::vector<IapResultMessage> seen;
    bag->GetReward([&seen, &bag](const IapResultPtr& r) {
        seen.push_back(r->result);
        EXPECT_FALSE(bag->hasShow) << "the caller hears the result first";
    }, IapRewardFlag::None);
    Settle();
    // A failed attempt does not set hasShow, so the player can try again while the window is open.
    EXPECT_TRUE(bag->isActive());
    Row(30010)->switchStation = 2;  // Skip: granted without an advertisement
    bag->GetReward([&seen, &bag](const IapResultPtr& r) {
        seen.push_back(r->result);
        EXPECT_FALSE(bag->hasShow) << "the caller hears the result first";
    }, IapRewardFlag::None);
    Settle();
    EXPECT_EQ(seen, (std::vector<IapResultMessage>{IapResultMessage::Fail, IapResultMessage::Success}));
    EXPECT_TRUE(bag->hasShow);
    EXPECT_FALSE(bag->isActive());
    // Two attempts, one grant: the failed one must not have added anything to the cash.
    EXPECT_EQ(Cash().count(), 1000);
}

TEST_F(LimitRewardBagTest, TheTalentOfferArmsAfterFifteenSecondsOnceADay) {
    auto bag = Make<GiftRewardBag>(30011);
    Ask(*bag, 1);
    EXPECT_FALSE(bag->isTrigger) << "not on the talent screen";
    OpenWindow("GiftUI");
    Ask(*bag, 10);
    EXPECT_FALSE(bag->isTrigger);
    OpenWindow("Other");
    Ask(*bag, 10);
    EXPECT_FALSE(bag->isTrigger) << "not on the talent screen";
    OpenWindow("GiftUI");  // opened again: its time restarts
    // Time on the screen is not added up over visits. The earlier 10 seconds and these 10 would
    // make 20, more than the fifteen needed, yet the offer stays unarmed.
    Ask(*bag, 10);
    EXPECT_FALSE(bag->isTrigger);
    // The same visit goes on, so 10 + 5.2 = 15.2 seconds pass the limit.
    Ask(*bag, 5.2f);
    EXPECT_TRUE(bag->isActive());
    // The stored value is the day at midnight and not the moment of arming, so a later check
    // compares whole days.
    EXPECT_EQ(engine::Prefs::GetString("Limit30011"), "2024-03-01 00:00:00");

    // A later run on the same day, after a restart of the game.
    engine::Prefs::Save();
    // Save has to come before this, or the day written above would be gone and the new bag could
    // arm again.
    engine::Prefs::Reset();
    auto again = Make<GiftRewardBag>(30011);
    // The talent screen is still open and 16 seconds are enough, so only the stored day can be
    // holding the offer back.
    Ask(*again, 16);
    EXPECT_FALSE(again->isTrigger);
    clock->SetLocalTicks(Module::DateTime(2024, 3, 2, 0, 0, 1).Ticks());
    // Three frames are enough after midnight, because this bag already has its 16 seconds on the
    // open screen.
    Ask(*again, 0.1f);
    EXPECT_TRUE(again->isTrigger);
    EXPECT_EQ(engine::Prefs::GetString("Limit30011"), "2024-03-02 00:00:00");
}

TEST_F(LimitRewardBagTest, AnUnreadableDayCountsAsTheEarliest) {
    // Text that is not a date must not block the offer for good: read as the earliest day, it lies
    // before today and the offer may arm.
    engine::Prefs::SetString("Limit30011", "yesterday");
    auto bag = Make<GiftRewardBag>(30011);
    OpenWindow("GiftUI");
    Ask(*bag, 15.2f);
    EXPECT_TRUE(bag->isTrigger);
}

TEST_F(LimitRewardBagTest, AnUpgradeBlocksTheWeaponOfferUntilTheScreenIsLeft) {
    auto bag = Make<WeaponUpdateRewardBag>(30011);
    OpenWindow("WeaponUpgradeUI");
    Ask(*bag, 5);
    Module::EventCenter::Dispatch(EventKey::OnWeaponUpgrade, 23001, 2);
    // 5 + 15 = 20 seconds on the screen would be enough without the upgrade in between.
    Ask(*bag, 15);
    EXPECT_FALSE(bag->isTrigger);
    OpenWindow("Other");
    // Asked for a few frames on the other window, so the bag can notice that its screen was left.
    Ask(*bag, 0.1f);
    EXPECT_FALSE(bag->isUpdate) << "leaving the screen forgets the upgrade";
    OpenWindow("WeaponUpgradeUI");
    Ask(*bag, 15.2f);
    EXPECT_TRUE(bag->isActive());
}

TEST_F(LimitRewardBagTest, NoUpgradeHandlerIsLeftAfterTheRun) {
    auto bag = Make<WeaponUpdateRewardBag>(30011);
    Module::EventCenter::Dispatch(EventKey::OnWeaponUpgrade, 23001, 2);
    EXPECT_TRUE(bag->isUpdate);
    // Cleared by hand, so that if it turns true again a handler must still be registered.
    bag->isUpdate = false;
    bag->OnExitBattle();
    Module::EventCenter::Dispatch(EventKey::OnWeaponUpgrade, 23001, 3);
    EXPECT_FALSE(bag->isUpdate);
    {
        // This bag is destroyed without OnExitBattle, so its destructor has to remove the handler
        // as well.
        auto other = Make<WeaponUpdateRewardBag>(30011);
    }
    // A handler left by the destroyed bag would run on freed memory here (the sanitizer build).
    Module::EventCenter::Dispatch(EventKey::OnWeaponUpgrade, 23001, 4);
    EXPECT_FALSE(bag->isUpdate);
}

class BulletOfferTest : public LimitRewardBagTest {
protected:
    void SetUp() override {
        LimitRewardBagTest::SetUp();
        engine::SceneObject* rig = world->CreateObject("Weapons");
        manager = rig->AddComponent<GameWeaponManager>();
        manager->SetEnabled(false);
    }
    // Puts a weapon under the rig and into ownWeapon with the given rounds loaded. It is disabled,
    // so only its data matters. The returned pointer does not own the weapon.
    template <class T = Weapon>
    Weapon* Own(const char* name, int32_t loaded) {
        Weapon* weapon = world->CreateObject(name, manager->transform())->AddComponent<T>();
        weapon->SetEnabled(false);
        weapon->bulletCount = loaded;
        manager->ownWeapon.emplace_back(weapon);
        return weapon;
    }
    // Makes a new bag for each question: a bag that has armed keeps isTrigger and would go on
    // answering for the earlier state.
    bool Arms() {
        auto bag = Make<BulletRewardBag>(30009);
        bag->TryTrigger();
        return bag->isTrigger;
    }
    GameWeaponManager* manager = nullptr;
};

// An empty weapon list must not pass for "none of the weapons has ammunition".
TEST_F(BulletOfferTest, NoOwnedWeaponRulesTheOfferOut) { EXPECT_FALSE(Arms()); }

TEST_F(BulletOfferTest, OnlyTheGlovesRuleTheOfferOut) {
    // The gloves are in ownWeapon and are also the melee weapon, so their 0 rounds must not count
    // as a firearm that has run dry.
    manager->meleeWeapon = engine::Ref<Weapon>(Own<WeaponGloves>("Gloves", 0));
    EXPECT_FALSE(Arms());
    Own("Pistol", 0);
    EXPECT_TRUE(Arms()) << "a firearm without ammunition anywhere";
}

TEST_F(BulletOfferTest, AmmunitionLoadedInAMagazineRulesTheOfferOut) {
    Own("Pistol", 0);
    // One loaded weapon is enough to rule the offer out, even though the pistol is empty.
    Own("Rifle", 3);
    EXPECT_FALSE(Arms());
    manager->ownWeapon.back()->bulletCount = 0;
    EXPECT_TRUE(Arms());
}

TEST_F(LimitRewardBagTest, TheAmmunitionOfferIsRuledOutWithoutAWeaponRig) {
    // This fixture has no GameWeaponManager, so the offer must answer no without relying on one.
    auto bag = Make<BulletRewardBag>(30009);
    bag->TryTrigger();
    EXPECT_FALSE(bag->isTrigger);
}

// The ammunition offer inside a run of the first mission, with a rig owning a pistol that has
// nothing loaded.
class BulletOfferRunTest : public Testing::LevelRunWorld {
protected:
    void SetUp() override {
        LevelRunWorld::SetUp();
        Booted();
        // The level has to be entered before the rig is built, because World::Current and the
        // controllers used below are those of the run. If an ASSERT in SetUp fails, the test body
        // does not run, so the tests use these pointers without checking them.
        ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
        engine::SceneObject* rig = engine::World::Current()->CreateObject("Rig");
        manager = rig->AddComponent<GameWeaponManager>();
        manager->SetEnabled(false);
        pistol = engine::World::Current()->CreateObject("Pistol", rig->transform())->AddComponent<Weapon>();
        pistol->SetEnabled(false);
        pistol->bulletType = BulletType::Pistol;
        pistol->bulletCount = 0;
        manager->ownWeapon.emplace_back(pistol);
        bag = BattleController::GetCtrl<BagPackCtrl>();
        ASSERT_NE(bag, nullptr);
        ASSERT_NE(pistol->bullet(), nullptr);
    }
    // The offer is given only its row and finds the rig, the weapons and the bag by itself, as it
    // would in play.
    static bool Arms() {
        auto row = Module::DataMgr::Instance().GetSqlService<Module::AdsData>().WhereID(30009);
        auto offer = std::make_shared<BulletRewardBag>(std::static_pointer_cast<Module::IapSqlData>(row));
        offer->TryTrigger();
        return offer->isTrigger;
    }
    static BulletEntity* Ammunition(BulletType type) { return BattleController::GetCtrl<BulletCtrl>()->GetBullet(type); }

    GameWeaponManager* manager = nullptr;
    Weapon* pistol = nullptr;
    BagPackCtrl* bag = nullptr;
};

TEST_F(BulletOfferRunTest, AmmunitionOfAnotherWeaponInTheBagRulesTheOfferOut) {
    // Shows that the offer arms to begin with; otherwise a refusal further down could have another
    // cause.
    ASSERT_TRUE(Arms()) << "an empty bag and an empty magazine";
    BulletEntity* shells = Ammunition(BulletType::ShotGun);
    ASSERT_NE(shells, pistol->bullet());
    ASSERT_EQ(bag->PutToBag(shells, 2, 0, {}, PutBagFlag::None), 2);
    EXPECT_EQ(pistol->bullet()->bagCount(), 0) << "none of the pistol's own";
    // Ammunition in the bag counts even when the owned pistol cannot use it.
    EXPECT_FALSE(Arms());
    bag->ConsumeItem(shells, 2);
    EXPECT_TRUE(Arms()) << "the item used up";
}

TEST_F(BulletOfferRunTest, RoundsKeptForAnOwnedWeaponRuleTheOfferOut) {
    ASSERT_TRUE(Arms());
    ASSERT_EQ(bag->PutToBag(pistol->bullet(), 5, 0, {}, PutBagFlag::None), 5);
    EXPECT_EQ(pistol->bullet()->bagCount(), 5);
    EXPECT_FALSE(Arms());
    // Takes the five rounds out again, which brings back the empty state the test began with.
    pistol->bullet()->Get(5);
    EXPECT_TRUE(Arms());
}

}  // namespace
}  // namespace Game
