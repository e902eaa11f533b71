#pragma once
// GameCameraCtrl: the player's first-person camera rig. It carries the eye camera (evCamera, the
// view whose field of view the player's states animate) and the weapon camera (pCamera). Each
// frame it lets the shot kick settle (UpdateRecoil, unscaled time); late in the frame, after the
// player's late hook and before the cameras render, it turns the main camera like the eye and
// follows the player's camera follow point. Every "OnWeaponFire" kicks the view up by the
// weapon's Recoil, up to its MaxRecoil. The kick turns the rig's parent about its local x axis.
#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/core/Delegate.h"

namespace Game {

class Player;
class Weapon;

class GameCameraCtrl : public engine::Behaviour {
public:
    // After the default order (the player), before the cameras render.
    static constexpr int32_t kExecutionOrder = 100;
    // The kick target's bound, degrees.
    static constexpr float kMaxKick = 60;

    GameCameraCtrl();

    engine::Ref<Player> _player;
    engine::Ref<engine::Camera> evCamera;
    engine::Ref<engine::Transform> evCameraTrans;
    engine::Ref<engine::Camera> pCamera;
    engine::Ref<engine::Transform> pCameraTrans;
    float fallValue = 10;
    float smoothTime = 0.01f;
    float yVelocity = 0;
    float value = 0;
    float targetValue = 0;

    // Sets the owner.
    void Init(Player* p);
    // The kick of one shot of `weapon`.
    void OnWeaponFire(Weapon* weapon);
    // One frame of the kick's decay and smoothing.
    void UpdateRecoil();

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    Module::Subscription m_fire;
};

}  // namespace Game
