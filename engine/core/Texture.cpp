/*
 * Implements the two pixel buffers of Texture2D: the setters change the CPU copy alone, and Apply
 * copies it whole over the applied one.
 */
#include "engine/core/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

// The buffer is sized from the clamped width_ and height_ of the base, not from the parameters, so
// a negative side gives an empty texture. applied_ copies pixels_ and so must stay declared after
// it.
Texture2D::Texture2D(std::string name, int32_t width, int32_t height)
    : Texture(std::move(name), std::max(width, 0), std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)),
      applied_(pixels_) {}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Error("Texture2D " + name_ + ": SetPixels32 needs " + std::to_string(pixels_.size()) + " pixels, got " +
                   std::to_string(pixels.size()));
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    return true;
}

void Texture2D::SetPixel(int32_t x, int32_t y, Color32 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        Log::Error("Texture2D " + name_ + ": SetPixel outside the texture");
        return;
    }
    // Row y starts at y * width: in a texture 4 wide, (1, 2) is index 1 + 2 * 4 = 9.
    pixels_[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width_)] = color;
}

Color32 Texture2D::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width_)];
}

void Texture2D::Apply() {
    applied_ = pixels_;
    ++applyCount_;
}

}  // namespace engine
