#pragma once
// A sprite atlas and its sprites. A sprite keeps its atlas alive.
// File form: {"sprites": [{"name": "icon_gold", "rect": [x, y, width, height]}, ...]}
// (a sprite may also be given by its name alone).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Rect.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteAtlas final : public Asset, public std::enable_shared_from_this<SpriteAtlas> {
public:
    struct Entry {
        std::string name;
        Rect rect;
    };
    SpriteAtlas(std::string address, std::vector<Entry> entries) : Asset(std::move(address)), entries_(std::move(entries)) {}

    // The sprite of that name, or null when the atlas has none.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    int32_t spriteCount() const { return static_cast<int32_t>(entries_.size()); }
    const std::vector<Entry>& entries() const { return entries_; }

    static std::shared_ptr<SpriteAtlas> Read(std::string address, std::string_view bytes, std::string& error);

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
