#pragma once
// BoxCollider: a box of `size` around `center`, both in the object's local frame.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    // Any time, also while the collider is in the scene.
    void SetSize(Vector3 size);
    ColliderGeometry geometry() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
