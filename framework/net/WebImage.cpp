/*
 * Turns encoded image bytes into RGBA pixels, and pixels back into PNG, through the stb image
 * libraries. Decode checks the header's size before it decodes, so a small body that declares a
 * huge picture costs no pixel memory.
 */
#include "framework/net/WebImage.h"

#include <climits>
#include <string>

#include <stb_image.h>
#include <stb_image_write.h>

#include "framework/core/GameDebug.h"

namespace Module {

std::shared_ptr<const WebImage> WebImage::Decode(std::span<const uint8_t> bytes) {
    // stb takes the length as an int, so a larger size would not survive the casts below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    int w = 0, h = 0, channels = 0;
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) == 0) return nullptr;
    // Widened before multiplying: 65536 x 65536 would overflow 32 bits. Exactly 4096 x 4096 still
    // passes.
    if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > MaxPixels) {
        GameDebug::LogError("WebImage: an image of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is more than " +
                            std::to_string(MaxPixels) + ", not decoded");
        return nullptr;
    }
    // The final 4 forces RGBA output, while `channels` receives the source's own count and must
    // not be used to size the buffer.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (data == nullptr) return nullptr;
    auto image = std::make_shared<WebImage>();
    image->width = w;
    image->height = h;
    image->pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    image->rect = engine::Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
    image->pivot = engine::Vector2(0.0f, 0.0f);
    return image;
}

namespace {
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::optional<std::vector<uint8_t>> WebImage::EncodeToPNG() const {
    // The writer trusts the dimensions, so the buffer must match them: 2 x 3 pixels need exactly
    // 24 bytes.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return std::nullopt;
    std::vector<uint8_t> out;
    if (stbi_write_png_to_func(AppendBytes, &out, width, height, 4, pixels.data(), width * 4) == 0) return std::nullopt;
    return out;
}

}  // namespace Module
