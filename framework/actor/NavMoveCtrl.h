#pragma once
// NavMoveCtrl: walks its owner over the navigation mesh through the owner's NavMeshAgent.
//
// Agent refresh (at birth, on every owner station change, pause, continue, death, move request,
// StopMove and whenever isRotate flips; only while the owner is alive and the agent active and
// enabled): stopping distance = stopMoveDistance, speed = 0 while isRotate else moveSpeed, the
// agent stopped exactly when isStop, automatic braking exactly when not stopped.
//
// Each update while alive, not paused and Moving: with dynamicCallback, a path status change is
// reported (status, false); arrival (stopping distance >= |remaining|, never while the path is
// pending) turns the station Idle and reports (status, true); then the turn step: the body
// turns towards the agent's next corner by Slerp(body, wanted, delta * rotateSpeed), the agent
// holds still while the body is more than rotateToMove away from the wanted rotation, and
// onLookRotation hears the wanted rotation. The engine agent never turns the body itself.
#include <functional>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshPath.h"
#include "framework/actor/AgentCtrlBase.h"
#include "framework/actor/INavMoveObject.h"
#include "framework/actor/MoveStation.h"
#include "framework/core/Delegate.h"

namespace Module {

class NavMoveCtrl : public AgentCtrlBase {
public:
    // The observer of a move: the path status, and true on arrival.
    using Callback = std::function<void(engine::NavMeshPathStatus, bool)>;

    explicit NavMoveCtrl(INavMoveObject& owner);

    // Sends the agent to `position`, `callback` becoming the move's observer; false while the
    // owner is not alive or the agent is disabled. The destination already held is not sent
    // again (no status call); its arrival is reported again.
    bool MoveTo(engine::Vector3 position, Callback callback);
    // Holds the agent where it is (the station stays Moving) until the next move request.
    void StopMove();
    // Whether a complete path leads to `moveTarget` from here.
    bool CanMoveTo(engine::Vector3 moveTarget);
    // Arrived: the agent's stopping distance covers its remaining distance (false while it is
    // not active and enabled or its path is pending).
    bool isMoveEnd() const;
    // Paused, stopped, Idle, or the owner's speed near 0.
    bool isStop() const;

    MoveStation station() const { return _station; }
    // The last destination sent to the agent (at birth: the owner's position).
    engine::Vector3 target() const { return _target; }
    // The body is turned further than rotateToMove from its travel; the agent stands meanwhile.
    bool isRotate() const { return _isRotate; }
    // Report every path status change while moving.
    bool dynamicCallback = false;
    // Raised with the wanted body rotation at every turn step.
    Delegate<engine::Quaternion> onLookRotation;

    // Life cycle.
    void OnCreat() override;
    void OnBorn() override;
    void OnUpdate() override;
    void Pause() override;
    void Continue() override;
    void OnAgentDead() override;
    void OnDestroy() override;
    // The current path's corners after the first as small spheres (while the owner logs).
    void OnDrawGizmos() override;

    // Set-up: the object's navigation agent (added when missing) without avoidance, disabled.
    static engine::NavMeshAgent* EditorInit(engine::SceneObject& gameObject);

private:
    // The agent when active and enabled, else null.
    engine::NavMeshAgent* LiveAgent() const;
    void RefreshAgent();
    void TurnStep(engine::NavMeshAgent& agent);

    INavMoveObject& owner;
    MoveStation _station = MoveStation::Idle;
    engine::Vector3 _target;
    engine::NavMeshPathStatus _pathStatus = engine::NavMeshPathStatus::PathComplete;
    std::unique_ptr<engine::NavMeshPath> tempPath;
    Callback callback;
    bool _isStop = false;
    bool _isRotate = false;
};

}  // namespace Module
