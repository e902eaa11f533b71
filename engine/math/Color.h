/*
 * Float colour arithmetic in which alpha is treated like the other channels and each operation
 * returns a new colour. Only Lerp's t is clamped, so scaling can push a channel past 1.
 */
#pragma once
// RGBA colour, each channel a float (0 to 1 in normal use; not clamped).
#include "engine/math/Mathf.h"

namespace engine {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }

    // Channel-wise; t clamped to [0, 1].
    static Color Lerp(Color x, Color y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well: white() * 0.5f is a half-transparent grey (0.5, 0.5, 0.5, 0.5), not an
    // opaque one.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
