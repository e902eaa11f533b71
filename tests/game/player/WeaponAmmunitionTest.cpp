// Ammunition in a level run: grants cut to the carry limit of the rig's weapon with the count
// event, taking bullets out, group grants, the carry-limit code in and out of a run, and the
// entities collected by the ammunition system.
#include "game/player/BulletEntity.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/BattleController.h"
#include "game/level/LevelRunWorld.h"
#include "game/player/BulletCtrl.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/WeaponHandgun.h"
#include "game/player/WeaponManager.h"
#include "game/player/WeaponShotgun.h"

namespace Game {
namespace {

class WeaponAmmunitionTest : public Testing::LevelRunWorld {
protected:
    void TearDown() override {
        // The handler writes into this fixture, so it is dropped before the run is torn down and
        // cannot record changes made on the way out.
        changes.Reset();
        LevelRunWorld::TearDown();
    }
    // Enters the first mission with a rig holding a pistol that carries `limit` bullets.
    void Run(float limit) {
        Booted();
        // An ASSERT in a helper returns from the helper only; the test body would go on with ammo
        // still null.
        ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
        engine::SceneObject* model = engine::World::Current()->CreateObject("Rig");
        rig = model->AddComponent<GameWeaponManager>();
        pistol = engine::World::Current()->CreateObject("Pistol", model->transform())->AddComponent<WeaponHandgun>();
        pistol->weaponID = 23002;
        pistol->bulletType = BulletType::Pistol;
        pistol->weaponAttribute.bulletBag = limit;
        // The ammunition finds its weapon through this list, and the carry limit is read from that
        // weapon's bulletBag.
        rig->weaponList.emplace_back(pistol);
        BulletCtrl* ctrl = BattleController::GetCtrl<BulletCtrl>();
        ASSERT_NE(ctrl, nullptr);
        ammo = ctrl->GetBullet(BulletType::Pistol);
        ASSERT_NE(ammo, nullptr);
        // Records the signed change and not the new total, for whichever entity raised it.
        changes = BulletEntity::onBulletCountChanged().Subscribe([this](BulletEntity*, int32_t n) { heard.push_back(n); });
    }

