#pragma once
// A 2D segment (ends with z = 0) and its intersection test, with the sides of a rectangle.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Module {

enum class Direction2D : int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };

struct Line {
    engine::Vector3 from;
    engine::Vector3 to;

    Line() = default;
    Line(engine::Vector2 from_, engine::Vector2 to_) : from(from_.x, from_.y, 0.0f), to(to_.x, to_.y, 0.0f) {}

    // (to - from) normalised, as a 2D vector.
    engine::Vector2 direction() const;

    // True when the segments cross at one point strictly inside both (touching ends, parallel
    // and collinear segments do not count); `intersectPos` is that point, else zero.
    static bool IsForcus(const Line& line1, const Line& line2, engine::Vector2& intersectPos);
};

}  // namespace Module
