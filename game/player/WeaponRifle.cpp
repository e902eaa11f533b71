#include "game/player/WeaponRifle.h"

#include "game/player/Player.h"

namespace Game {

namespace {
constexpr int32_t Waiting = Bits(PlayerStation::WaitingAttack);
}  // namespace

void WeaponRifle::AttackBtnDown() {
    if (bulletCount <= 0 && CanReload()) {
        ReloadBtnDown();
        return;
    }
    if (CanAttack()) {
        fireBtnDown = true;
        Add(Waiting);
        if (!Has(Bits(PlayerStation::Aim))) ChangeToAim();
        // Held off until the fire moment sets the real interval.
        cd = 1;
        shotPending = true;
        if (animator) animator->SetTrigger("Fire");
        return;
    }
    FirePress();
}

void WeaponRifle::AttackBtnUp() {
    fireBtnDown = false;
    // Released between shots: nothing waits for a fire moment any more.
    if (!shotPending) Remove(Waiting);
}

void WeaponRifle::Update() {
    Weapon::Update();
    if (CanAttack() && fireBtnDown) {
        if (animator) animator->SetTrigger("Fire");
        cd = 1;
        shotPending = true;
    }
}

void WeaponRifle::Attack() {
    if (bulletCount <= 0) return;
    shotPending = false;
    if (!fireBtnDown) Remove(Waiting);
    PlayFireEffect();
    if (animator) animator->ResetTrigger("Fire");
    cd = showInterval;
    ShotRay(SpreadOffset());
    BulletChange(-1);
    if (allGrow < args().maxAccurate) allGrow += weaponAttribute.recoilForce;
    if (bulletCount <= 0) {
        if (fireBtnDown) {
            Remove(Waiting);
            fireBtnDown = false;
        }
        ReloadBtnDown();
    }
    Weapon::Attack();
}

void WeaponRifle::TakeBack() {
    // The press belongs to the weapon in hand: drawn again, the gun waits for a new one.
    fireBtnDown = false;
    shotPending = false;
    Weapon::TakeBack();
}

void WeaponRifle::Reload() {
    RefillChamber();
    Weapon::Reload();
}

}  // namespace Game
