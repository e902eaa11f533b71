/*
 * Integer pair with exact comparison; results must fit int32_t, since signed overflow is
 * undefined.
 */
#pragma once
// 2D integer vector.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int32_t x = 0, y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    // Float holds integers exactly only up to 16777216 in size, so 16777217 becomes 16777216.
    Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    Vector2Int operator*(int32_t s) const { return {x * s, y * s}; }
    friend bool operator==(Vector2Int, Vector2Int) = default;
};

}  // namespace engine
