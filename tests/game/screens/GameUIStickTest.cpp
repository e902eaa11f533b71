// The move stick's output: the cut to the knob's travel, the dead zone and the two slopes.
#include <gtest/gtest.h>

#include <cmath>

#include "game/screens/GameUI.h"

namespace Game {
namespace {

struct StickCase {
    engine::Vector2 offset;
    engine::Vector2 expected;
};

class GameUIStick : public ::testing::TestWithParam<StickCase> {};

TEST_P(GameUIStick, GivesTheOutputOfTheTable) {
    const engine::Vector2 d = GameUI::StickValue(GetParam().offset, 100.0f);
    EXPECT_FLOAT_EQ(d.x, GetParam().expected.x);
    EXPECT_FLOAT_EQ(d.y, GetParam().expected.y);
}

INSTANTIATE_TEST_SUITE_P(Offsets, GameUIStick,
                         ::testing::Values(StickCase{{50, 0}, {1.0f, 0}},        // half the travel: 2 x 0.5
                                           StickCase{{51, 0}, {1, 0}},           // beyond half: saturated
                                           StickCase{{-51, 20}, {-1, 0.4f}},     // each axis on its own
                                           StickCase{{25, -25}, {0.5f, -0.5f}},  // linear below half
                                           StickCase{{300, 0}, {1, 0}},          // cut to the radius first
                                           StickCase{{0, 0}, {0, 0}},
                                           StickCase{{3, 0}, {0, 0}},            // |d|^2 = 0.0009
                                           StickCase{{0, 3.2f}, {0, 0.064f}}));  // just past the dead zone

TEST(GameUIStickDeadZone, ItsEdgeStillGivesNothing) {
    // The largest offset (radius 1) whose squared length is at most 0.001, and the next one up.
    float y = std::sqrt(0.001f);
    while (y * y > 0.001f) y = std::nextafter(y, 0.0f);
    while (std::nextafter(y, 1.0f) * std::nextafter(y, 1.0f) <= 0.001f) y = std::nextafter(y, 1.0f);
    EXPECT_EQ(GameUI::StickValue({0, y}, 1.0f).y, 0.0f);
    EXPECT_GT(GameUI::StickValue({0, std::nextafter(y, 1.0f)}, 1.0f).y, 0.0f);
}

TEST(GameUIStickRadius, NoTravelGivesNoMovement) {
    const engine::Vector2 d = GameUI::StickValue({10, 10}, 0.0f);
    EXPECT_EQ(d.x, 0.0f);
    EXPECT_EQ(d.y, 0.0f);
}

}  // namespace
}  // namespace Game
