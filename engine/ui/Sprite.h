#pragma once
// Sprite and font assets as identity objects (a name and the figures the UI reads); held by
// std::shared_ptr, compared by address. Nothing is drawn.
#include <memory>
#include <string>

#include "engine/core/Texture.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Sprite {
public:
    Sprite(std::string name, Rect rect, std::shared_ptr<Texture> texture = nullptr)
        : name(std::move(name)), rect(rect), texture(std::move(texture)) {}

    std::string name;
    Rect rect;                        // pixels in its texture; its native size
    std::shared_ptr<Texture> texture;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};

class Font {
public:
    explicit Font(std::string name) : name(std::move(name)) {}
    std::string name;
};

}  // namespace engine
