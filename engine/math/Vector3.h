/*
 * Value-type 3D arithmetic and the geometric helpers the rotation and matrix code builds on.
 * Operations that divide by a length first test for near-zero input and then return a fixed result
 * instead of NaN; the plain / operator does not. Angles come out in degrees, and equality has a
 * tolerance of 1e-5 on the length of the difference.
 */
#pragma once
// 3D vector; left-handed, y up, z forward.
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The unit vector; the zero vector for (near-)zero vectors.
    Vector3 normalized() const {
        const float sq = sqrMagnitude();
        if (sq < Mathf::kZeroSqrLength) return zero();
        const float m = std::sqrt(sq);
        return {x / m, y / m, z / m};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the arguments flips the sign. Cross(right(), up()) is forward(), and
    // Quaternion::LookRotation depends on this order for its axes.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works per component, so the result may equal neither input; fmin and fmax pass over a NaN
    // when the other value is a number.
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
    // Unsigned angle in degrees; 0 when either vector is (near-)zero.
    static float Angle(Vector3 a, Vector3 b) {
        const float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (d < Mathf::kZeroSqrLength) return 0.0f;
        // The clamp absorbs rounding that would take the cosine outside the range of acos.
        return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle from a to b seen around axis, in (-180, 180].
    static float SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
        const float angle = Angle(a, b);
        // Only the sign comes from axis; the size is the full angle between a and b, not the angle
        // projected around axis. From forward() to right() around up() is +90, and the reverse is
        // -90. Opposite vectors have a zero cross product and stay at +180.
        return Dot(axis, Cross(a, b)) < 0 ? -angle : angle;
    }
    // The part of v along n; zero when n is (near-)zero.
    static Vector3 Project(Vector3 v, Vector3 n) {
        const float sq = n.sqrMagnitude();
        if (sq < Mathf::kZeroSqrLength) return zero();
        // Dividing by the squared length lets n have another length than 1: for v = (3, 4, 0) and
        // n = (0, 2, 0) the factor is 8 / 4 = 2 and the result (0, 4, 0).
        return n * (Dot(v, n) / sq);
    }
    // With a near-zero normal the projection is zero, so v comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        const Vector3 d = target - current;
        const float m = d.magnitude();
        // Returning target itself makes the move end exactly there. The zero test matters for a
        // negative maxDelta, where the first test fails at distance 0 and the division would give
        // NaN.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    // Equal when the difference is (near-)zero.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < Mathf::kZeroSqrLength; }
};

inline Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
