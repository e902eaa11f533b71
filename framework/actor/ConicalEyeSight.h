#pragma once
// ConicalEyeSight: the view pyramid of a transform (AgentSee's cone test) as a sight shape.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/actor/IEyeSight.h"
#include "framework/actor/ViewPyramid.h"

namespace Module {

class ConicalEyeSight : public IEyeSight {
public:
    ConicalEyeSight(engine::Transform* transform, float viewDistance, float viewAngle, float aspect)
        : transform(transform), viewDistance(viewDistance), viewAngle(viewAngle), aspect(aspect) {}

    engine::Ref<engine::Transform> transform;
    float viewDistance;
    // The full vertical opening, degrees.
    float viewAngle;
    // Width over height.
    float aspect;
    // Working storage, built once.
    ViewPyramid view;

    // The transform's position (zero once it is gone).
    engine::Vector3 center() const override;
    // Inside the pyramid (no far face) of the transform.
    bool ContainPoint(engine::Vector3 point) override;
};

}  // namespace Module
