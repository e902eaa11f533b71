#pragma once
// A downloaded image as the client hands it to its callers: the decoded pixels and the sprite
// made of the whole of it (rectangle 0,0 to width,height, pivot at the lower left corner).
// Decoding takes PNG, JPEG, BMP, GIF and TGA bodies; the cache stores images as PNG.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Module {

class WebImage {
public:
    static constexpr int64_t MaxPixels = 4096 * 4096;  // pixels of an image at most (64 MiB as RGBA)


    int32_t width = 0;
    int32_t height = 0;
    // RGBA, 8 bits a channel, top row first.
    std::vector<uint8_t> pixels;
    engine::Rect rect;
    engine::Vector2 pivot;

    // The image of an encoded body; none when the bytes are no image this decoder reads, or (logged)
    // when the size its header declares is more than MaxPixels: such a body is never decoded.
    static std::shared_ptr<const WebImage> Decode(std::span<const uint8_t> bytes);
    // The image encoded as PNG; none when encoding failed.
    std::optional<std::vector<uint8_t>> EncodeToPNG() const;
};

using WebImagePtr = std::shared_ptr<const WebImage>;

}  // namespace Module