    GameWeaponManager* rig = nullptr;
    WeaponHandgun* pistol = nullptr;
    BulletEntity* ammo = nullptr;
    std::vector<int32_t> heard;
    Module::Subscription changes;
};

TEST_F(WeaponAmmunitionTest, TheSystemCollectsEveryAmmunitionEntity) {
    Run(20);
    BulletCtrl* ctrl = BattleController::GetCtrl<BulletCtrl>();
    EXPECT_EQ(ctrl->bulletList.size(), 5u);
    EXPECT_EQ(ctrl->GetBullet(BulletType::None), nullptr);
    EXPECT_EQ(ammo->weapon(), pistol);
    EXPECT_EQ(ammo->maxCount(), 20);
}

TEST_F(WeaponAmmunitionTest, AGrantIsCutToTheRoomLeftAndTheLimitSwitchesTheCode) {
    Run(20);
    EXPECT_EQ(ammo->GetReward(18, Module::RewardFlag::None), 18.0f);
    EXPECT_EQ(ammo->stationCode(), 0);
    // 18 of 20 are held, so only 2 of the 5 fit; the return value and the event both give the 2
    // granted. Reaching the limit is what turns the code from 0 to 2.
    EXPECT_EQ(ammo->GetReward(5, Module::RewardFlag::None), 2.0f);
    EXPECT_EQ(ammo->bagCount(), 20);
    EXPECT_EQ(heard, (std::vector<int32_t>{18, 2}));
    EXPECT_EQ(ammo->stationCode(), 2);
}

TEST_F(WeaponAmmunitionTest, TakingMoreThanTheBagHoldsTakesWhatItHas) {
    Run(20);
    ammo->GetReward(3, Module::RewardFlag::None);
    heard.clear();
    // Asking for 7 from a bag of 3 returns 3, and the event carries the same amount as -3.
    EXPECT_EQ(ammo->Get(7), 3);
    EXPECT_EQ(ammo->bagCount(), 0);
    EXPECT_EQ(heard, std::vector<int32_t>{-3});
}

TEST_F(WeaponAmmunitionTest, AGroupGrantCountsRowsOfCreateCountCutToTheLimit) {
    Run(20);
    ammo->OwnBullet(BulletCreatType::Group, 1);
    EXPECT_EQ(ammo->bagCount(), 12) << "one group of the row's 12";
    // Two more groups would be 24 on top of 12, but there is room for 8 only.
    ammo->OwnBullet(BulletCreatType::Group, 2);
    EXPECT_EQ(ammo->bagCount(), 20);
}

TEST_F(WeaponAmmunitionTest, ThePistolRefillsItsChamberFromTheBag) {
    // A limit of 96 keeps the carry limit out of the sums below.
    Run(96);
    pistol->Init(nullptr, false);
    // Set after Init, so the magazine is 7 here whatever Init worked out.
    pistol->maxBulletCount = 7;
    ammo->GetReward(20, Module::RewardFlag::None);
    pistol->bulletCount = 3;
    // With a round still loaded the target is 7 + 1, so 8 - 3 = 5 leave the bag. From empty there
    // is no chambered round to keep: the second reload takes 7, and 15 becomes 8.
    pistol->Reload();
    EXPECT_EQ(pistol->bulletCount, 8) << "five taken: the chambered round stays";
    EXPECT_EQ(ammo->bagCount(), 15);
    EXPECT_FALSE(pistol->CanReload()) << "one over the magazine";
    pistol->bulletCount = 0;
    pistol->Reload();
    EXPECT_EQ(pistol->bulletCount, 7);
    EXPECT_EQ(ammo->bagCount(), 8);
    EXPECT_TRUE(pistol->CanReload()) << "a full magazine may take the chamber round";
}

TEST_F(WeaponAmmunitionTest, TheShotgunFromTwoOfFiveWithOneShellLoadsOne) {
    Run(20);
    auto* shotgun = engine::World::Current()->CreateObject("Shotgun", rig->transform())->AddComponent<WeaponShotgun>();
    shotgun->weaponID = 23003;
    shotgun->bulletType = BulletType::ShotGun;
    shotgun->Init(nullptr, false);
    shotgun->weaponAttribute.bulletBag = 36;
    shotgun->maxBulletCount = 5;
    rig->weaponList.emplace_back(shotgun);
    BulletEntity* shells = BattleController::GetCtrl<BulletCtrl>()->GetBullet(BulletType::ShotGun);
    shells->GetReward(1, Module::RewardFlag::None);
    shotgun->bulletCount = 2;
    ASSERT_TRUE(shotgun->CanReload());
    // The press fixes how many shells to load: there is space for more, but the bag has one, so
    // reloadCount is 1. Each Reload then moves a single shell and counts down.
    shotgun->ReloadBtnDown();
    EXPECT_EQ(shotgun->reloadCount, 1);
    shotgun->Reload();
    EXPECT_EQ(shotgun->bulletCount, 3);
    EXPECT_EQ(shotgun->reloadCount, 0);
    EXPECT_EQ(shells->bagCount(), 0);
    EXPECT_FALSE(shotgun->CanReload()) << "no shells left";
}

TEST_F(WeaponAmmunitionTest, OutsideARunTheLimitComesFromTheCatalogue) {
    // Booted without Enter: there is no run and no rig, so the limit has to come from the
    // catalogue that Build prepares.
    Booted();
    WeaponManager::Build();
    BulletEntity* pistolAmmo = nullptr;
    for (const auto& e : PropEntity::entityList())
        if (auto* b = dynamic_cast<BulletEntity*>(e.get()); b && b->bulletType == BulletType::Pistol) pistolAmmo = b;
    ASSERT_NE(pistolAmmo, nullptr);
    EXPECT_EQ(pistolAmmo->maxCount(), 96) << "the pistol row's bulletBag at level 0";
    EXPECT_EQ(pistolAmmo->stationCode(), 0);
}

}  // namespace
}  // namespace Game
