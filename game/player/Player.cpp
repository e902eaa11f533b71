/*
 * Keeps the current player and the hooks in function-local statics and ties the shared state to
 * the component's life. Awake publishes this player and installs the story call, Start hands the
 * eye camera to the interaction source, and OnDestroy stops running work before withdrawing them.
 */
#include "game/player/Player.h"

#include <utility>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tweens.h"
#include "framework/core/ObjectKey.h"
#include "framework/time/Async.h"
#include "framework/ui/InteractionSource.h"
#include "game/player/GameCameraCtrl.h"
#include "game/player/PlayerCtrl.h"

namespace Game {
namespace {

Player::Hooks& HookSlot() {
    static Player::Hooks hooks;
    return hooks;
}

engine::Ref<Player>& Current() {
    static engine::Ref<Player> current;
    return current;
}

}  // namespace

void Player::SetHooks(Hooks hooks) { HookSlot() = std::move(hooks); }

const Player::Hooks& Player::hooks() { return HookSlot(); }

Player::Player() { fireDamage = Module::Damage::GetPlayerDamage({Module::DamageInfo::None, 1}, {}, Module::WeaponType{}); }

Player::~Player() = default;

Player* Player::player() {
    // The stored Ref gives null once its object is gone, which leads to the battle system's
    // player.
    if (Player* stored = Current().Get()) return stored;
    const PlayerCtrl* system = PlayerCtrl::Current();
    return system ? system->player.Get() : nullptr;
}

const PlayerArgConfig& Player::args() const {
    static const PlayerArgConfig defaults;
    return playerArgConfig ? *playerArgConfig : defaults;
}

engine::Camera* Player::evCamera() const {
    GameCameraCtrl* rig = cameraCtrl.Get();
    return rig ? rig->evCamera.Get() : nullptr;
}

engine::Vector3 Player::CenterPostion() const {
    const engine::CharacterController* mover = characterController.Get();
    // The centre is added as a plain offset, without the player's rotation or scale; without a
    // mover this is the bare position.
    return transform()->position() + (mover ? mover->center() : engine::Vector3{});
}

void Player::Awake() {
    Current() = engine::Ref<Player>(this);
    InstallStoryCall();
}

void Player::Start() { Module::InteractionSource::Set({engine::Ref<engine::Camera>(evCamera()), cameraRoot}); }

void Player::OnDestroy() {
    Module::Async::StopAsync(Module::ObjectKey(gameObject()));
    if (fovTween.IsActive()) fovTween.Kill(false);
    if (fireBuffClock) fireBuffClock->Stop();
    ResetFeatures();
    // A newer player may have taken the slot in its Awake; its registration, interaction source
    // and story call must then survive this one's destruction.
    if (Current().Id() == Id()) {
        Current().Reset();
        Module::InteractionSource::Reset();
        RemoveStoryCall();
    }
}

}  // namespace Game
