/*
 * Computes a segment's direction and the crossing point of two segments. IsForcus rejects in
 * steps, first lines that are not coplanar or are parallel, then boxes that lie apart, then ends
 * on the same side, and works out the point only when all of these have passed.
 */
#include "framework/core/Line.h"

#include <algorithm>
#include <cmath>

namespace Module {

using engine::Vector2;
using engine::Vector3;

Vector2 Line::direction() const {
    const Vector3 d = (to - from).normalized();
    return {d.x, d.y};
}

bool Line::IsForcus(const Line& line1, const Line& line2, Vector2& intersectPos) {
    intersectPos = Vector2::zero();
    const Vector3 p1 = line1.from, p2 = line1.to, q1 = line2.from, q2 = line2.to;
    const Vector3 d1 = p2 - p1, d2 = q2 - q1, w = p1 - q1;
    if (std::fabs(Vector3::Dot(Vector3::Cross(w, d2), d1)) > 0.000001f) return false;  // not coplanar
    if (Vector3::Cross(d1, d2).sqrMagnitude() <= 0.000001f) return false;             // parallel
    auto apart = [](float a1, float a2, float b1, float b2) {
        return std::min(a1, a2) > std::max(b1, b2) || std::min(b1, b2) > std::max(a1, a2);
    };
    if (apart(p1.x, p2.x, q1.x, q2.x) || apart(p1.y, p2.y, q1.y, q2.y) || apart(p1.z, p2.z, q1.z, q2.z)) return false;
    // Positive only when q1 and q2 lie on opposite sides of line1; an end that touches the line
    // gives 0 and is refused.
    if (Vector3::Dot(Vector3::Cross(q1 - p1, d1), Vector3::Cross(d1, q2 - p1)) <= 0.0f) return false;
    if (Vector3::Dot(Vector3::Cross(p1 - q1, d2), Vector3::Cross(d2, p2 - q1)) <= 0.0f) return false;
    const Vector3 c = Vector3::Cross(d2, d1);
    // For (0,0)-(2,2) against (0,2)-(2,0), t = 4 * 8 / 64 = 0.5 and hit is (1,1). The parallel
    // test above keeps the divisor from being zero.
    const float t = Vector3::Dot(Vector3::Cross(w, d2), c) / c.sqrMagnitude();
    const Vector3 hit = p1 + d1 * t;
    intersectPos = {hit.x, hit.y};
    return true;
}

}  // namespace Module
