#pragma once
// Transform: the pose of a scene object and its place in the hierarchy (parent, ordered
// children). Left-handed, y up, z forward; angles in degrees.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ChangeStamp.h"
#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform final : public Component {
public:
    Transform() = default;

    // Hierarchy.
    Transform* parent() const;
    // Re-parents (null: becomes a root of its scene). With worldPositionStays the world pose is
    // kept, otherwise the local pose. A parent inside its own subtree is refused (logged).
    // Activation hooks run when activeInHierarchy changes.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int32_t childCount() const;
    // The child at index, or null when out of range.
    Transform* GetChild(int32_t index) const;
    // Index among its siblings (roots: among the roots of its scene).
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // Finds a descendant by a relative path of names ("Panel/Button"), inactive ones included.
    Transform* Find(std::string_view path) const;
    // "Root/Child/Leaf": the names from the root down to this object.
    std::string GetPath() const;

    // Pose.
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.normalized();
        Touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Touch();
    }

    Vector3 position() const { return Pose().position; }
    void SetPosition(Vector3 p);
    Quaternion rotation() const { return Pose().rotation; }
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // The product of the scales up the hierarchy (exact without rotated, skewed parents).
    Vector3 lossyScale() const { return Pose().scale; }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Turns so that forward points at the target.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
    void Translate(Vector3 delta) { SetLocalPosition(localPosition_ + delta); }
    void Rotate(Vector3 eulerDegrees) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

    Matrix4x4 localToWorldMatrix() const { return Pose().matrix; }
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }

    // The stamp (ChangeStamp) of this transform's last local pose or parent change; the world
    // pose changed when the highest stamp up the parent chain did.
    uint64_t changeStamp() const { return changeStamp_; }

    // Set by a pose or parent change on the changed transform and on every parent up to the
    // first one already set; cleared by whoever caches something about the subtree (the UI hit
    // test's rectangles), which then reads it again.
    bool subtreeDirty() const { return subtreeDirty_; }
    void ClearSubtreeDirty() const { subtreeDirty_ = false; }
    void MarkSubtreeDirty();

    // Forgets the cached world pose of this transform and of its whole subtree (their parent
    // chain changed without a pose setter: the world re-parents on create and destroy).
    void InvalidateWorldPose();

private:
    // The world pose as the parent chain gives it, kept until this transform's local pose or
    // parent, or any ancestor's, changes. A stale pose implies a stale pose on every descendant,
    // so invalidation stops at the first transform already stale and a read recomputes only up
    // to the first ancestor still fresh.
    struct WorldPose {
        Matrix4x4 matrix;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    const WorldPose& Pose() const {
        if (worldStale_) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    void Touch() {
        changeStamp_ = ChangeStamp::Next();
        InvalidateWorldPose();
        MarkSubtreeDirty();
    }
    std::vector<SceneObject*>& Siblings() const;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    uint64_t changeStamp_ = 0;
    mutable bool subtreeDirty_ = true;
    mutable bool worldStale_ = true;
    mutable WorldPose world_;
};

}  // namespace engine
