#pragma once
// SphereCollider: a sphere of `radius` around `center`; the largest axis of the lossy scale
// scales the radius.
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    ColliderGeometry geometry() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
