/*
 * Pins down the conventions and edge cases of the math types with small hand-checkable values. The
 * tests are independent and share no state: they cover zero-length input, handedness, Euler and
 * quaternion conversion, matrix transforms, and the edges of rectangles and boxes.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

TEST(Math, ZeroVectorCases) {
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    // A length of 1e-7 counts as zero; dividing by it would have given (1, 0).
    EXPECT_EQ(Vector2(1e-7f, 0).normalized(), Vector2::zero());
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_EQ(Vector3::Project({1, 2, 3}, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
    // The inverse divides by the squared length, which is 0 here, so identity is returned instead.
    EXPECT_EQ(Quaternion::Inverse({0, 0, 0, 0}), Quaternion::identity());
}

TEST(Math, LeftHandedYUpDegrees) {
    // Turning 90 degrees about y takes forward (z) to right (x).
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    // Pitching 90 degrees about x takes forward to down.
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
}

TEST(Math, EulerRoundTripTable) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 45, 0}, {0, 270, 15}, {89, 10, 0}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        // Compares rotations rather than angles, since several angle triples describe the same
        // rotation: 350 and -10 degrees, for instance.
        EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q) << e.x << " " << e.y << " " << e.z;
    }
    EXPECT_NEAR(Quaternion::Euler(10, 20, 30).eulerAngles().y, 20.0f, 1e-3);
}

TEST(Math, LookRotationAngleAxisSlerp) {
    const Quaternion look = Quaternion::LookRotation({1, 0, 0});
    EXPECT_EQ(look * Vector3::forward(), Vector3::right());
    // Looking straight along the up axis leaves no sideways direction from their cross product,
    // yet forward must still land on the target.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());  // up parallel
    const Quaternion a = Quaternion::identity(), b = Quaternion::AngleAxis(90, Vector3::up());
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);   // t clamped
    EXPECT_EQ(Quaternion::Slerp(a, b, -1.0f), a);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3);
    EXPECT_EQ(Quaternion::Inverse(b) * (b * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::forward(), Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(Math, MatrixTrsPointsDirectionsInverse) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scaled to (0, 0, 2), turned to (2, 0, 0), then moved by (1, 2, 3) to (3, 2, 3).
    // MultiplyVector below leaves out the move but keeps the scale.
    EXPECT_EQ(m.MultiplyPoint({0, 0, 1}), Vector3(3, 2, 3));
    EXPECT_EQ(m.MultiplyVector({0, 0, 1}), Vector3(2, 0, 0));
    EXPECT_EQ(m.inverse().MultiplyPoint(m.MultiplyPoint({4, 5, 6})), Vector3(4, 5, 6));
    Matrix4x4 singular;
    // Makes the matrix impossible to invert. The inverse then acts as identity and returns the
    // point unchanged.
    singular.m[0][0] = 0;
    EXPECT_EQ(singular.inverse().MultiplyPoint({1, 2, 3}), Vector3(1, 2, 3));
}

TEST(Math, RectAndBounds) {
    const Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({0, 0}));
    // The far corner lies outside while the near corner counts as inside.
    EXPECT_FALSE(r.Contains({10, 5}));
    EXPECT_TRUE(r.Overlaps({9, 4, 3, 3}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    // Takes a center and a full size, so it spans -1 to 1 on each axis. Unlike the Rect, it
    // contains its far corner.
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.ClosestPoint({10, 0, 0}), Vector3(3, 0, 0));
    // The other box starts at x = 3, exactly where b now ends, so touching counts as intersecting.
    EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
    EXPECT_NEAR(Vector4(1, 2, 2, 0).magnitude(), 3.0f, 1e-6);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    // The short way round: 10 - 350 is -340, and a full turn more gives 20.
    EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20.0f, 1e-4);
}

}  // namespace
}  // namespace engine
