// The damped spring: its first step, arrival in about the smoothing time without overshoot, the
// speed limit, steps of no time, and the 2D form along each axis.
#include <gtest/gtest.h>

#include "engine/math/SmoothDamp.h"

namespace engine {
namespace {

TEST(SmoothDampTest, TheFirstStepFollowsTheSpring) {
    float velocity = 0;
    // omega 20, x 0.4: decay 1 / (1 + 0.4 + 0.0768 + 0.01504).
    const float decay = 1.0f / 1.49184f;
    // The value starts 1 below the target, and the step adds another 0.4 to that offset before the
    // decay, so the result is 1 - 1.4 / 1.49184, about 0.062. The velocity is 8 / 1.49184, about
    // 5.36.
    EXPECT_NEAR(SmoothDamp(0.0f, 1.0f, velocity, 0.1f, 0.02f), 1.0f - 1.4f * decay, 1e-5f);
    EXPECT_NEAR(velocity, 8.0f * decay, 1e-4f);
}

TEST(SmoothDampTest, ItArrivesWithoutOvershootAndComesToRest) {
    float value = 0, velocity = 0, last = 0;
    for (int i = 0; i < 25; ++i) {  // half a second in steps of 0.02
        value = SmoothDamp(value, 1.0f, velocity, 0.1f, 0.02f);
        // Each value is held against the one before, so a swing back fails here and a swing past
        // the target fails on the next line.
        EXPECT_GE(value, last);
        EXPECT_LE(value, 1.0f);
        last = value;
    }
    EXPECT_NEAR(value, 1.0f, 0.01f);
    // Two more seconds, twenty smoothing times, so the tolerance can be far tighter than after the
    // first half second.
    for (int i = 0; i < 100; ++i) value = SmoothDamp(value, 1.0f, velocity, 0.1f, 0.02f);
    EXPECT_NEAR(value, 1.0f, 1e-5f);
    EXPECT_NEAR(velocity, 0.0f, 1e-3f);
}

TEST(SmoothDampTest, TheSpeedLimitHoldsItBack) {
    float velocity = 0, value = 0;
    for (int i = 0; i < 10; ++i) value = SmoothDamp(value, 100.0f, velocity, 0.1f, 0.02f, 5.0f);
    // Ten steps of 0.02 at no more than 5 per second cover at most 1 unit, though the target is
    // 100 away. The lower bound shows that the limit slows the value without stalling it.
    EXPECT_LE(value, 5.0f * 0.2f + 1e-4f);
    EXPECT_GT(value, 0.5f);
}

TEST(SmoothDampTest, AStepOfNoTimeChangesNothing) {
    float velocity = 3;
    // An exact comparison also fails on NaN, which a division by the zero step could produce.
    EXPECT_EQ(SmoothDamp(0.5f, 1.0f, velocity, 0.1f, 0.0f), 0.5f);
    EXPECT_EQ(velocity, 3.0f);
    Vector2 v2{1, 2};
    const Vector2 at = SmoothDamp(Vector2{1, 1}, Vector2{1, 1}, v2, 0.1f, 0.0f);
    EXPECT_EQ(at.x, 1.0f);
    EXPECT_EQ(v2.y, 2.0f);
}

TEST(SmoothDampTest, The2DFormMatchesTheScalarAlongAnAxis) {
    float velocity = 0, value = 0;
    Vector2 velocity2 = Vector2::zero(), value2 = Vector2::zero();
    for (int i = 0; i < 5; ++i) {
        value = SmoothDamp(value, 1.0f, velocity, 0.1f, 0.05f);
        value2 = SmoothDamp(value2, Vector2{0, 1}, velocity2, 0.1f, 0.05f);
        EXPECT_NEAR(value2.y, value, 1e-6f);
        // The x axis has neither distance nor velocity, so it must stay exactly zero while y
        // moves.
        EXPECT_EQ(value2.x, 0.0f);
    }
    for (int i = 0; i < 100; ++i) value2 = SmoothDamp(value2, Vector2{0, 1}, velocity2, 0.1f, 0.05f);
    EXPECT_NEAR(value2.y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
