// Debug sectors and circles, the camera view's gizmo lines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/DebugDraw.h"
#include "engine/core/Gizmos.h"
#include "engine/core/World.h"
#include "framework/core/Tools.h"
#include "framework/ui/DrawTools.h"

namespace Module {
namespace {

using engine::DebugDraw;
using engine::Quaternion;
using engine::Vector3;

// Calls the drawing helpers and compares the line segments they record, in order, with points
// worked out from the angle and radius. Sectors and circles record into DebugDraw, the camera view
// into Gizmos. Both lists are static, so they are cleared before and after each test; a test that
// draws twice and counts again clears in between.
class DrawToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DebugDraw::Clear();
        engine::Gizmos::Clear();
    }
    void TearDown() override { SetUp(); }
};

// The angle runs from +x towards +y, so 90 degrees at radius 2 gives (0, 2, 0). The rotation is
// applied afterwards: a 90 degree turn about y carries (2, 0, 0) to (0, 0, -2).
TEST_F(DrawToolsTest, CirclePointsLieInTheTurnedPlane) {
    EXPECT_EQ(DrawTools::GetCirclePos(0, Quaternion::identity(), 2), (Vector3{2, 0, 0}));
    EXPECT_EQ(DrawTools::GetCirclePos(90, Quaternion::identity(), 2), (Vector3{0, 2, 0}));
    EXPECT_EQ(DrawTools::GetCirclePos(-90, Quaternion::identity(), 1), (Vector3{0, -1, 0}));
    EXPECT_EQ(DrawTools::GetCirclePos(0, Quaternion::Euler(0, 90, 0), 2), (Vector3{0, 0, -2}));
}

TEST_F(DrawToolsTest, SectorsOnlyBetweenZeroAnd360Degrees) {
    const Vector3 c{1, 1, 0};
    // Both limits are excluded: exactly 0 and exactly 360 draw nothing, just like values outside
    // the range.
    for (float maxDig : {0.0f, 360.0f, -30.0f, 400.0f}) {
        DrawTools::DrawSector(c, Quaternion::identity(), 2, maxDig, engine::Color::red());
        DrawTools::DrawCircle(c, Quaternion::identity(), 2, maxDig, engine::Color::red());
    }
    EXPECT_TRUE(DebugDraw::lines().empty());
    DrawTools::DrawSector(c, Quaternion::identity(), 2, 90, engine::Color::red());
    const auto& lines = DebugDraw::lines();
    ASSERT_EQ(lines.size(), 20u);  // two radii and 18 chords of 5 degrees
    EXPECT_EQ(lines.front().start, c);
    EXPECT_EQ(lines.front().end, c + DrawTools::GetCirclePos(-45, Quaternion::identity(), 2));
    EXPECT_EQ(lines[1].start, lines.front().end);
    EXPECT_EQ(lines[18].end, c + DrawTools::GetCirclePos(45, Quaternion::identity(), 2));
    EXPECT_EQ(lines.back().start, lines[18].end);
    EXPECT_EQ(lines.back().end, c);
    EXPECT_EQ(lines.back().color, engine::Color::red());
    for (size_t i = 2; i < 19; ++i) EXPECT_EQ(lines[i].start, lines[i - 1].end);
    DebugDraw::Clear();
    DrawTools::DrawCircle(c, Quaternion::identity(), 2, 90, engine::Color::red());
    // The arc alone, without the two radii.
    EXPECT_EQ(DebugDraw::lines().size(), 18u);
}

TEST_F(DrawToolsTest, AFullCircleIsClosed) {
    DrawTools::DrawCircle(Vector3{}, Quaternion::identity(), 3, engine::Color::green());
    const auto& lines = DebugDraw::lines();
    // The overload without an angle goes all the way round: 360 / 5 = 72 chords.
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines.front().start, (Vector3{3, 0, 0}));
    EXPECT_EQ(lines.back().end, lines.front().start);
    for (const auto& line : lines) EXPECT_NEAR(line.end.magnitude(), 3.0f, 1e-5f);
}

TEST_F(DrawToolsTest, CameraViewGizmos) {
    engine::World world;
    engine::Transform* eye = world.CreateObject("Eye")->transform();
    eye->SetPosition({0, 1, 0});
    const auto corners = DrawTools::GetCorners(*eye, 60, 16.0f / 9.0f, 10);
    EXPECT_EQ(corners, Tools::GetCorners(*eye, 60, 16.0f / 9.0f, 10));
    DrawTools::DrawCameraView(*eye, 60, 16.0f / 9.0f, 10);
    const auto& lines = engine::Gizmos::lines();
    ASSERT_EQ(lines.size(), 8u);
    const std::pair<int, int> far[] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].start, corners[static_cast<size_t>(far[i].first)]);
        EXPECT_EQ(lines[i].end, corners[static_cast<size_t>(far[i].second)]);
        EXPECT_EQ(lines[4 + i].start, eye->position());
        EXPECT_EQ(lines[4 + i].end, corners[i]);
    }
    EXPECT_TRUE(DebugDraw::lines().empty());
    DrawTools::DrawBounds(engine::Bounds{}, Quaternion::identity(), engine::Color::white());
    DrawTools::DrawText(Vector3{}, "label", 12);
    // Still the eight lines of the camera view: DrawBounds and DrawText add none.
    EXPECT_EQ(engine::Gizmos::lines().size(), 8u);
}

}  // namespace
}  // namespace Module
