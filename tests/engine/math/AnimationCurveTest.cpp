#include <gtest/gtest.h>

#include <limits>

#include "engine/math/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurve, ValuesAtKeysAndOutsideTheRange) {
    const AnimationCurve c({Keyframe(1, 5, 0, 2), Keyframe(0, 1, 0, 0), Keyframe(2, -1, 3, 0)});  // sorted by time
    ASSERT_EQ(c.length(), 3);
    EXPECT_EQ(c.keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0), 1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 5.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(2), -1.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(-3), 1.0f);  // clamped to the first key
    EXPECT_FLOAT_EQ(c.Evaluate(7), -1.0f);  // and to the last
}

TEST(AnimationCurve, HermiteBetweenKeys) {
    // Flat tangents: the S curve, 0.5 at the middle, symmetric about it.
    const AnimationCurve s = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(s.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(s.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    EXPECT_FLOAT_EQ(s.Evaluate(0.75f), 1.0f - 0.15625f);
    // Tangents equal to the slope make a straight line, also over a span other than 1.
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    // Tangents scale with the segment length: out 1, in 1 over [0, 2] from 0 to 0 gives
    // h10 * 2 + h11 * 2 at s = 0.5: (0.125 - 0.125) * 2 = 0; at s = 0.25: 2 * (0.140625 - 0.046875).
    const AnimationCurve bump({Keyframe(0, 0, 0, 1), Keyframe(2, 0, 1, 0)});
    EXPECT_NEAR(bump.Evaluate(1.0f), 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 2.0f * (0.140625f - 0.046875f));
}

TEST(AnimationCurve, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(0.5f, 7)}).Evaluate(0.0f), 7.0f);
    EXPECT_EQ(AnimationCurve({Keyframe(0.5f, 7)}).Evaluate(9.0f), 7.0f);
    // An infinite tangent is a step: the left value holds until the right key.
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({Keyframe(0, 1, 0, inf), Keyframe(1, 3, 0, 0)});
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 3.0f);
}

}  // namespace
}  // namespace engine
