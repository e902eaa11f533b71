/*
 * Tracks which registered targets one eye sees and raises events as they come and go. Update takes
 * the shared list, prepares a single Pose and runs Sees on the targets; AddToTarget and
 * RemoveFromTarget keep onViewTarget and the onDisable subscription in step. Through that
 * subscription RemoveSensorTarget reaches the eyes holding a target without knowing them.
 */
#include "framework/actor/AgentSee.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

namespace Module {

using engine::Vector3;

namespace {

std::vector<ISensorTarget*>& Targets() {
    static std::vector<ISensorTarget*> targets;
    return targets;
}

}  // namespace

bool AgentSee::WithinFlatAngle(Vector3 toTarget, const Pose& pose) {
    const Vector3 flat{toTarget.x, 0, toTarget.z};
    // As Vector3::Angle: no direction (straight above or below) is an angle of 0.
    const float lengths = std::sqrt(flat.sqrMagnitude() * pose.forward.sqrMagnitude());
    if (lengths < engine::Mathf::kZeroSqrLength) return true;
    // The dot product is the cosine times the lengths, so no arc cosine is needed. For a level eye
    // with viewAngle 90 the limit is cos 45, about 0.707: a target 30 degrees aside (0.866)
    // passes, one at 60 (0.5) fails.
    return Vector3::Dot(flat, pose.forward) >= pose.cosHalfAngle * lengths;
}

AgentSee::AgentSee() { SetExecutionOrder(kExecutionOrder); }

std::vector<ISensorTarget*>& AgentSee::GetTarget() {
    std::vector<ISensorTarget*>& list = Targets();
    // Backwards, so an erase shifts only entries already checked.
    for (size_t i = list.size(); i-- > 0;)
        if (!list[i]) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return list;
}

void AgentSee::AddSensorTarget(ISensorTarget* tar) {
    if (tar) Targets().push_back(tar);
}

void AgentSee::RemoveSensorTarget(ISensorTarget* tar) {
    if (!tar) return;
    // Raised first, so eyes holding the target run their onLoseTarget before it leaves the list.
    tar->onDisable().Invoke(tar);
    // Emptied in place: a pass running over the list skips it and the next GetTarget drops it.
    std::vector<ISensorTarget*>& list = Targets();
    auto it = std::find(list.begin(), list.end(), tar);
    if (it != list.end()) *it = nullptr;
}

void AgentSee::Reset() { Targets().clear(); }

bool AgentSee::InView(const ISensorTarget* tar) const {
    return std::find(onViewTarget.begin(), onViewTarget.end(), tar) != onViewTarget.end();
}

void AgentSee::Update() {
    std::vector<ISensorTarget*>& list = GetTarget();
    if (list.empty()) return;
    const Pose pose = Prepare();
    // By index, since a handler may register a target and make the vector reallocate, which would
    // invalidate iterators.
    for (size_t i = 0; i < list.size(); ++i) {
        ISensorTarget* tar = list[i];
        if (!tar) continue;
        if (tar->isSenserable() && Sees(tar, pose)) {
            if (!InView(tar)) AddToTarget(tar);
        } else if (InView(tar)) {
            RemoveFromTarget(tar);
            return;
        }
    }
}

AgentSee::Pose AgentSee::Prepare() {
    const engine::Transform& eye = *transform();
    const Pose pose{eye.position(), eye.forward(), std::cos(viewAngle * 0.5f * engine::Mathf::Deg2Rad)};
    if (Has(seeType, EyeSeeType::Cone)) {
        // The corners come first because the planes are built from them. They are redone on each
        // call, as the eye may have moved or GetPlane may have replaced them.
        RefreshCornors(viewDistance);
        view.BuildPlanes(pose.position);
    }
    return pose;
}

bool AgentSee::SeeTarget(ISensorTarget* tar) { return Sees(tar, Prepare()); }

bool AgentSee::Sees(ISensorTarget* tar, const Pose& pose) {
    engine::Transform* target = tar->transform().Get();
    if (!target) return false;
    const Vector3 t = target->position();
    const Vector3 toTarget = t - pose.position;
    const float d = toTarget.magnitude();
    // With neither flag set this stays true and the ray alone decides.
    bool inside = true;
    if (Has(seeType, EyeSeeType::Distance)) inside = d <= viewDistance && WithinFlatAngle(toTarget, pose);
    if (Has(seeType, EyeSeeType::Cone)) inside = view.Inside(t) && inside;
    if (!inside) return false;
    if (engine::Physics::Raycast(pose.position, toTarget, d, layerMask)) return false;
    onSenserTarget.Invoke(tar);
    return true;
}

void AgentSee::AddToTarget(ISensorTarget* tar) {
    // Raised before the target is listed, so InView is still false inside the handler.
    onFousTarget.Invoke(tar);
    onViewTarget.push_back(tar);
    tar->onDisable().Add(Bind(this, &AgentSee::RemoveFromTarget));
}

void AgentSee::RemoveFromTarget(ISensorTarget* tar) {
    // Raised while the target is still listed, so InView is still true inside the handler.
    onLoseTarget.Invoke(tar);
    auto it = std::find(onViewTarget.begin(), onViewTarget.end(), tar);
    if (it != onViewTarget.end()) onViewTarget.erase(it);
    // Must bind the same object and method as AddToTarget did, for Remove to find the entry.
    tar->onDisable().Remove(Bind(this, &AgentSee::RemoveFromTarget));
}

void AgentSee::RefreshCornors(float distance) { view.RefreshCornors(*transform(), viewAngle, aspect, distance); }

bool AgentSee::GetPlane(const std::array<Vector3, 4>& cornor, Vector3 tar) {
    // Skips copying the array onto itself when the caller passes view.cornors.
    if (&cornor != &view.cornors) view.cornors = cornor;
    return view.Contains(transform()->position(), tar);
}

void AgentSee::DropView() {
    // Without this, a target disabled later would still call into this eye.
    for (ISensorTarget* tar : onViewTarget) tar->onDisable().Remove(Bind(this, &AgentSee::RemoveFromTarget));
    onViewTarget.clear();
}

void AgentSee::OnDisable() { DropView(); }

// After an OnDisable the view is already empty and this does nothing.
void AgentSee::OnDestroy() { DropView(); }

}  // namespace Module
