/*
 * Turns a 2D input into a ground movement and an optional turn of the body. Direct calls and the
 * movement held for OnUpdate both go through MoveToDirection, which works out the direction, turns
 * the body, then scales by speed. The speed is a cached copy that stays 0 until RefreshSpeed has
 * run, at birth or on a station change.
 */
#include "framework/actor/CharacterMoveCtrl.h"

#include "engine/core/Transform.h"
#include "engine/math/SmoothDamp.h"

namespace Module {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

CharacterMoveCtrl::CharacterMoveCtrl(ICharacterObject& owner) : AgentCtrlBase(owner), owner(owner) {}

bool CharacterMoveCtrl::MoveToDirection(Vector2 direction, CharacterMoveType type, MoveFlag flag) {
    if (!owner.isAlive()) return false;
    // moveValocity is the smoother's own state and must carry over from step to step. Each call
    // advances it by a full frame delta, so two steps in one frame smooth twice.
    currentMoveInput = engine::SmoothDamp(currentMoveInput, direction, moveValocity, kInputSmoothTime, owner.GetDelatime(false));
    _moveDir = CaculateDir(direction, type);
    // Turning comes before scaling because Rotate compares the length with 0.1, which is meant for
    // the input and not for a speed. The direction is already fixed, so a Relative step uses the
    // heading from before this turn.
    if (Has(flag, MoveFlag::RotateToTarget)) Rotate(_moveDir);
    // The input is not normalised: a World input of (1, 1) at speed 5 gives (5, 0, 5), about 7.07
    // long.
    _moveDir = _moveDir * moveSpeed;
    // SimpleMove takes a speed, not a distance, so no frame delta is multiplied in.
    engine::CharacterController* mover = owner.character().Get();
    // A disabled mover (paused, dead) stays where it is.
    return mover && mover->isActiveAndEnabled() && mover->SimpleMove(_moveDir);
}

void CharacterMoveCtrl::MoveToDirectionOnce(Vector2 direction, CharacterMoveType type, MoveFlag flag) {
    moveDirection = direction;
    moveType = type;
    moveFlag = flag;
    isMoving = true;
}

Vector3 CharacterMoveCtrl::CaculateDir(Vector2 direction, CharacterMoveType type) const {
    const Vector3 dir{direction.x, 0, direction.y};
    if (type != CharacterMoveType::Relative) return dir;
    const engine::Transform* body = owner.transform().Get();
    // Without a transform, a Relative input is taken in world axes.
    return body ? body->rotation() * dir : dir;
}

void CharacterMoveCtrl::Rotate(Vector3 direction) {
    if (!owner.isAlive() || owner.rotateSpeed() == 0) return;
    engine::Transform* body = owner.transform().Get();
    if (!body) return;
    const Vector3 normal = body->up();
    const Vector3 flat{direction.x, 0, direction.z};
    // A near-zero direction gives no usable heading, so an input of (0.05, 0) still moves the body
    // but does not turn it.
    if (flat.magnitude() <= 0.1f || normal.magnitude() <= 0.1f) return;
    // Applied right to left: first the heading around world up, then the tilt onto the body's own
    // up, so a leaning body keeps its lean while turning.
    const Quaternion wanted = Quaternion::FromToRotation(Vector3::up(), normal) * Quaternion::LookRotation(flat, Vector3::up());
    // Each step covers a share of the remaining angle: a delta of 0.02 at rate 10 gives 0.2, so
    // the turn slows as it nears the heading.
    body->SetRotation(Quaternion::Slerp(body->rotation(), wanted, owner.GetDelatime(false) * owner.rotateSpeed()));
}

void CharacterMoveCtrl::RefreshSpeed() {
    if (owner.isAlive()) moveSpeed = owner.moveSpeed();
}

void CharacterMoveCtrl::SetMoverEnabled(bool enabled) {
    if (engine::CharacterController* mover = owner.character().Get()) mover->SetEnabled(enabled);
}

void CharacterMoveCtrl::OnCreat() { owner.onSwitchStation().Add(Bind(this, &CharacterMoveCtrl::RefreshSpeed)); }

void CharacterMoveCtrl::OnBorn() { RefreshSpeed(); }

void CharacterMoveCtrl::OnUpdate() {
    // Pause does not clear isMoving, so a held movement carries on after Continue.
    if (owner.isAlive() && isMoving) MoveToDirection(moveDirection, moveType, moveFlag);
}

void CharacterMoveCtrl::Pause() {
    SetPause(true);
    SetMoverEnabled(false);
}

void CharacterMoveCtrl::Continue() {
    SetPause(false);
    SetMoverEnabled(true);
}

void CharacterMoveCtrl::OnAgentDead() { SetMoverEnabled(false); }

// Removal names the same object and method as the Add in OnCreat; the two must be changed
// together.
void CharacterMoveCtrl::OnDestroy() { owner.onSwitchStation().Remove(Bind(this, &CharacterMoveCtrl::RefreshSpeed)); }

}  // namespace Module
