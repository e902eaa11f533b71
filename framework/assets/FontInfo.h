#pragma once
// The font of one language, an entry of the configuration asset's font list.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Font.h"

namespace Module {

struct FontInfo {
    // Language number (6 Chinese, 10 English).
    int32_t lan = 0;
    std::shared_ptr<engine::Font> font;

    // The font list of the configuration asset held by the "GamePlay" object (Config::globleConfig);
    // empty without one.
    static const std::vector<FontInfo>& info();
};

}  // namespace Module
