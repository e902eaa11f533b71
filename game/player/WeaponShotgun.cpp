/*
 * Runs the shot and the reload as two animator-driven sequences tied together by station flags. A
 * press adds WaitingAttack and triggers "Fire"; Attack later removes the flag, sends the pellets
 * and takes one shell. ReloadBtnDown fixes the number of shells, then each Reload call moves one
 * until EndReload clears the count and the flag.
 */
#include "game/player/WeaponShotgun.h"

#include <algorithm>

#include "game/player/BulletEntity.h"
#include "game/player/Player.h"

namespace Game {

namespace {
constexpr int32_t Waiting = Bits(PlayerStation::WaitingAttack);
constexpr int32_t ShellReload = Bits(PlayerStation::ShotGunReload);
}  // namespace

bool WeaponShotgun::CanAttack() const { return Weapon::CanAttack() && !Has(Waiting); }

bool WeaponShotgun::CanReload() {
    if (bulletCount >= maxBulletCount) return false;
    if (Has(ShellReload) || Has(Bits(PlayerStation::WeaponChanging))) return false;
    BulletEntity* ammo = bullet();
    return ammo && ammo->bagCount() > 0;
}

void WeaponShotgun::AttackBtnDown() {
    // Empty with ammunition carried: the press reloads instead of firing.
    if (bulletCount <= 0 && CanReload()) {
        ReloadBtnDown();
        return;
    }
    if (CanAttack()) {
        // A press cuts into a running reload.
        if (Has(ShellReload)) EndReload();
        Add(Waiting);
        if (Has(Bits(PlayerStation::Aim))) {
            if (animator) animator->CrossFadeInFixedTime("collimationIdle", 0.2f);
        } else {
            ChangeToAim();
        }
        if (animator) animator->SetTrigger("Fire");
        return;
    }
    FirePress();
}

void WeaponShotgun::Attack() {
    if (bulletCount <= 0) return;
    Remove(Waiting);
    PlayFireEffect();
    const float radius = args().diffusionArea;
    for (int32_t i = 0; i < attackCount; ++i) {
        const engine::Vector2 r = RandomInCircle();
        ShotRay({r.x * radius, r.y * radius}, static_cast<float>(std::max(attackCount, 1)));
    }
    BulletChange(-1);
    if (bulletCount <= 0) ReloadBtnDown();
    cd = showInterval;
    if (allGrow < args().maxAccurate) allGrow += weaponAttribute.recoilForce;
    Weapon::Attack();
}

void WeaponShotgun::ReloadBtnDown() {
    if (!CanReload()) return;
    Add(ShellReload);
    // The smaller of free space and carried shells: 2 of 6 loaded with 3 in the bag gives min(4,
    // 3) = 3 Reload calls. bullet() is not null here, as CanReload has just tested it.
    reloadCount = std::min(maxBulletCount - bulletCount, bullet()->bagCount());
    if (animator) {
        animator->SetInteger("ReloadCount", reloadCount);
        animator->CrossFadeInFixedTime(bulletCount > 0 ? "Reload" : "EmptyReload", 0.1f);
    }
}

void WeaponShotgun::Reload() {
    // A shell event of a reload already ended (put away, cut in by a press) loads nothing.
    if (reloadCount <= 0) return;
    PlayAudio(args().reloadAudio, transform()->position());
    BulletEntity* ammo = bullet();
    BulletChange(ammo ? ammo->Get(1) : 0);
    // Counts down even when no shell came out of the bag, so the reload still ends.
    reloadCount -= 1;
    if (animator) animator->SetInteger("ReloadCount", reloadCount);
    if (reloadCount <= 0) EndReload();
}

void WeaponShotgun::EndReload() {
    // A zero count makes Reload ignore shell events that still arrive.
    reloadCount = 0;
    if (animator) animator->SetInteger("ReloadCount", 0);
    Remove(ShellReload);
}

void WeaponShotgun::OnReloadExit() { Remove(ShellReload); }

void WeaponShotgun::TakeBack() {
    Weapon::TakeBack();
    EndReload();
}

}  // namespace Game
