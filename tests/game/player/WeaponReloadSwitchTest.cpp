// A weapon switch in the middle of a reload, in a level run with ammunition in the bag: the
// pistol's reload and the shotgun's shell-by-shell reload both end with the put-away, the
// weapon drawn next fires or reloads at once, and a late shell of the abandoned reload loads
// nothing more.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/level/BattleController.h"
#include "game/level/LevelRunWorld.h"
#include "game/player/BulletCtrl.h"
#include "game/player/BulletEntity.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Player.h"
#include "game/player/WeaponHandgun.h"
#include "game/player/WeaponShotgun.h"

namespace Game {
namespace {

using S = PlayerStation;

// Plays a reload up to its middle and then switches weapons. A reload is held in two places, the
// player's stations and the weapon's own counters, and the put-away has to clear both: a station
// left on would block the next weapon, and a counter left over would let a late shell event still
// load. ReloadBtnDown starts a reload and Reload() stands in for the clip's event that completes
// it or loads a shell.
class WeaponReloadSwitchTest : public Testing::LevelRunWorld {
protected:
    void SetUp() override {
        LevelRunWorld::SetUp();
        Booted();
        // The bullet controller is fetched from the running level, so the level has to be entered
        // first. A failed assertion in SetUp also keeps the test body from running.
        ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
        engine::World* world = engine::World::Current();
        engine::SceneObject* body = world->CreateObject("Player");
        player = body->AddComponent<Player>();
        player->playerArgConfig = std::make_shared<PlayerArgConfig>();
        rig = world->CreateObject("Rig", body->transform())->AddComponent<GameWeaponManager>();
        pistol = Add<WeaponHandgun>("Pistol", 23002, BulletType::Pistol, 7);
        shotgun = Add<WeaponShotgun>("Shotgun", 23003, BulletType::ShotGun, 5);
        BulletCtrl* ctrl = BattleController::GetCtrl<BulletCtrl>();
        ASSERT_NE(ctrl, nullptr);
        ctrl->GetBullet(BulletType::Pistol)->GetReward(20, Module::RewardFlag::None);
        // Kept so that a test can read how many shells are left in the bag.
        shells = ctrl->GetBullet(BulletType::ShotGun);
        shells->GetReward(10, Module::RewardFlag::None);
    }
    // Both weapons start with 2 rounds, short of their magazines of 7 and 5, so a reload has
    // something to do. The counts are set after Init so that they stand.
    template <class T>
    T* Add(const char* name, int32_t id, BulletType ammo, int32_t magazine) {
        T* w = engine::World::Current()->CreateObject(name, rig->transform())->template AddComponent<T>();
        w->weaponID = id;
        w->bulletType = ammo;
        w->Init(player, false);
        w->weaponAttribute.bulletBag = 40;
        w->maxBulletCount = magazine;
        w->bulletCount = 2;
        rig->weaponList.emplace_back(w);
        return w;
    }
    // Lets the draw's hold run out.
    void Drawn() { Frames(20); }
    bool Has(S s) const { return player->ContainStation(s); }

    Player* player = nullptr;
    GameWeaponManager* rig = nullptr;
    WeaponHandgun* pistol = nullptr;
    WeaponShotgun* shotgun = nullptr;
    BulletEntity* shells = nullptr;
};

// The pistol's Reload() is not called, so its 2 rounds must still be there on return. That
// CanReload() is true again shows that nothing of the first attempt lingers.
TEST_F(WeaponReloadSwitchTest, APistolReloadEndsWithThePutAwayAndTheShotgunFiresAtOnce) {
    player->ChangeWeapon(pistol);
    Drawn();
    pistol->ReloadBtnDown();
    ASSERT_TRUE(Has(S::Reloading));
    player->ChangeWeapon(shotgun);
    EXPECT_FALSE(Has(S::Reloading));
    Drawn();
    EXPECT_FALSE(Has(S::WeaponChanging));
    shotgun->AttackBtnDown();
    EXPECT_TRUE(Has(S::WaitingAttack)) << "the shotgun's press goes through";
    shotgun->Attack();
    EXPECT_EQ(shotgun->bulletCount, 1);
    player->ChangeWeapon(pistol);
    Drawn();
    EXPECT_EQ(pistol->bulletCount, 2) << "the abandoned reload loaded nothing";
    EXPECT_TRUE(pistol->CanReload()) << "a new reload may start";
}

TEST_F(WeaponReloadSwitchTest, AShellReloadEndsWithThePutAwayAndALateShellLoadsNothing) {
    player->ChangeWeapon(shotgun);
    Drawn();
    shotgun->ReloadBtnDown();
    ASSERT_TRUE(Has(S::ShotGunReload));
    // Magazine of 5 less the 2 loaded leaves 3 shells to bring in.
    EXPECT_EQ(shotgun->reloadCount, 3);
    shotgun->Reload();
    EXPECT_EQ(shotgun->bulletCount, 3);
    player->ChangeWeapon(pistol);
    EXPECT_FALSE(Has(S::ShotGunReload));
    EXPECT_EQ(shotgun->reloadCount, 0) << "the shells still to load are dropped";
    shotgun->Reload();  // a shell event of the abandoned reload arriving late
    EXPECT_EQ(shotgun->bulletCount, 3);
    // Of the 10 shells granted one was loaded; the late event took none from the bag.
    EXPECT_EQ(shells->bagCount(), 9);
    Drawn();
    pistol->ReloadBtnDown();
    EXPECT_TRUE(Has(S::Reloading)) << "the pistol reloads at once";
    // A single call completes the pistol's reload, where the shotgun needs one for each shell.
    pistol->Reload();
    EXPECT_FALSE(Has(S::Reloading));
    // One more than the magazine of 7, reached from the 2 rounds it had before.
    EXPECT_EQ(pistol->bulletCount, 8);
}

}  // namespace
}  // namespace Game
