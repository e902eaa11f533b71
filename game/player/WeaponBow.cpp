/*
 * Runs the crossbow's shot and reload on top of Weapon. A shot casts one scattered ray, leaves a
 * bolt at the hit, deals the damage and spends a bullet; the last bullet brings the unloaded pose
 * and tries a reload at once. The BowReloading state links the reload's steps: the press adds it,
 * the clip's Reload event needs it and removes it, and its removal by whatever cause makes the
 * listener check the pose again.
 */
#include "game/player/WeaponBow.h"

#include "engine/core/LayerMask.h"
#include "framework/assets/AssetLoad.h"
#include "game/progression/Jessica.h"
#include "game/level/Shield.h"
#include "game/monsters/IHurtObject.h"
#include "game/player/BulletEntity.h"
#include "game/player/Player.h"
#include "game/player/WeaponBowBullet.h"

namespace Game {

namespace {
constexpr int32_t BowReload = Bits(PlayerStation::BowReloading);
}  // namespace

void WeaponBow::Init(Player* p, bool readData) {
    Weapon::Init(p, readData);
    // Dropped before subscribing, so a repeated Init does not leave two listeners, and one with a
    // null player leaves none.
    stationListener.Reset();
    if (p)
        stationListener = p->onRemoveStation.Subscribe([this](PlayerStation s) {
            // An interrupted reload brings the unloaded pose back.
            if ((Bits(s) & BowReload) != 0) RestorePose();
        });
}

bool WeaponBow::CanReload() {
    // A full magazine refuses the reload; the base's extra chambered round does not apply here.
    if (bulletCount >= maxBulletCount) return false;
    if (Has(BowReload) || Has(Bits(PlayerStation::WeaponChanging))) return false;
    BulletEntity* ammo = bullet();
    return ammo && ammo->bagCount() > 0;
}

void WeaponBow::PlayEmptyPose() {
    emptyPose = true;
    if (modelAnima && !emptyClip.empty()) modelAnima->Play(emptyClip);
}

void WeaponBow::StopEmptyPose() {
    emptyPose = false;
    if (arrowModel) arrowModel->SetActive(true);
    if (modelAnima) modelAnima->Play("Idle");
}

void WeaponBow::RestorePose() {
    // With bolts loaded nothing changes, so callers need not test the magazine first.
    if (bulletCount > 0) return;
    StopEmptyPose();
    PlayEmptyPose();
}

void WeaponBow::TakeOut() {
    Weapon::TakeOut();
    RestorePose();
}

void WeaponBow::OnGamePasue(bool paused) {
    Weapon::OnGamePasue(paused);
    RestorePose();
}

void WeaponBow::ReloadBtnDown() {
    if (!CanReload()) return;
    StopEmptyPose();
    Add(BowReload);
    // With bolts left the reload animation runs too, so the magazine event always ends it.
    if (animator) animator->CrossFadeInFixedTime(bulletCount <= 0 ? "EmptyReload" : "Reload", 0.1f);
}

// The bolt is loaded through a callback, so the hit point, the muzzle position and a Ref to the
// target are captured now. The raw hurtObject is passed on only while that Ref still holds;
// otherwise Hit gets null and the bolt just waits out its life where it is.
void WeaponBow::StickBolt(IHurtObject* hurtObject, const engine::RaycastHit& hit) {
    if (arrowPrefabPath.empty() || dynamic_cast<Jessica*>(hurtObject) || dynamic_cast<Shield*>(hurtObject)) return;
    const engine::Ref<engine::Transform> target = hurtObject->hurtTransform();
    if (target && target->gameObject()->layer() == engine::LayerMask::NameToLayer(NoBoltLayer)) return;
    const engine::Vector3 point = hit.point;
    const engine::Vector3 from = firePoint ? firePoint->position() : transform()->position();
    Module::AssetLoad::LoadGameObject<WeaponBowBullet>(arrowPrefabPath, nullptr, [point, from, hurtObject, target](WeaponBowBullet* bolt) {
        if (!bolt) return;
        engine::Transform* t = bolt->transform();
        t->SetPosition(point);
        // Looks one unit past the hit along the flight line: from (0,0,0) to a hit at (0,0,10) the
        // bolt faces (0,0,11).
        t->LookAt(point + (point - from).normalized());
        // The hit object may be gone by the time the bolt is ready.
        bolt->Hit(target ? hurtObject : nullptr);
    });
}

void WeaponBow::Attack() {
    if (bulletCount <= 0) return;
    if (arrowModel) arrowModel->SetActive(false);
    Remove(Bits(PlayerStation::WaitingAttack));
    const engine::Vector2 r = RandomInCircle();
    engine::RaycastHit hit;
    // A random (0.6, -0.4) becomes an offset of (3, -2) pixels, never beyond Scatter.
    if (IHurtObject* hurtObject = CastShot({r.x * Scatter, r.y * Scatter}, hit)) {
        StickBolt(hurtObject, hit);
        HurtHit(hurtObject, hit);
    }
    ShotSpent();
    if (bulletCount <= 0) {
        PlayEmptyPose();
        // Does nothing when the bag is empty, since CanReload then refuses, and the unloaded pose
        // stays.
        ReloadBtnDown();
    }
    Weapon::Attack();
}

void WeaponBow::StartReload() { PlayAudio(args().reloadAudio, transform()->position()); }

void WeaponBow::Reload() {
    // A clip event arriving after the reload was interrupted loads nothing.
    if (!Has(BowReload)) return;
    BulletEntity* ammo = bullet();
    // The magazine is filled before the state is removed: the removal listener reads bulletCount,
    // and a count still at zero would bring the unloaded pose back.
    BulletChange(ammo ? ammo->Get(maxBulletCount) : 0);
    Remove(BowReload);
}

void WeaponBow::OnDestroy() {
    stationListener.Reset();
    Weapon::OnDestroy();
}

}  // namespace Game
