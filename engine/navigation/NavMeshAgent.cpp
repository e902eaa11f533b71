/*
 * Walks an agent over the navigation mesh by keeping a Detour corridor and copying its position to
 * the object's transform. A request snaps the agent to the mesh with Place, then PlanTo fills the
 * corridor at once, or Step has it filled in a later frame. Step first settles hand moves, lost
 * polygons, waiting requests and mesh changes, then sets the speed, advances the corridor and
 * writes the pose. Corners and remaining distance are cached: code that changes the corridor must
 * set cornersStale_, and RefreshCorners recomputes them on the next read.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/navigation/NavMeshSpace.h"

namespace engine {
namespace {

// Squared: the transform must be more than 0.0001 units away from written_ to count as moved by
// hand.
constexpr float kTeleportSqr = 1e-8f;

float Distance3(const float* a, const float* b) {
    const float dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<dtPathCorridor>()) {
    corridor_->init(NavMeshWorld::kMaxPathPolygons);
}

// Defaulted here, where dtPathCorridor is a complete type; the header only forward-declares it,
// and unique_ptr needs the full type to delete it.
NavMeshAgent::~NavMeshAgent() = default;

// ---- lifecycle ----

void NavMeshAgent::OnEnable() {
    nav_ = &world().navigation();
    nav_->AddAgent(this);
    written_ = transform()->position();
    // With no mesh near, placed_ stays false and each later Step tries again.
    Place(*nav_, written_);
}

void NavMeshAgent::OnDisable() {
    if (nav_) nav_->RemoveAgent(this);
    nav_ = nullptr;
    placed_ = false;
    hasPath_ = false;
    pending_ = false;
    status_ = NavMeshPathStatus::PathComplete;
    velocity_ = Vector3::zero();
    currentSpeed_ = 0;
}

// ---- requests ----

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!nav_) {
        Log::Error("SetDestination can only be called on an enabled agent ('" + name() + "')");
        return false;
    }
    const Vector3 here = transform()->position();
    if (!placed_ || (here - written_).sqrMagnitude() > kTeleportSqr) Place(*nav_, here);
    if (!placed_) {
        hasPath_ = false;
        pending_ = false;
        status_ = NavMeshPathStatus::PathInvalid;
        return false;
    }
    destination_ = target;
    if (nav_->deferredPlanning()) {
        // True is returned before the outcome is known. Step waits for a higher frame count, so a
        // request of frame 10 is planned in frame 11 at the earliest, and the agent stands until
        // then.
        pending_ = true;
        pendingFrame_ = Time::frameCount();
        return true;
    }
    return PlanTo(*nav_, target);
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    if (!nav_) {
        path.ClearCorners();
        return false;
    }
    const Vector3 from = placed_ ? navspace::FromDetour(corridor_->getPos()) : transform()->position();
    return nav_->CalculatePath(from, target, NavMeshAreas::kAllAreas, path);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!nav_) {
        // A disabled agent's object is simply put there (a dead monster is reset so).
        transform()->SetPosition(position);
        return true;
    }
    float point[3], nearest[3];
    navspace::ToDetour(position, point);
    const uint32_t ref = nav_->FindNearest(point, nearest);
    // Tested before anything changes, so a refused warp keeps the old position and path.
    if (ref == 0) return false;
    corridor_->reset(ref, nearest);
    placed_ = true;
    ResetPath();
    velocity_ = Vector3::zero();
    currentSpeed_ = 0;
    const Vector3 placed = navspace::FromDetour(nearest);
    transform()->SetPosition(placed);
    // Without this the next Step would take the warp for a move by hand.
    written_ = placed;
    return true;
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    pending_ = false;
    status_ = NavMeshPathStatus::PathComplete;
    cornersStale_ = true;
}

// ---- reading ----

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_ || pending_ || !nav_) return 0;
    RefreshCorners(*nav_);
    return remaining_;
}

Vector3 NavMeshAgent::steeringTarget() const {
    if (!hasPath_ || pending_ || !nav_) return transform()->position();
    RefreshCorners(*nav_);
    return navspace::FromDetour(cornerCount_ > 0 ? &corners_[0] : corridor_->getPos());
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath p;
    if (!hasPath_ || pending_ || !nav_) return p;
    RefreshCorners(*nav_);
    // Starts with the agent's own position and adds the cached corners, at most kMaxCorners of
    // them, so the result has nine points at most.
    std::vector<Vector3> corners{navspace::FromDetour(corridor_->getPos())};
    for (int i = 0; i < cornerCount_; ++i) corners.push_back(navspace::FromDetour(&corners_[i * 3]));
    p.Set(status_, std::move(corners));
    return p;
}

bool NavMeshAgent::isOnNavMesh() const { return nav_ && placed_ && nav_->mesh()->isValidPolyRef(corridor_->getFirstPoly()); }

// ---- planning ----

bool NavMeshAgent::Place(NavMeshWorld& nav, Vector3 position) {
    // Snaps the corridor, not the transform: the object reaches the snapped point when WritePose
    // next runs. On failure the corridor keeps its old content, so placed_ must be checked before
    // using it.
    float point[3], nearest[3];
    navspace::ToDetour(position, point);
    const uint32_t ref = nav.FindNearest(point, nearest);
    placed_ = ref != 0;
    if (placed_) corridor_->reset(ref, nearest);
    cornersStale_ = true;
    return placed_;
}

bool NavMeshAgent::PlanTo(NavMeshWorld& nav, Vector3 target) {
    pending_ = false;
    // Recorded before planning, so that Step does not plan a second time for the same mesh
    // version.
    seenVersion_ = nav.version();
    cornersStale_ = true;
    float goal[3];
    navspace::ToDetour(target, goal);
    NavMeshWorld::Plan& plan = nav.scratch();
    nav.PlanPath(corridor_->getPos(), goal, nav.filter(), plan);
    if (plan.status == NavMeshPathStatus::PathInvalid) {
        // Clearing placed_ makes the next Step look for a place on the mesh again.
        placed_ = false;
        hasPath_ = false;
        status_ = NavMeshPathStatus::PathInvalid;
        return false;
    }
    // reset sets the position and a one-polygon path; setCorridor then replaces path and target
    // but leaves the position alone, so both are needed in this order.
    corridor_->reset(plan.polygons[0], plan.start);
    corridor_->setCorridor(plan.end, plan.polygons, plan.count);
    hasPath_ = true;
    status_ = plan.status;
    return true;
}

bool NavMeshAgent::CorridorHolds(NavMeshWorld& nav) const {
    const dtPolyRef* polys = corridor_->getPath();
    for (int i = 0, n = corridor_->getPathCount(); i < n; ++i)
        if (!nav.PolygonPasses(polys[i])) return false;
    return true;
}

void NavMeshAgent::RefreshCorners(NavMeshWorld& nav) const {
    if (!cornersStale_) return;
    cornersStale_ = false;
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    cornerCount_ = corridor_->findCorners(corners_, flags, polys, kMaxCorners, nav.query(), &nav.filter());
    // Without corners there is nothing left to walk to, which counts as the end in sight; the test
    // also keeps the index from becoming -1.
    endInCorners_ = cornerCount_ == 0 || (flags[cornerCount_ - 1] & DT_STRAIGHTPATH_END) != 0;
    float sum = 0;
    const float* from = corridor_->getPos();
    for (int i = 0; i < cornerCount_; ++i) {
        sum += Distance3(from, &corners_[i * 3]);
        from = &corners_[i * 3];
    }
    // The end lies beyond the cached corners: the straight line to it stands in for the rest, so
    // the sum may be shorter than the real way.
    if (!endInCorners_) sum += Distance3(from, corridor_->getTarget());
    remaining_ = sum;
}

// ---- moving ----

void NavMeshAgent::Step(NavMeshWorld& nav, float dt) {
    const Vector3 here = transform()->position();
    const bool moved = (here - written_).sqrMagnitude() > kTeleportSqr;
    if (moved || !placed_ || !nav.mesh()->isValidPolyRef(corridor_->getFirstPoly())) {
        // Moved by hand, or its polygon went with its data: take the place, plan again from it.
        written_ = here;
        if (!Place(nav, here)) hasPath_ = false;
        else if (hasPath_ && !pending_) PlanTo(nav, destination_);
    }
    if (pending_ && Time::frameCount() > pendingFrame_) {
        if (placed_) PlanTo(nav, destination_);
        else {
            pending_ = false;
            status_ = NavMeshPathStatus::PathInvalid;
        }
    }
    if (hasPath_ && !pending_ && seenVersion_ != nav.version()) {
        // The mesh changed: plan again when the corridor lost a polygon, or when a partial path
        // may now reach further.
        seenVersion_ = nav.version();
        // A corridor that still holds is kept, and the version noted above stops this check from
        // running again until the next change.
        if (status_ == NavMeshPathStatus::PathPartial || !CorridorHolds(nav)) PlanTo(nav, destination_);
    }
    if (!hasPath_ || pending_ || !placed_) {
        velocity_ = Vector3::zero();
        currentSpeed_ = 0;
        return;
    }
    RefreshCorners(nav);
    const float left = remaining_ - stoppingDistance;
    // A stopped agent keeps its path and slows down at its acceleration, unless that is instant.
    float desired = isStopped ? 0.0f : std::max(speed, 0.0f);
    if (endInCorners_ && left <= 0) desired = 0;
    const bool instant = !(acceleration < kInstantAcceleration);
    // The highest speed from which the agent can still stop in the distance left, v = sqrt(2 * a *
    // d): with acceleration 8 and 0.25 left it is 2, with 1 left it is 4, where a `speed` of 3.5
    // is the tighter limit.
    if (autoBraking && endInCorners_ && !instant) desired = std::min(desired, std::sqrt(2.0f * std::max(acceleration, 0.0f) * std::max(left, 0.0f)));
    if (instant) currentSpeed_ = desired;
    else {
        const float change = std::max(acceleration, 0.0f) * dt;
        currentSpeed_ = currentSpeed_ < desired ? std::min(desired, currentSpeed_ + change) : std::max(desired, currentSpeed_ - change);
    }
    float step = currentSpeed_ * dt;
    // Keeps a long frame from carrying the agent past its stopping point.
    if (endInCorners_) step = std::min(step, std::max(left, 0.0f));
    if (!(step > 0)) {
        velocity_ = Vector3::zero();
        return;
    }
    const Vector3 from = navspace::FromDetour(corridor_->getPos());
    Advance(nav, step);
    WritePose(from);
    // Measured from the distance really covered, so it can be lower than currentSpeed_ when the
    // step turns at a corner.
    velocity_ = dt > 0 ? (written_ - from) / dt : Vector3::zero();
}

void NavMeshAgent::Advance(NavMeshWorld& nav, float distance) {
    // Corner by corner, so a step that passes a corner turns there instead of cutting it.
    for (int round = 0; round < kMaxCorners && distance > 0; ++round) {
        RefreshCorners(nav);
        if (cornerCount_ == 0) return;
        const float* corner = &corners_[0];
        float pos[3] = {corridor_->getPos()[0], corridor_->getPos()[1], corridor_->getPos()[2]};
        const float d = Distance3(pos, corner);
        const bool last = cornerCount_ == 1 && endInCorners_;
        cornersStale_ = true;
        // With 0.5 to go and a corner 0.2 away, the agent moves to the corner and the next round
        // spends the remaining 0.3. The end of the path is never passed this way.
        if (d <= distance && !last) {
            corridor_->movePosition(corner, nav.query(), &nav.filter());
            distance -= d;
            continue;
        }
        // The share of the way to the corner: 0.5 of 2 units gives 0.25. The limit of 1 stops at
        // the end, and a zero distance skips the division.
        const float t = d > 0 ? std::min(1.0f, distance / d) : 1.0f;
        const float next[3] = {pos[0] + (corner[0] - pos[0]) * t, pos[1] + (corner[1] - pos[1]) * t, pos[2] + (corner[2] - pos[2]) * t};
        corridor_->movePosition(next, nav.query(), &nav.filter());
        return;
    }
}

void NavMeshAgent::WritePose(Vector3 from) {
    const Vector3 now = navspace::FromDetour(corridor_->getPos());
    transform()->SetPosition(now);
    // Step compares the transform with this, so it must match what was just written or the agent's
    // own movement would count as a teleport.
    written_ = now;
    if (!updateRotation) return;
    Vector3 travel = now - from;
    // Height is dropped so that the object stays upright on slopes; travel of next to nothing is
    // skipped because it gives no direction to look in.
    travel.y = 0;
    if (travel.sqrMagnitude() > 1e-10f) transform()->SetRotation(Quaternion::LookRotation(travel));
}

}  // namespace engine
