#pragma once
// CapsuleCollider: a capsule along the local X, Y or Z axis (`direction` 0, 1, 2), `height` end
// to end (caps included), `radius`, around `center`. The scale along the axis scales the height,
// the larger of the other two the radius.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int32_t direction() const { return direction_; }
    // 0 X, 1 Y, 2 Z; other values are logged and ignored.
    void SetDirection(int32_t axis);
    ColliderGeometry geometry() const override;

    // The capsule geometry for a frame already placed: sizes scaled by `scale` along the axis.
    static void Fill(ColliderGeometry& g, float radius, float height, int32_t axis, Vector3 scale);

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int32_t direction_ = 1;
};

}  // namespace engine
