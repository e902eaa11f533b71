#pragma once
// RGBA colour of four bytes, as a 32-bit texture stores a pixel.
#include <cstdint>

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
