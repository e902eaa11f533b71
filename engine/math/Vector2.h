/*
 * Value-type 2D arithmetic in which each operation returns a new vector, apart from += and -=,
 * which assign. normalized() and == share one tolerance, so vectors whose difference is shorter
 * than 1e-5 compare equal. Such equality does not chain: a == b and b == c do not imply a == c.
 */
#pragma once
// 2D vector (x right, y up).
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The unit vector; the zero vector for (near-)zero vectors.
    Vector2 normalized() const {
        const float sq = sqrMagnitude();
        // The limit is on the squared length, so it stands for a length of 1e-5, and it keeps the
        // division below away from zero.
        if (sq < Mathf::kZeroSqrLength) return zero();
        const float m = std::sqrt(sq);
        return {x / m, y / m};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Unsigned angle in degrees; 0 when either vector is (near-)zero.
    static float Angle(Vector2 a, Vector2 b) {
        // One square root gives the product of both lengths, so the limit below applies to that
        // product, not to each vector.
        const float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (d < Mathf::kZeroSqrLength) return 0.0f;
        // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
        return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Not guarded: dividing by zero gives infinities or NaN.
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Equal when the difference is (near-)zero.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < Mathf::kZeroSqrLength; }
};

inline Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
