#pragma once
// The project's navmesh bake settings, a JSON asset ("Config/Navigation.asset"):
//   {"agentRadius": 0.5, "agentHeight": 2, "agentClimb": 0.4, "agentSlope": 45,
//    "cellSize": 0.1, "cellHeight": 0.1,
//    "walkableLayers": ["Default", "Ground", ...]}   the layers whose colliders are rasterised
// Layer names are read through LayerMask, so the physics settings name the layers first.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

struct NavigationSettings {
    static constexpr std::string_view kAddress = "Assets/Bundles/Config/Navigation.asset";

    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;  // degrees
    float cellSize = 0.1f;
    float cellHeight = 0.1f;
    uint32_t walkableLayers = 1;  // a layer mask

    // Reads the form above (keys left out keep their defaults); false with `error` set when a
    // value is of the wrong kind or out of range, or a layer name is unknown.
    static bool Read(const Json& json, NavigationSettings& out, std::string& error);
    // Loads the asset at `address`; false (logged) on failure.
    static bool Load(NavigationSettings& out, std::string_view address = kAddress);
};

}  // namespace engine
