/*
 * Keeps a collider registered with its world's physics scene between OnEnable and OnDisable, and
 * stamps changes to its shape parameters.
 */
#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again must not raise the stamp, as the shape is unchanged.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponent<Rigidbody>(); }

void Collider::OnEnable() { world().physics().Add(this); }

void Collider::OnDisable() { world().physics().Remove(this); }

void Collider::ShapeChanged() { shapeStamp_ = ChangeStamp::Next(); }

// Fills only the owner, shape kind and pose; sizes and bounds are left for the caller, which must
// apply the scale to them itself.
ColliderGeometry Collider::Frame(ColliderShape shape, Vector3 center) const {
    ColliderGeometry g;
    g.collider = this;
    g.shape = shape;
    const Transform* t = transform();
    g.position = t->TransformPoint(center);
    g.rotation = t->rotation();
    return g;
}

}  // namespace engine
