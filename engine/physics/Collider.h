#pragma once
// Collider: the base of the shapes that rays, triggers, bodies and the character mover meet.
// Only enabled colliders on objects active in the hierarchy are in their world's physics scene;
// the shape sits on its object's layer and follows its transform (lossy scale included).
//
// A trigger is hit by rays (unless the query says otherwise) and reports enter and exit to the
// trigger handlers (ITriggerHandler) on both objects, but nothing collides with it.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/physics/ColliderGeometry.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderProxy;
struct SceneState;
}  // namespace detail

class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The world-space box around the shape.
    Bounds bounds() const { return geometry().bounds; }
    // The shape in world space, at the transform's current pose.
    virtual ColliderGeometry geometry() const = 0;
    // The Rigidbody on this collider's object, or null.
    Rigidbody* attachedRigidbody() const;
    // Raised by every change of the shape's own parameters (size, radius, mesh, trigger flag).
    uint64_t shapeStamp() const { return shapeStamp_; }
    // geometry() without the mesh triangles: what the physics scene re-reads at a pose change.
    virtual ColliderGeometry ShapeFrame() const { return geometry(); }

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Call after changing a shape parameter.
    void ShapeChanged();
    // The common part of geometry(): the frame at `center` (local), with the object's rotation.
    ColliderGeometry Frame(ColliderShape shape, Vector3 center) const;

private:
    friend class PhysicsScene;
    friend struct detail::SceneState;
    detail::ColliderProxy* proxy_ = nullptr;  // owned by the scene while registered
    uint64_t shapeStamp_ = 0;
    bool isTrigger_ = false;
};

}  // namespace engine
