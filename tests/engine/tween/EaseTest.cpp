/*
 * Checks the easing curves at both ends, beyond them and at a few points in between.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

TEST(Ease, EveryKindStartsAtZeroAndEndsAtOneExactly) {
    // Walks the enum by number, so InOutBounce has to remain its last value; a kind added after it
    // would go unchecked.
    for (int k = 0; k <= static_cast<int>(Ease::InOutBounce); ++k) {
        const Ease e = static_cast<Ease>(k);
        // Exact equality, with no tolerance: a finished tween must land on its end value.
        EXPECT_EQ(EvaluateEase(e, 0.0f), 0.0f) << k;
        EXPECT_EQ(EvaluateEase(e, 1.0f), 1.0f) << k;
        EXPECT_EQ(EvaluateEase(e, -0.5f), 0.0f) << k;  // clamped
        EXPECT_EQ(EvaluateEase(e, 1.5f), 1.0f) << k;
    }
}

TEST(Ease, ValuesInBetween) {
    struct Case {
        Ease ease;
        float t, expected;
    } const cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

}  // namespace
}  // namespace engine
