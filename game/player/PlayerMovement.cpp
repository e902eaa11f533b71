// The player's movement and look: stick and look input, speed, footsteps, the step noise, the
// released-input settling, knock-back, fall and the head-room test.
#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/SmoothDamp.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioPlay.h"
#include "framework/audio/Setting.h"
#include "framework/time/TimeHelper.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/Player.h"
#include "game/player/PlayerSensorPoint.h"
#include "game/player/Weapon.h"

namespace Game {
namespace {

using S = PlayerStation;

constexpr float kMovingSqr = 0.001f;   // the smoothed input counts as moving or turning above this
constexpr float kTurningSqr = 10;      // a settling look input stops counting as turning at this
constexpr float kPitchLimit = 60;
constexpr float kHeadRoomExtra = 0.2f;
constexpr float kImpactStop = 0.2f;

float Dt() { return Module::TimeHelper::unscaledDeltaTime(); }

}  // namespace

// The factors multiply, so crouching and aiming stack: a base of 4 with crouchMovek 0.5, aimMoveK
// 0.5 and moveMul 1 gives 1. Aiming stops counting during a normal or crossbow reload, even if
// isAim is still set.
float Player::MoveSpeed() {
    const Module::GameAttribute& a = playerAtt;
    const bool aimCounts = isAim && (Bits(station()) & (Bits(S::Reloading) | Bits(S::BowReloading))) == 0;
    tempSpeed = moveSpeed * (isSquat ? a.crouchMovek : 1) * (aimCounts ? a.aimMoveK : 1) * (isRun ? a.runMoveK : 1) * moveMul;
    return tempSpeed;
}

void Player::StartMove(EInputType type) {
    (void)type;
    // The first step sounds at once; Movement times the following ones from the zeroed t_move.
    PlayWalkAudio();
    t_move = 0;
    moveInput = true;
}

// currentMoveInput is left as it is: with moveInput false, SettleInputs eases it to zero over the
// next frames.
void Player::StopMove() {
    t_move = 0;
    isMoving = false;
    moveInput = false;
}

void Player::Movement(engine::Vector2 moveDirection, EInputType type) {
    (void)type;
    const bool held = NotMove();
    if (held) moveDirection = {};
    isMoving = currentMoveInput.sqrMagnitude() > kMovingSqr;
    const float dt = Dt();
    currentMoveInput = engine::SmoothDamp(currentMoveInput, moveDirection, moveValocity, moveSmoothTime, dt);
    Weapon* weapon = currentWeapon.Get();
    if (weapon) weapon->Movement(currentMoveInput.x, currentMoveInput.y);

    engine::CharacterController* mover = characterController.Get();
    const bool grounded = mover && mover->isGrounded();
    // Held (knock-back, death, a cut-scene): no walking at once; the input above still decays
    // for the sway.
    if (grounded && !held) {
        const engine::Vector3 local = engine::Vector3{currentMoveInput.x, 0, currentMoveInput.y}.normalized();
        float speed = MoveSpeed();
        const float scale = engine::Time::timeScale();
        // Dividing makes up for slowed time: at scale 0.5 a speed of 4 becomes 8. Near zero the
        // speed is left alone, which avoids dividing by a paused clock's 0.
        if (scale > 0.01f) speed /= scale;
        moveDir = transform()->TransformDirection(local) * speed;
    } else {
        moveDir = {};
    }
    if (mover && mover->enabled() && grounded) mover->SimpleMove(moveDir);

    const PlayerArgConfig& c = args();
    ss = ContainStation(S::Running) ? c.runAudioTime : isSquat ? c.squatWalkAudioTime : c.walkAudioTime;
    if (isMoving) {
        t_move += dt;
        if (t_move >= ss) {
            PlayWalkAudio();
            t_move = 0;
        }
    }
    // Drained here and not in Update, so running costs strength only while Movement is being
    // called.
    if (strength > 0 && isRun) ChangeStrength(-c.runStrengthExpend * dt);
}

void Player::PlayWalkAudio() {
    const PlayerArgConfig& c = args();
    ++audioIndex;
    if (c.walkAudio.empty()) return;
    if (audioIndex >= static_cast<int32_t>(c.walkAudio.size())) audioIndex = 0;
    const std::vector<std::string>& list = isSquat ? c.squatWalkAudio : c.walkAudio;
    if (audioIndex < static_cast<int32_t>(list.size()))
        Module::AudioPlay::PlayOneShot(list[static_cast<size_t>(audioIndex)], transform()->position());
}

// The smoothed input only feeds the weapon and isRotate; head and body turn by the raw look value,
// so the view itself has no smoothing delay.
void Player::Rotate(engine::Vector2 look) {
    if (NotRotate()) return;
    isRotate = currentRotateInput.sqrMagnitude() > kMovingSqr;
    currentRotateInput = engine::SmoothDamp(currentRotateInput, look, rotateValocity, rotateSmoothTime, Dt());
    if (Weapon* weapon = currentWeapon.Get()) weapon->Rotate(currentRotateInput.x / 100, currentRotateInput.y / 100);

    const PlayerArgConfig& c = args();
    const Module::ControllerSetting& settings = Module::Setting::controllerSetting();
    const float s = isAim ? c.aimRotateSpeed : c.rotateSpeed;
    const float k = isAim ? settings.aimSensitivity.value : settings.sensitivity.value;
    if (engine::Transform* head = cameraRoot.Get()) {
        // k adds to a base of 1: a sensitivity of 0 still turns at s, and 0.5 turns at one and a
        // half times s.
        float pitch = head->localEulerAngles().x + s * (1 + k) * -look.y;
        // Angles above 180 stand for negative ones, so 350 is folded to -10 before the clamp;
        // unfolded, it would be clamped to 60 and snap the view the other way.
        if (pitch > 180) pitch -= 360;
        head->SetLocalEulerAngles({std::clamp(pitch, -kPitchLimit, kPitchLimit), 0, 0});
    }
    const float yaw = transform()->localEulerAngles().y + s * (1 + k) * look.x;
    transform()->SetLocalEulerAngles({0, yaw, 0});
}

void Player::StandOrSquat() {
    const PlayerArgConfig& c = args();
    // Runs before isSquat flips, so the height is picked from the old stance: a crouched player's
    // head is sent to standHeight.
    if (engine::Transform* head = cameraRoot.Get())
        engine::Tweens::LocalMove(head, {0, isSquat ? c.standHeight : c.squatHeight, 0}, 0.3f)
            .SetId(gameObject()->Id())
            .SetIgnoreTimeScale(true);
    isSquat = !isSquat;
    if (engine::Transform* t = standSensors.Get()) t->gameObject()->SetActive(!isSquat);
    if (engine::Transform* t = crouchSensors.Get()) t->gameObject()->SetActive(isSquat);
    const float h = isSquat ? c.squatHeight : c.standHeight;
    if (engine::CharacterController* mover = characterController.Get()) {
        // A centre at half the height keeps the foot of the capsule at the player's origin: a
        // height of 1.8 puts the centre at 0.9.
        mover->SetCenter({0, h / 2, 0});
        mover->SetHeight(h);
    }
    if (isSquat) {
        AddStation(S::Crouch);
        Module::AudioPlay::PlayOneShot("xiadun2", transform()->position());
    } else {
        RemoveStation(S::Crouch);
    }
}

void Player::AddImpact(engine::Vector3 dir, float force) {
    engine::Vector3 d = dir.normalized();
    // A downward push is mirrored upward, so a blow from above lifts instead of pressing into the
    // floor: y -0.6 becomes 0.6.
    if (d.y < 0) d.y = -d.y;
    // Hits in quick succession add up, and impactMove blocks walking through NotMove until the
    // push has faded.
    impact = impact + d * force;
    impactMove = true;
}

void Player::Update() {
    SpreadStepNoise();
    if (t_hurt > 0) t_hurt -= Dt();
    SettleInputs();
    RecoverStrength();
}

void Player::LateUpdate() {
    // The move comes first, so the head-room rays start from where it left the player this frame.
    ApplyImpactAndFall();
    TestHeadRoom();
}

void Player::SpreadStepNoise() {
    MonsterCtrl* monsters = MonsterCtrl::Current();
    if (!monsters) return;
    const PlayerArgConfig& c = args();
    stepRange = isSquat ? c.squatStepRange : ContainStation(S::Running) ? c.runStepRange : c.stepRange;
    monsters->TrySensorMonster(SensorMonsterType::Walk, transform()->position(), stepRange);
}

void Player::SettleInputs() {
    if (inTimeline) return;
    const float dt = Dt();
    Weapon* weapon = currentWeapon.Get();
    if (!moveInput && currentMoveInput.sqrMagnitude() > 0) {
        currentMoveInput = engine::SmoothDamp(currentMoveInput, {}, moveValocity, moveSmoothTime / 2, dt);
        if (weapon) weapon->Movement(currentMoveInput.x, currentMoveInput.y);
    }
    if (!rotateInput && currentRotateInput.sqrMagnitude() > 0) {
        currentRotateInput = engine::SmoothDamp(currentRotateInput, {}, rotateValocity, rotateSmoothTime / 2, dt);
        if (weapon) weapon->Rotate(currentRotateInput.x / 100, currentRotateInput.y / 100);
        // The limit is a squared length, so turning ends once the input is no longer than about
        // 3.2.
        if (currentRotateInput.sqrMagnitude() <= kTurningSqr) isRotate = false;
    }
}

void Player::RecoverStrength() {
    if (ContainStation(S::Running) || strength >= playerAtt.strength) return;
    ChangeStrength(args().strengthRecover * Dt());
}

void Player::ApplyImpactAndFall() {
    engine::CharacterController* mover = characterController.Get();
    const float dt = Dt();
    if (impactMove) {
        if (impact.magnitude() > kImpactStop) {
            if (mover) mover->Move(impact * dt);
        } else {
            impactMove = false;
        }
        // The push shrinks by a share of itself each frame: forveMoveTime 5 and dt 0.02 leave 90
        // percent. Clamping stops a long frame from turning the factor negative and reversing the
        // push.
        impact = impact * (1 - engine::Mathf::Clamp01(forveMoveTime * dt));
    }
    // Falling goes at the fixed speed mGravity, with no build-up. The enabled test keeps the
    // player from dropping while a cut-scene has the controller off.
    if (mover && mover->enabled() && !mover->isGrounded()) mover->Move(engine::Vector3{0, mGravity, 0} * dt);
}

void Player::TestHeadRoom() {
    if (!isSquat) {
        canStand = true;
        return;
    }
    engine::Transform* t = transform().Get();
    const engine::Vector3 p = t->position();
    const engine::Vector3 up = t->up();
    const engine::Vector3 forward = t->forward() * radius;
    const engine::Vector3 right = t->right() * radius;
    const float length = args().standHeight + kHeadRoomExtra;
    const uint32_t mask = static_cast<uint32_t>(MaskLayer::PlayerShot());
    // Five rays, one from the centre and four at radius, catch a ledge that covers only part of
    // the body. One hit is enough to clear canStand, which NotRun reads as well.
    const engine::Vector3 origins[] = {p, p + forward, p - forward, p + right, p - right};
    canStand = true;
    for (const engine::Vector3& o : origins) {
        if (engine::Physics::Raycast(o, up, length, mask)) {
            canStand = false;
            return;
        }
    }
}

}  // namespace Game
