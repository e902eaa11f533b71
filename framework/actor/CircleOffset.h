#pragma once
// A circle offset: one full turn of `radius` per repetition, in the plane turned by `convertQua`
// (the xz plane of the track's frame when unturned).
#include "engine/math/Quaternion.h"
#include "framework/actor/ITrackOffset.h"

namespace Module {

struct CircleOffset : ITrackOffset {
    float radius = 0;
    engine::Quaternion convertQua = engine::Quaternion::identity();

    CircleOffset() = default;
    // The plane turned by the Euler angles of the normalised `axi` times 90 degrees (a zero axis:
    // not turned).
    CircleOffset(float radius_, engine::Vector3 axi);

    // convertQua applied to (cos a, 0, sin a) x radius, a = percent x 2 pi.
    engine::Vector3 GetTrackOffset(float percent) const override;
};

}  // namespace Module
