/*
 * Keeps one process-wide table of 32 layer names, filled with the defaults on first use, which the
 * lookups, the renaming and the mask building all share.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, LayerMask::kLayers> Defaults() {
    std::array<std::string, LayerMask::kLayers> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
}
std::array<std::string, LayerMask::kLayers>& Names() {
    static std::array<std::string, LayerMask::kLayers> names = Defaults();
    return names;
}
}  // namespace

std::string LayerMask::LayerToName(int32_t layer) {
    if (layer < 0 || layer >= kLayers) return {};
    return Names()[static_cast<size_t>(layer)];
}

int32_t LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    for (int32_t i = 0; i < kLayers; ++i)
        if (Names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

void LayerMask::SetLayerName(int32_t layer, std::string name) {
    if (layer < 0 || layer >= kLayers) return;
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        const int32_t layer = NameToLayer(n);
        // Layers 4 and 5 give 16 | 32 = 48. The mask is unsigned because layer 31 sets the top
        // bit.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

void LayerMask::ResetNames() { Names() = Defaults(); }

}  // namespace engine
