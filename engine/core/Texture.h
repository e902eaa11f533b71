#pragma once
// Textures as identity objects: a name and a size; nothing is drawn. Held by std::shared_ptr
// (assets, render targets); compared by address. Texture2D also keeps 32-bit pixels on the CPU
// side and the copy last applied, which is what a drawer reads.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {

class Texture {
public:
    Texture(std::string name, int32_t width, int32_t height) : name_(std::move(name)), width_(width), height_(height) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }

protected:
    std::string name_;
    int32_t width_;
    int32_t height_;
};

// A render target: what a camera draws into, and what a raw image can show.
class RenderTexture final : public Texture {
public:
    RenderTexture(std::string name, int32_t width, int32_t height, int32_t depth = 24)
        : Texture(std::move(name), width, height), depth_(depth) {}

    int32_t depth() const { return depth_; }
    // Size changes only while released (as on the device).
    void SetSize(int32_t width, int32_t height) {
        if (created_) return;
        width_ = width;
        height_ = height;
    }
    bool IsCreated() const { return created_; }
    bool Create() { return created_ = true; }
    void Release() { created_ = false; }
    // Frames drawn into it (by cameras and blits).
    int64_t drawCount() const { return drawCount_; }
    void MarkDrawn() {
        created_ = true;
        ++drawCount_;
    }

private:
    int32_t depth_;
    bool created_ = false;
    int64_t drawCount_ = 0;
};

// A texture of 32-bit RGBA pixels, row by row from the bottom row (index x + y * width), without
// mipmaps. SetPixels32 writes the CPU side; Apply uploads it; GetPixels32 reads the CPU side back,
// appliedPixels the uploaded copy.
class Texture2D final : public Texture {
public:
    // Every pixel starts as (0, 0, 0, 0), applied.
    Texture2D(std::string name, int32_t width, int32_t height);

    // False (logged, nothing changed) unless the span holds exactly width * height pixels.
    bool SetPixels32(std::span<const Color32> pixels);
    // Out of range: logged and ignored.
    void SetPixel(int32_t x, int32_t y, Color32 color);
    // Out of range: (0, 0, 0, 0).
    Color32 GetPixel(int32_t x, int32_t y) const;
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Uploads the CPU side.
    void Apply();
    const std::vector<Color32>& appliedPixels() const { return applied_; }
    // Uploads made.
    int64_t applyCount() const { return applyCount_; }

private:
    std::vector<Color32> pixels_;
    std::vector<Color32> applied_;
    int64_t applyCount_ = 0;
};

}  // namespace engine
