#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return nullptr; }

void Collider::OnEnable() { ShapeChanged(); }

void Collider::OnDisable() { ShapeChanged(); }

void Collider::ShapeChanged() { shapeStamp_ = ChangeStamp::Next(); }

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
