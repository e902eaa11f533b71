#pragma once
// NavMeshAgent: walks its object over the navigation mesh along a Detour path corridor.
//
// SetDestination plans at once (see NavMeshWorld::SetDeferredPlanning for the deferred mode) and
// refuses (false) while the agent is disabled or its position is off the mesh; a destination
// out of reach gives a partial path to the reachable point nearest it. Each agent phase the
// agent moves along its corridor at `speed` x Time::deltaTime (reaching it at `acceleration`
// per second; 3.4028235e38 or more changes speed at once; `autoBraking` slows it down to stop at
// the end), stops `stoppingDistance` short of the end of its path, and writes its object's
// position (and, with `updateRotation`, turns it towards its travel). Moving the transform by
// hand is a teleport: the agent takes the new place and plans again. `radius`,
// `avoidancePriority` and `obstacleAvoidanceType` are stored: agents do not push each other.
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"

class dtPathCorridor;

namespace engine {

class NavMeshWorld;

// How much effort an agent puts into avoiding others (stored only).
enum class ObstacleAvoidanceType : int32_t { NoObstacleAvoidance = 0, LowQuality = 1, MedQuality = 2, GoodQuality = 3, HighQuality = 4 };

class NavMeshAgent : public Behaviour {
public:
    // An acceleration at or above this changes the speed at once.
    static constexpr float kInstantAcceleration = std::numeric_limits<float>::max();

    // An agent with its own corridor, placed when enabled.
    NavMeshAgent();
    ~NavMeshAgent() override;

    // Settings (stored fields).
    float speed = 3.5f;                 // top speed, units per second
    float acceleration = 8.0f;          // units per second per second
    float stoppingDistance = 0.0f;      // stops this far from the end of its path
    bool autoBraking = true;            // slows down so as to stop at the end
    bool updateRotation = true;         // turns the object towards its travel
    bool isStopped = false;             // holds still on its path
    float radius = 0.5f;
    int32_t avoidancePriority = 50;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQuality;

    // Plans a path to the point; false while disabled or off the mesh.
    bool SetDestination(Vector3 target);
    // Plans a path to the point into `path` without following it; false when none starts here.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;
    // Moves the agent to the point on the mesh nearest it and drops its path (false, nothing
    // moved, when no mesh is near). A disabled agent just sets its object's position (true).
    bool Warp(Vector3 position);
    // Drops the path; the agent stands.
    void ResetPath();

    // A request is waiting for the deferred planning.
    bool pathPending() const { return pending_; }
    // The status of the current path (complete while the agent has none).
    NavMeshPathStatus pathStatus() const { return status_; }
    bool hasPath() const { return hasPath_ && !pending_; }
    // Along the path from the agent to its end; 0 without a path.
    float remainingDistance() const;
    // The next corner the agent walks to (its position without a path).
    Vector3 steeringTarget() const;
    // The corners from the agent to the end of its path (invalid without one).
    NavMeshPath path() const;
    // The point the agent was last sent to.
    Vector3 destination() const { return destination_; }
    // Its movement in the last agent phase, per second.
    Vector3 velocity() const { return velocity_; }
    // Enabled and placed on the mesh.
    bool isOnNavMesh() const;

    // The agent phase (NavMeshWorld::Update).
    void Step(NavMeshWorld& nav, float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kMaxCorners = 8;
    bool Place(NavMeshWorld& nav, Vector3 position);
    bool PlanTo(NavMeshWorld& nav, Vector3 target);
    bool CorridorHolds(NavMeshWorld& nav) const;
    void Advance(NavMeshWorld& nav, float distance);
    void RefreshCorners(NavMeshWorld& nav) const;
    void WritePose(Vector3 from);

    std::unique_ptr<dtPathCorridor> corridor_;
    NavMeshWorld* nav_ = nullptr;  // while enabled
    bool placed_ = false;
    bool hasPath_ = false;
    bool pending_ = false;
    int32_t pendingFrame_ = 0;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathComplete;
    Vector3 destination_;
    Vector3 velocity_;
    Vector3 written_;  // the position last written to the transform
    float currentSpeed_ = 0;
    uint64_t seenVersion_ = 0;
    // The corners of the corridor from the current position, refreshed after every change.
    mutable bool cornersStale_ = true;
    mutable int cornerCount_ = 0;
    mutable bool endInCorners_ = false;
    mutable float corners_[kMaxCorners * 3] = {};
    mutable float remaining_ = 0;
};

}  // namespace engine
