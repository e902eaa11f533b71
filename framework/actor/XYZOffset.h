#pragma once
// An offset of three curves, one per axis of the track's frame, each evaluated at the share of
// the repetition.
#include <utility>

#include "engine/math/AnimationCurve.h"
#include "framework/actor/ITrackOffset.h"

namespace Module {

struct XYZOffset : ITrackOffset {
    engine::AnimationCurve xOffset;
    engine::AnimationCurve yOffset;
    engine::AnimationCurve zOffset;

    XYZOffset() = default;
    XYZOffset(engine::AnimationCurve x, engine::AnimationCurve y, engine::AnimationCurve z)
        : xOffset(std::move(x)), yOffset(std::move(y)), zOffset(std::move(z)) {}

    // No offset: each axis one straight curve from (0, 0) to (time, 0).
    static XYZOffset GetDefaultOffset(float time) {
        return XYZOffset(engine::AnimationCurve::Linear(0, 0, time, 0), engine::AnimationCurve::Linear(0, 0, time, 0),
                         engine::AnimationCurve::Linear(0, 0, time, 0));
    }

    // (x, y, z) evaluated at `percent`.
    engine::Vector3 GetTrackOffset(float percent) const override {
        return {xOffset.Evaluate(percent), yOffset.Evaluate(percent), zOffset.Evaluate(percent)};
    }
};

}  // namespace Module
