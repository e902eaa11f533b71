#pragma once
// Image: a graphic showing a sprite (or a plain colour without one).
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type : uint8_t { Simple, Sliced, Tiled, Filled };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    float fillAmount = 1.0f;
    bool preserveAspect = false;

    // The rectangle takes the sprite's pixel size; nothing without a sprite.
    void SetNativeSize() override;
};

// RawImage: a graphic showing a texture (a render target, a video frame) through a uv rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    // The rectangle takes the texture's size times the uv rectangle's.
    void SetNativeSize() override;
};

}  // namespace engine
