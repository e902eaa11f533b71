#pragma once
// Text: a graphic showing a text in a font. Headless: the text is only stored and read back.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/assets/Font.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic {
public:
    enum class FontStyle : uint8_t { Normal, Bold, Italic, BoldAndItalic };

    std::string text;
    std::shared_ptr<Font> font;
    int32_t fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool alignByGeometry = false;
    float lineSpacing = 1.0f;
    bool supportRichText = true;
    bool resizeTextForBestFit = false;
};

}  // namespace engine
