#pragma once
// Spherical: a ball as a sight shape.
#include "framework/actor/IEyeSight.h"

namespace Module {

class Spherical : public IEyeSight {
public:
    Spherical(engine::Vector3 center, float radius) : radius(radius), center_(center) {}

    float radius;

    engine::Vector3 center() const override { return center_; }
    void SetCenter(engine::Vector3 center) { center_ = center; }
    // At most `radius` from the centre.
    bool ContainPoint(engine::Vector3 point) override;
    // The include sights, then the ball itself.
    void OnDrawGizmos(engine::Color color) override;

private:
    engine::Vector3 center_;
};

}  // namespace Module
