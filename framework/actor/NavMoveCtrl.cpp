/*
 * Drives the owner's NavMeshAgent from a small state: the station, a stop flag, a rotate flag and
 * the base class's pause. MoveTo, StopMove, Pause and Continue change that state, and RefreshAgent
 * translates it into agent settings, so a change that skips RefreshAgent leaves the agent on its
 * old settings. OnUpdate watches for path status changes and arrival, then hands over to TurnStep,
 * which rotates the body. The agent is enabled at birth and disabled at death, and LiveAgent hides
 * it while it is disabled.
 */
#include "framework/actor/NavMoveCtrl.h"

#include <cmath>
#include <string>

#include "engine/core/Gizmos.h"
#include "engine/core/Transform.h"
#include "framework/actor/ILogObject.h"

namespace Module {

using engine::NavMeshAgent;
using engine::NavMeshPathStatus;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kGizmoRadius = 0.2f;
constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};

std::string Describe(Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

// The owner is held by reference, so it must outlive this controller.
NavMoveCtrl::NavMoveCtrl(INavMoveObject& owner) : AgentCtrlBase(owner), owner(owner) {}

NavMeshAgent* NavMoveCtrl::LiveAgent() const {
    NavMeshAgent* agent = owner.navmesh().Get();
    return agent && agent->isActiveAndEnabled() ? agent : nullptr;
}

// _isRotate is deliberately absent here: a turning owner is held by speed 0 in RefreshAgent and
// does not count as stopped.
bool NavMoveCtrl::isStop() const {
    return isPause() || _isStop || _station == MoveStation::Idle || std::fabs(owner.moveSpeed()) < 1e-4f;
}

bool NavMoveCtrl::isMoveEnd() const {
    const NavMeshAgent* agent = LiveAgent();
    if (!agent || agent->pathPending()) return false;
    // The agent halts at its stopping distance as computed in single precision, which may leave
    // the remaining distance a rounding step above it: within a millimetre counts as arrived.
    constexpr float kArrivalTolerance = 1e-3f;
    // With a stopping distance of 0.5 and 0.5004 remaining, 0.501 >= 0.5004 counts as arrived;
    // 0.502 remaining does not.
    return agent->stoppingDistance + kArrivalTolerance >= std::fabs(agent->remainingDistance());
}

void NavMoveCtrl::RefreshAgent() {
    if (!owner.isAlive()) return;
    NavMeshAgent* agent = LiveAgent();
    if (!agent) return;
    agent->stoppingDistance = owner.stopMoveDistance();
    agent->speed = _isRotate ? 0.0f : owner.moveSpeed();
    const bool stop = isStop();
    agent->isStopped = stop;
    agent->autoBraking = !stop;
}

// The return value tells whether the request reached a live agent, not whether the target can be
// reached; CanMoveTo answers that.
bool NavMoveCtrl::MoveTo(Vector3 position, Callback cb) {
    if (!owner.isAlive()) return false;
    callback = std::move(cb);
    NavMeshAgent* agent = LiveAgent();
    if (!agent) return false;
    // Both fields are set before RefreshAgent, because isStop reads them; refreshing first would
    // leave the agent stopped.
    _station = MoveStation::Moving;
    _isStop = false;
    RefreshAgent();
    if (!(position == _target)) {
        _target = position;
        agent->SetDestination(position);
        if (callback) callback(agent->pathStatus(), false);
    }
    Module::LogFormat(owner, "{0}正在前往{1},status:{2}", owner.logName(), Describe(position), agent->pathStatus());
    return true;
}

void NavMoveCtrl::StopMove() {
    if (!owner.isAlive()) return;
    _isStop = true;
    RefreshAgent();
}

// Works on a disabled agent too, since it asks for the component and not for LiveAgent. The path
// object is created on first use and reused, and a path that leads only part of the way gives
// false.
bool NavMoveCtrl::CanMoveTo(Vector3 moveTarget) {
    if (!owner.isAlive()) return false;
    NavMeshAgent* agent = owner.navmesh().Get();
    if (!agent) return false;
    if (!tempPath) tempPath = std::make_unique<engine::NavMeshPath>();
    return agent->CalculatePath(moveTarget, *tempPath) && tempPath->status() == NavMeshPathStatus::PathComplete;
}

void NavMoveCtrl::OnCreat() {
    owner.onSwitchStation().Add(Bind(this, &NavMoveCtrl::RefreshAgent));
    if (NavMeshAgent* agent = owner.navmesh().Get()) {
        // TurnStep owns the body's rotation; an agent that also rotated it would compete with the
        // Slerp there.
        agent->updateRotation = false;
        agent->acceleration = NavMeshAgent::kInstantAcceleration;
    }
}

void NavMoveCtrl::OnBorn() {
    if (!owner.isAlive()) return;
    // Enabling comes before RefreshAgent, which does nothing while LiveAgent returns null.
    if (NavMeshAgent* agent = owner.navmesh().Get()) agent->SetEnabled(true);
    RefreshAgent();
    // The birth position becomes the held target, so a MoveTo to exactly that point sends no
    // destination to the agent.
    if (engine::Transform* body = owner.transform().Get()) _target = body->position();
}

void NavMoveCtrl::OnUpdate() {
    if (!owner.isAlive() || isPause() || _station != MoveStation::Moving) return;
    NavMeshAgent* agent = LiveAgent();
    if (!agent) return;
    // _pathStatus remembers the last status seen here, so a change from complete to partial is
    // reported once and then stays quiet until the status changes again.
    if (dynamicCallback && agent->pathStatus() != _pathStatus) {
        _pathStatus = agent->pathStatus();
        if (callback) callback(_pathStatus, false);
    }
    if (isMoveEnd()) {
        // Idle is stored before the observer runs, so station() already reads Idle inside the
        // arrival call.
        _station = MoveStation::Idle;
        if (callback) callback(agent->pathStatus(), true);
    }
    TurnStep(*agent);
}

void NavMoveCtrl::TurnStep(NavMeshAgent& agent) {
    const float rotateSpeed = owner.rotateSpeed();
    if (std::fabs(rotateSpeed) < 1e-4f) return;
    engine::Transform* body = owner.transform().Get();
    if (!body) return;
    Vector3 direction = agent.steeringTarget() - body->position();
    // Height is dropped so the body stays upright on slopes: (3, 2, 4) becomes (3, 0, 4), length
    // 5. The length check below then skips corners that are too near to give a steady heading.
    direction.y = 0;
    if (direction.magnitude() <= 0.1f) return;
    const Quaternion wanted = Quaternion::LookRotation(direction, Vector3::up());
    // The body covers a share of the remaining angle, not a fixed step. With a delta of 0.02 and
    // rotateSpeed 10 the share is 0.2, so 90 degrees shrink to 72; if rotateToMove is 60, the
    // agent still waits.
    body->SetRotation(Quaternion::Slerp(body->rotation(), wanted, owner.GetDelatime(false) * rotateSpeed));
    const bool rotate = Quaternion::Angle(body->rotation(), wanted) > owner.rotateToMove();
    // The agent is refreshed only when the flag flips, since that is when its speed must switch
    // between 0 and moveSpeed.
    if (rotate != _isRotate) {
        _isRotate = rotate;
        RefreshAgent();
    }
    onLookRotation.Invoke(wanted);
}

void NavMoveCtrl::Pause() {
    SetPause(true);
    RefreshAgent();
}

void NavMoveCtrl::Continue() {
    SetPause(false);
    RefreshAgent();
}

void NavMoveCtrl::OnAgentDead() {
    RefreshAgent();
    if (NavMeshAgent* agent = owner.navmesh().Get()) agent->SetEnabled(false);
}

// Names the same object and method as the Add in OnCreat, which pairs this removal with it.
void NavMoveCtrl::OnDestroy() { owner.onSwitchStation().Remove(Bind(this, &NavMoveCtrl::RefreshAgent)); }

void NavMoveCtrl::OnDrawGizmos() {
    if (!owner.isLog()) return;
    const NavMeshAgent* agent = owner.navmesh().Get();
    if (!agent) return;
    const engine::NavMeshPath path = agent->path();
    const auto& corners = path.corners();
    if (corners.size() < 2) return;
    const bool complete = path.status() == NavMeshPathStatus::PathComplete;
    for (size_t i = 1; i < corners.size(); ++i) {
        // On a complete path with four corners, corners 1 and 2 are yellow and corner 3, the
        // destination, is green; any other path is all gray.
        engine::Gizmos::SetColor(!complete ? kGray : i + 1 == corners.size() ? engine::Color::green() : kYellow);
        engine::Gizmos::DrawWireSphere(corners[i], kGizmoRadius);
    }
}

NavMeshAgent* NavMoveCtrl::EditorInit(engine::SceneObject& gameObject) {
    NavMeshAgent* agent = gameObject.GetComponent<NavMeshAgent>();
    if (!agent) agent = gameObject.AddComponent<NavMeshAgent>();
    agent->obstacleAvoidanceType = engine::ObstacleAvoidanceType::NoObstacleAvoidance;
    // Left disabled because OnBorn enables it.
    agent->SetEnabled(false);
    return agent;
}

}  // namespace Module
