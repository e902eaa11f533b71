#pragma once
// Textures as identity objects: a name and a size; nothing is stored or drawn. Held by
// std::shared_ptr (assets, render targets); compared by address.
#include <cstdint>
#include <memory>
#include <string>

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

}  // namespace engine
