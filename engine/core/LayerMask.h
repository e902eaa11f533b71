#pragma once
// The 32 layers' name table and masks built from names.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int32_t kLayers = 32;
    // The layer's name; empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int32_t layer);
    // The layer of that name, or -1.
    static int32_t NameToLayer(std::string_view name);
    // Names a layer (out-of-range layers are ignored).
    static void SetLayerName(int32_t layer, std::string name);
    // The bits of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    // Back to the built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    static void ResetNames();
};

}  // namespace engine
