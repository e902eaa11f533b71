/*
 * Drives the aiming rig: shots push a recoil target up, Update lets it sink and tilts the rig's
 * parent smoothly after it, and LateUpdate places the rig on the player's follow point. Init
 * supplies the player; without one the rig stays put.
 */
#include "game/player/GameCameraCtrl.h"

#include <algorithm>

#include "engine/math/SmoothDamp.h"
#include "framework/time/TimeHelper.h"
#include "game/level/EventKey.h"
#include "game/player/CameraCtrl.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"

namespace Game {

GameCameraCtrl::GameCameraCtrl() { SetExecutionOrder(kExecutionOrder); }

void GameCameraCtrl::Init(Player* p) { _player = engine::Ref<Player>(p); }

void GameCameraCtrl::Start() {
    // The handler holds a reference instead of a bare pointer, so a shot after the rig is gone
    // does nothing.
    m_fire = Module::EventCenter::Subscribe(EventKey::OnWeaponFire, [self = engine::Ref<GameCameraCtrl>(this)](Weapon* weapon) {
        if (GameCameraCtrl* rig = self.Get()) rig->OnWeaponFire(weapon);
    });
}

void GameCameraCtrl::OnWeaponFire(Weapon* weapon) {
    if (!weapon) return;
    const WeaponArgs& args = weapon->args();
    // With Recoil 2 and MaxRecoil 3, shots lift the target from 0 to 2, then 3. A target already
    // above this weapon's maximum is left as it is.
    if (targetValue < args.MaxRecoil && args.Recoil > 0) targetValue = std::clamp(targetValue + args.Recoil, 0.0f, args.MaxRecoil);
}

void GameCameraCtrl::UpdateRecoil() {
    if (targetValue > 0) targetValue -= Module::TimeHelper::unscaledDeltaTime() * fallValue;
    // Stops the sinking target at zero and caps it at kMaxKick whatever the weapon allows.
    targetValue = std::clamp(targetValue, 0.0f, kMaxKick);
    value = engine::SmoothDamp(value, targetValue, yVelocity, smoothTime, Module::TimeHelper::unscaledDeltaTime());
    if (engine::Transform* parent = engine::Component::transform()->parent()) parent->SetLocalEulerAngles({-value, 0, 0});
}

void GameCameraCtrl::Update() { UpdateRecoil(); }

void GameCameraCtrl::LateUpdate() {
    // Copied before the player check, so the main camera keeps turning with evCamera even when
    // there is nothing to follow.
    if (engine::Transform* main = CameraCtrl::trans())
        if (engine::Camera* eye = evCamera.Get()) main->SetRotation(eye->transform()->rotation());
    Player* player = _player.Get();
    engine::Transform* follow = player ? player->cameraFllowTrans.Get() : nullptr;
    if (!follow) return;
    engine::Transform* rig = engine::Component::transform();
    rig->SetRotation(follow->rotation());
    rig->SetPosition(follow->position());
}

}  // namespace Game

