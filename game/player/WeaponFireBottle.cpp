/*
 * Runs the throw cycle of a one-shot weapon. The button press only starts the hand's animation,
 * and the bottle leaves in Attack, which either bursts it or sends it flying. The count is settled
 * straight after the throw is requested: the hand takes the next bottle from the bag, or the
 * weapon gives up its slot.
 */
#include "game/player/WeaponFireBottle.h"

#include "engine/core/Camera.h"
#include "engine/physics/Physics.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"
#include "game/level/MaskLayer.h"
#include "game/player/BulletEntity.h"
#include "game/player/FireBottleThrow.h"
#include "game/player/GameCameraCtrl.h"
#include "game/player/Player.h"

namespace Game {

void WeaponFireBottle::Init(Player* p, bool readData) {
    Weapon::Init(p, readData);
    if (!throwModelPath.empty()) Module::ObjectPool::Cache(throwModelPath, 1);
}

void WeaponFireBottle::TakeOut() {
    gameObject()->SetActive(true);
    if (bulletCount < 1) {
        // The hand shows one bottle; the bag gives what it has.
        BulletEntity* ammo = bullet();
        if (ammo) ammo->Get(1);
        bulletCount = 1;
    }
    if (Has(Bits(PlayerStation::Running))) SetRunStation(true);
    Remove(Bits(PlayerStation::Aim));
    Weapon::TakeOut();
}

void WeaponFireBottle::AttackBtnDown() {
    if (animator) animator->SetTrigger("Fire");
}

void WeaponFireBottle::Attack() {
    engine::Camera* camera = _player ? _player->evCamera() : nullptr;
    // Without a camera nothing is thrown, no bottle is spent and Stealth stays on.
    if (!camera) return;
    Remove(Bits(PlayerStation::Stealth));
    // Pushes moved transforms to the physics scene first, so the ray meets colliders where they
    // stand now.
    engine::Physics::SyncTransforms();
    const engine::Vector2 centre = FireRayPos();
    const engine::Ray ray = camera->ScreenPointToRay({centre.x, centre.y, 0});
    engine::RaycastHit hit;
    // The load callbacks hold these references instead of raw pointers, and test them, because the
    // weapon or the hand may be gone by the time the bottle arrives.
    const engine::Ref<WeaponFireBottle> self(this);
    const engine::Ref<engine::Transform> hand = throwPoint;
    if (engine::Physics::Raycast(ray, hit, WallReach, static_cast<uint32_t>(MaskLayer::PlayerShot()))) {
        const float range = weaponAttribute.attRange;
        Module::AssetLoad::LoadGameObject<FireBottleThrow>(throwModelPath, nullptr, [self, hand, hit, range](FireBottleThrow* bottle) {
            if (!bottle || !self) return;
            bottle->Prepare(hand.Get(), self.Get());
            bottle->Bomb(hit, range);
        });
    } else {
        const GameCameraCtrl* rig = _player->cameraCtrl.Get();
        // The rig's own camera sets the aim when there is one; otherwise the camera that cast the
        // wall ray does.
        const engine::Camera* aim = rig && rig->pCamera ? rig->pCamera.Get() : camera;
        const engine::Vector3 target = aim->transform()->position() + aim->transform()->forward() * AimDistance;
        Module::AssetLoad::LoadGameObject<FireBottleThrow>(throwModelPath, nullptr, [self, hand, target](FireBottleThrow* bottle) {
            if (!bottle || !self) return;
            if (hand) {
                bottle->transform()->SetPosition(hand->position());
                if (bottle->model) bottle->model->transform()->SetRotation(hand->rotation());
            }
            bottle->Throw(hand.Get(), target, self.Get());
        });
    }
    // With one bottle in hand and two in the bag, the hand drops to 0, Get(1) supplies the next
    // and the hand is back at 1. With an empty bag the weapon leaves its slot, and the method
    // returns without touching the count again.
    bulletCount -= 1;
    BulletEntity* ammo = bullet();
    if (!ammo || ammo->bagCount() <= 0) {
        _player->RemvoveSlotWeapon(this);
        return;
    }
    bulletCount = ammo->Get(1) > 0 ? 1 : 0;
}

}  // namespace Game
