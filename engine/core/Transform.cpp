/*
 * Keeps the scene tree and the cached world poses in step. The links live in the SceneObjects,
 * while each Transform stores a local pose and derives its world pose from the parent chain on
 * demand. Pose setters write local values and then call Touch, which stamps the change, makes the
 * cached poses below stale and marks the parents above dirty. SetParent does the same and also
 * settles scene, active flags and activation hooks.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Returns the live list, so callers reorder it in place. A root needs scene_ to be set.
std::vector<SceneObject*>& Transform::Siblings() const {
    SceneObject* o = gameObject();
    return o->parent_ ? o->parent_->children_ : o->scene_->roots_;
}

namespace {
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
}  // namespace

Transform* Transform::parent() const {
    SceneObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

// The walk starts even when this transform is already set, and ends at the first parent that is. A
// parent whose flag was cleared while one below it stayed set is therefore not reached through
// that lower one.
void Transform::MarkSubtreeDirty() {
    subtreeDirty_ = true;
    for (Transform* p = parent(); p && !p->subtreeDirty_; p = p->parent()) p->subtreeDirty_ = true;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject* o = gameObject();
    SceneObject* np = newParent ? newParent->gameObject() : nullptr;
    if (np == o->parent_) return;
    // A cycle would make every walk up the parent chain endless.
    if (np && (np == o || newParent->IsChildOf(this))) {
        Log::Error("'" + o->name() + "' cannot become a child of its own subtree");
        return;
    }
    if (np && np->destroying_) {
        Log::Error("'" + o->name() + "' cannot become a child of a destroyed object");
        return;
    }
    // Read while the old parent chain is still in place; afterwards the same calls would give a
    // different pose.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    World& world = o->world();
    world.RemoveFromSiblings(o);
    o->parent_ = np;
    // The reads above left this pose fresh. Under a stale new parent that would break the rule
    // that stale implies stale descendants, and later invalidations would stop at the parent and
    // miss this subtree.
    InvalidateWorldPose();
    if (np) {
        np->children_.push_back(o);
        world.SetSceneRecursive(o, np->scene_);
    } else {
        o->scene_->roots_.push_back(o);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = np ? newParent->lossyScale() : Vector3::one();
        // Undoes the parent's scale per axis: world scale 2 under a parent of scale 4 gives local
        // 0.5. An axis where the parent has scale 0 gets 0.
        localScale_ = {SafeDiv(worldScale.x, ps.x), SafeDiv(worldScale.y, ps.y), SafeDiv(worldScale.z, ps.z)};
    }
    // Needed even when the local pose is kept: it stamps the parent change and marks the new
    // parents dirty.
    Touch();
    const bool was = o->activeInHierarchy_;
    // A root counts as having an active parent. The hooks below come last, so they run with links,
    // scene and pose already final, and only when the flag flipped.
    world.SetHierarchyFlags(o, np ? np->activeInHierarchy_ : true);
    if (o->destroying_ || was == o->activeInHierarchy_) return;
    if (o->activeInHierarchy_) {
        world.Activate(o);
    } else {
        world.Deactivate(o);
    }
}

int32_t Transform::childCount() const { return static_cast<int32_t>(gameObject()->children().size()); }

Transform* Transform::GetChild(int32_t index) const {
    const auto& c = gameObject()->children();
    if (index < 0 || static_cast<size_t>(index) >= c.size()) return nullptr;
    return c[static_cast<size_t>(index)]->transform();
}

int32_t Transform::GetSiblingIndex() const {
    SceneObject* o = gameObject();
    const auto& s = Siblings();
    return static_cast<int32_t>(std::find(s.begin(), s.end(), o) - s.begin());
}

void Transform::SetSiblingIndex(int32_t index) {
    SceneObject* o = gameObject();
    auto& s = Siblings();
    auto it = std::find(s.begin(), s.end(), o);
    if (it == s.end()) return;
    s.erase(it);
    // Clamped against the list without this object, so index is the final position: moving A to 2
    // in A B C D gives B C A D, and 4 or more puts it last.
    const size_t at = static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(s.size())));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), o);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int32_t>(Siblings().size())); }

// True for the transform itself as well, not just for its descendants.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

// Empty parts are skipped, so "/Panel//Button" equals "Panel/Button", and a path without names
// gives null. Each part takes the first child of that name and never goes back: if a second
// "Panel" holds the "Button", the result is null.
Transform* Transform::Find(std::string_view path) const {
    const SceneObject* at = gameObject();
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (const SceneObject* child : at->children())
            if (child->name() == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at == gameObject() ? nullptr : at->transform();
}

std::string Transform::GetPath() const {
    std::string path = gameObject()->name();
    for (const SceneObject* p = gameObject()->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

void Transform::SetPosition(Vector3 pos) {
    const Transform* p = parent();
    // Under an unrotated parent at (10, 0, 0) with scale 2, world (12, 0, 0) is stored as local
    // (1, 0, 0).
    localPosition_ = p ? p->InverseTransformPoint(pos) : pos;
    Touch();
}

void Transform::SetRotation(Quaternion q) {
    const Transform* p = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    localRotation_ = p ? (Quaternion::Inverse(p->rotation()) * q).normalized() : q.normalized();
    Touch();
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    const Vector3 dir = target - position();
    // A target at almost the same point gives no direction, so the rotation stays.
    if (dir.sqrMagnitude() < Mathf::kZeroSqrLength) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::InvalidateWorldPose() {
    if (worldStale_) return;
    worldStale_ = true;
    for (SceneObject* child : gameObject()->children_) child->transform_->InvalidateWorldPose();
}

void Transform::RefreshWorld() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (const Transform* p = parent()) {
        // Refreshes stale ancestors first, so a fresh transform never sits below a stale one;
        // InvalidateWorldPose relies on this to stop early.
        const WorldPose& up = p->Pose();
        world_.matrix = up.matrix * local;
        world_.position = up.matrix.MultiplyPoint3x4(localPosition_);
        world_.rotation = (up.rotation * localRotation_).normalized();
        world_.scale = Vector3::Scale(up.scale, localScale_);
    } else {
        world_ = {local, localPosition_, localRotation_, localScale_};
    }
    worldStale_ = false;
}

}  // namespace engine
