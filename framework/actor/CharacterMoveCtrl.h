#pragma once
// CharacterMoveCtrl: moves its owner with the character mover's SimpleMove (a capsule sliding
// over the ground under gravity) from a 2D input, in world axes or the body's, optionally
// turning the body towards the movement, at the owner's speed (taken at birth and at every
// station change). A held movement (MoveToDirectionOnce) steps at every update until StopMove.
// Each step also moves a smoothed copy of the input towards the request (0.1 s), for readers
// that want a softened input; the movement itself uses the request.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/actor/AgentCtrlBase.h"
#include "framework/actor/CharacterMoveType.h"
#include "framework/actor/ICharacterObject.h"

namespace Module {

class CharacterMoveCtrl : public AgentCtrlBase {
public:
    // The smoothing time of the smoothed input, seconds.
    static constexpr float kInputSmoothTime = 0.1f;

    explicit CharacterMoveCtrl(ICharacterObject& owner);

    // One movement step; false while the owner is not alive, else whether the mover is grounded.
    bool MoveToDirection(engine::Vector2 direction, CharacterMoveType type, MoveFlag flag = MoveFlag::None);
    // Holds the movement: every update takes one step with it until StopMove.
    void MoveToDirectionOnce(engine::Vector2 direction, CharacterMoveType type, MoveFlag flag = MoveFlag::None);
    // Ends the held movement.
    void StopMove() { isMoving = false; }
    // (x, 0, y), for Relative turned from the body's axes into the world's.
    engine::Vector3 CaculateDir(engine::Vector2 direction, CharacterMoveType type) const;
    // One turn step of the body towards the flat direction (nothing without a turn rate).
    void Rotate(engine::Vector3 direction);
    // Movement to a point is not offered by this mover: nothing happens.
    void MoveToPos(engine::Vector3) {}
    // The first two components (x, y) of the last movement vector.
    engine::Vector2 moveDir() const { return {_moveDir.x, _moveDir.y}; }
    // The last movement vector (direction times speed).
    engine::Vector3 moveVector() const { return _moveDir; }
    // A held movement is active.
    bool moving() const { return isMoving; }
    // The smoothed input.
    engine::Vector2 smoothedInput() const { return currentMoveInput; }
    // The speed in use.
    float speed() const { return moveSpeed; }

    // Life cycle.
    void OnCreat() override;
    void OnBorn() override;
    void OnUpdate() override;
    void Pause() override;
    void Continue() override;
    void OnAgentDead() override;
    void OnDestroy() override;

private:
    void RefreshSpeed();
    void SetMoverEnabled(bool enabled);

    engine::Vector3 _moveDir;
    bool isMoving = false;
    engine::Vector2 moveDirection;
    CharacterMoveType moveType = CharacterMoveType::World;
    MoveFlag moveFlag = MoveFlag::None;
    float moveSpeed = 0;
    engine::Vector2 currentMoveInput;
    engine::Vector2 moveValocity;
    ICharacterObject& owner;
};

}  // namespace Module
