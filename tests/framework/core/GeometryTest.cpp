/*
 * Checks the geometry helpers against small cases that can be worked out by hand: segments,
 * rectangle edges, screen scale, curves, boxes, matrices and directions from a player. The tests
 * share no state, and only the last one builds a world, because it needs a live transform. Results
 * that go through division or trigonometry are mostly compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/Line.h"
#include "framework/core/Tools.h"

namespace Module {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

TEST(LineTest, IsForcus) {
    struct Case {
        Vector2 a0, a1, b0, b1;
        bool hit;
        Vector2 at;
    };
    // Only a crossing inside both segments counts. In the last row the carrying lines meet at
    // (1.5, 1.5), beyond the end of either segment, so there is no hit.
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {{0, 0}, {4, 0}, {1, -1}, {1, 3}, true, {1, 0}},
        {{0, 0}, {2, 2}, {2, 2}, {3, 0}, false, {0, 0}},   // touching at an end
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {0, 0}},   // collinear overlap
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {0, 0}},   // parallel
        {{0, 0}, {1, 1}, {3, 0}, {2, 1}, false, {0, 0}},   // apart
    };
    for (const Case& c : cases) {
        // Starts at a value no row expects, so the rows without a hit prove that the point is
        // overwritten with zero.
        Vector2 at{9, 9};
        EXPECT_EQ(Line::IsForcus(Line(c.a0, c.a1), Line(c.b0, c.b1), at), c.hit);
        EXPECT_NEAR(at.x, c.at.x, 1e-5f);
        EXPECT_NEAR(at.y, c.at.y, 1e-5f);
    }
}

TEST(GeometryTest, RectangleEdgesAndIntersection) {
    const engine::Rect rect(0, 0, 4, 2);
    struct Case {
        Direction2D dir;
        Vector3 from, to;
    };
    // The rectangle spans x 0 to 4 and y 0 to 2, with Up at the larger y. Edges run from the
    // smaller to the larger coordinate, and a direction outside the enum yields a line of zero
    // length.
    const Case cases[] = {
        {Direction2D::Up, {0, 2, 0}, {4, 2, 0}},
        {Direction2D::Right, {4, 0, 0}, {4, 2, 0}},
        {Direction2D::Down, {0, 0, 0}, {4, 0, 0}},
        {Direction2D::Left, {0, 0, 0}, {0, 2, 0}},
        {static_cast<Direction2D>(7), {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Line edge = ExtendUtil::GetBounds(rect, c.dir);
        EXPECT_EQ(edge.from, c.from);
        EXPECT_EQ(edge.to, c.to);
    }
    Vector2 at;
    // The segment leaves through x = 4 at (4, 1). The one tested last stops at x = 3, still
    // inside, and so misses the edge.
    EXPECT_TRUE(ExtendUtil::Intersect(rect, {2, 1}, {6, 1}, Direction2D::Right, at));
    EXPECT_NEAR(at.x, 4, 1e-5f);
    EXPECT_NEAR(at.y, 1, 1e-5f);
    EXPECT_FALSE(ExtendUtil::Intersect(rect, {2, 1}, {3, 1}, Direction2D::Right, at));
}

TEST(GeometryTest, ScreenScale) {
    struct Case {
        int32_t w, h;
        float s;
    };
    // At height 1080 the scale is 1920 / width: 1920 / 2340 = 0.8205 and 1920 / 2400 = 0.8. The
    // 4:3 screen, narrower than 16:9, stays at 1.
    const Case cases[] = {{1920, 1080, 1.0f}, {2340, 1080, 0.8205128f}, {2400, 1080, 0.8f}, {1024, 768, 1.0f}};
    for (const Case& c : cases) EXPECT_NEAR(Tools::GetScreenScale(c.w, c.h).x, c.s, 1e-5f) << c.w;
}

TEST(GeometryTest, BezierPath) {
    // Four steps give five points, both ends included. At the middle, t = 0.5, the weights 0.25,
    // 0.5 and 0.25 give (1, 1, 0).
    const auto path = Tools::GetBezierPath({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 4);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path[0], Vector3(0, 0, 0));
    EXPECT_EQ(path[2], Vector3(1, 1, 0));
    EXPECT_EQ(path[4], Vector3(2, 0, 0));
    // With zero steps only the end point is returned.
    EXPECT_EQ(Tools::GetBezierPath({0, 0, 0}, {1, 1, 1}, {5, 5, 5}, 0), (std::vector<Vector3>{{5, 5, 5}}));
}

TEST(GeometryTest, BoxesAndPlanes) {
    const engine::Bounds box({0, 0, 0}, {2, 2, 2});
    // The box reaches 1 from its centre. Turned by 45 degrees, the point lies at about 0.85 on two
    // of the box's own axes and is inside; unturned, 1.2 is outside.
    EXPECT_TRUE(ExtendUtil::ContainPoint(box, {1.2f, 0, 0}, Quaternion::Euler(0, 45, 0)));
    EXPECT_FALSE(ExtendUtil::ContainPoint(box, {1.2f, 0, 0}, Quaternion::identity()));
    EXPECT_TRUE(ExtendUtil::ContainPoint(box, {1, 1, 1}, Quaternion::identity()));  // faces inside
    // The direction has length 3, so the hit on the plane y = 1 must not depend on a unit vector.
    EXPECT_EQ(Tools::GetIntersectWithLineAndPlane({1, 5, 2}, {0, -3, 0}, {0, 1, 0}, {0, 1, 0}), Vector3(1, 1, 2));
    // The height difference of 14 is ignored: 3 and 4 on the ground give 5.
    EXPECT_FLOAT_EQ(ExtendUtil::HorizonDistance({0, 10, 0}, {3, -4, 4}), 5.0f);
    EXPECT_EQ(ExtendUtil::ClampVector(Vector3(5, -5, 0.5f), {0, 0, 0}, {1, 1, 1}), Vector3(1, 0, 0.5f));
    EXPECT_EQ(ExtendUtil::Clamps(Vector2(5, -5), {0, 0}, {1, 1}), Vector2(1, 0));
    EXPECT_FLOAT_EQ(ExtendUtil::Angle(Vector3(1, 0, 0), Vector3(0, 1, 0)), 90.0f);
    EXPECT_FLOAT_EQ(ExtendUtil::Angle(Vector3(1, 0, 0)), 0.0f);
}

TEST(GeometryTest, MatrixParts) {
    // A quarter turn moves the x and z axes off the matrix diagonal, so the scale cannot be read
    // from the diagonal alone.
    const auto m = engine::Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    EXPECT_EQ(ExtendUtil::GetPostion(m), Vector3(1, 2, 3));
    EXPECT_EQ(ExtendUtil::GetScale(m), Vector3(2, 2, 2));
    const auto r = engine::Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler(0, 90, 0), {1, 1, 1});
    const Quaternion q = ExtendUtil::GetRotation(r);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(q, Quaternion::Euler(0, 90, 0))), 1.0f, 1e-5f);
}

TEST(GeometryTest, ForwardOfThePlayer) {
    engine::World world;
    engine::Transform* player = world.CreateObject("Player")->transform();
    // A new object sits at the origin facing +z, so the sign of z decides; the height of 5 plays
    // no part.
    EXPECT_TRUE(ExtendUtil::IsForward2Target(player, {0, 5, 3}));
    EXPECT_FALSE(ExtendUtil::IsForward2Target(player, {0, 5, -3}));
    EXPECT_FLOAT_EQ(ExtendUtil::DistanceToTarget(player, {3, 7, 4}), 5.0f);
    // With a 90 degree angle, aspect 2 and distance 1, half the height is tan(45) = 1 and half the
    // width is 2. Corner 0 is the upper left and corner 3 the lower right.
    const auto corners = Tools::GetCorners(*player, 90.0f, 2.0f, 1.0f);
    EXPECT_NEAR(corners[0].x, -2.0f, 1e-5f);
    EXPECT_NEAR(corners[0].y, 1.0f, 1e-5f);
    EXPECT_NEAR(corners[3].x, 2.0f, 1e-5f);
    EXPECT_NEAR(corners[3].y, -1.0f, 1e-5f);
    EXPECT_NEAR(corners[3].z, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace Module
