#pragma once
// A sprite: an identity object (a name, its rectangle in pixels and the figures the UI reads);
// held by std::shared_ptr, compared by address. A sprite cut from an atlas keeps its atlas alive.
// Nothing is drawn.
#include <memory>
#include <string>

#include "engine/core/Texture.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class SpriteAtlas;

class Sprite {
public:
    Sprite(std::string name, Rect rect, std::shared_ptr<Texture> texture = nullptr)
        : name(std::move(name)), rect(rect), texture(std::move(texture)) {}
    Sprite(std::shared_ptr<const SpriteAtlas> atlas, std::string name, Rect rect)
        : name(std::move(name)), rect(rect), atlas(std::move(atlas)) {}

    std::string name;
    Rect rect;                        // pixels in its texture; its native size
    std::shared_ptr<Texture> texture;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    std::shared_ptr<const SpriteAtlas> atlas;  // the atlas it was cut from, or none
};

}  // namespace engine
