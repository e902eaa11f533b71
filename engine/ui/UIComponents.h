#pragma once
// The stored-tree bindings of the UI toolkit's components and the camera, so screens can be
// written as prefab and scene files. Call once at start-up before the first UI asset is loaded
// (the entry's start-up and the test fixtures do); calling again renews the bindings.
//
// Type names are the class names: "RectTransform", "Canvas", "CanvasScaler",
// "GraphicRaycaster", "Image", "RawImage", "Text", "CanvasGroup", "Selectable", "Button",
// "Toggle", "ToggleGroup", "InputField", "Slider", "ScrollRect", "VerticalLayoutGroup",
// "HorizontalLayoutGroup", "Camera". Colours and rectangles are number arrays ([r, g, b(, a)],
// [x, y, width, height]); a sprite is {"atlas": "Altas/Common.spriteatlas", "sprite": "name"}
// and a font its address below "Assets/Bundles/" ("Font/Roboto.font").
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {

void RegisterUIComponents();

// A colour field's value: [r, g, b] or [r, g, b, a]; false (unchanged) otherwise.
bool ReadColor(const Json& v, Color& out);
// A sprite field's value: {"atlas": ..., "sprite": ...}, or null (cleared); a missing sprite is
// reported through the context and reads as none.
bool ReadSprite(const Json& v, const FieldContext& c, std::shared_ptr<Sprite>& out);
// A list of sprite values; false (unchanged) when it is not a list of them.
bool ReadSprites(const Json& v, const FieldContext& c, std::vector<std::shared_ptr<Sprite>>& out);

}  // namespace engine
