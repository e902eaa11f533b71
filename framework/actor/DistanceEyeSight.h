#pragma once
// DistanceEyeSight: AgentSee's flat-angle and distance test from a transform as a sight shape.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/actor/IEyeSight.h"

namespace Module {

class DistanceEyeSight : public IEyeSight {
public:
    DistanceEyeSight(engine::Transform* center, float distance, float angle) : transform(center), distance(distance), viewAngle(angle) {}

    engine::Ref<engine::Transform> transform;
    float distance;
    // The full flat opening, degrees.
    float viewAngle;

    // The transform's position (zero once it is gone).
    engine::Vector3 center() const override;
    // Within `distance`, and the flat direction within viewAngle / 2 of the forward axis.
    bool ContainPoint(engine::Vector3 point) override;
};

}  // namespace Module
