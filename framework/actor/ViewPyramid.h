#pragma once
// The view pyramid of an eye: four planes through the apex, built from four far corners, with no
// far face. Kept by value in each eye and rewritten in place for every test.
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Module {

struct ViewPyramid {
    // A plane: points p with Dot(normal, p) + distance > 0 are on its inner side.
    struct Plane {
        engine::Vector3 normal;
        float distance = 0;
    };

    std::array<Plane, 4> planes;
    std::array<engine::Vector3, 4> cornors;

    // The far corners at `distance` along the transform's forward axis: the vertical opening is
    // `viewAngle` degrees, the width `aspect` times the height (top left, top right, bottom left,
    // bottom right).
    void RefreshCornors(const engine::Transform& eye, float viewAngle, float aspect, float distance);
    // Builds the four side planes through `apex` from the corners and tells whether `point` lies
    // strictly inside all four.
    bool Contains(engine::Vector3 apex, engine::Vector3 point);
    // Builds the four side planes through `apex` from the corners.
    void BuildPlanes(engine::Vector3 apex);
    // Whether `point` lies strictly inside the four planes built last.
    bool Inside(engine::Vector3 point) const;
};

}  // namespace Module
