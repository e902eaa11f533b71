/*
 * Turns a repetition's fraction into a point on a circle: percent 0.25 with radius 2 gives (0, 0,
 * 2) before convertQua.
 */
#include "framework/actor/CircleOffset.h"

#include <cmath>

namespace Module {

CircleOffset::CircleOffset(float radius_, engine::Vector3 axi)
    : radius(radius_), convertQua(engine::Quaternion::Euler(axi.normalized() * 90.0f)) {}

engine::Vector3 CircleOffset::GetTrackOffset(float percent) const {
    const float a = percent * 6.2831855f;
    return convertQua * (engine::Vector3(std::cos(a), 0.0f, std::sin(a)) * radius);
}

}  // namespace Module
