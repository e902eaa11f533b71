/*
 * Turns a JSON asset into checked bake settings. Load fetches the asset and hands its data to
 * Read, which validates the numbers through ReadPositive, then folds layer names into a bit mask.
 * The first bad value ends the reading with a message, and the caller's settings are written only
 * once everything has passed.
 */
#include "engine/navigation/NavigationSettings.h"

#include "engine/assets/Assets.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool ReadPositive(const Json& json, const char* key, float& out, std::string& error) {
    // An absent key is a success that leaves the default in `out`.
    if (!json.contains(key)) return true;
    // Negating the comparison, rather than testing <= 0, also rejects NaN.
    if (!json[key].is_number() || !(json[key].get<float>() > 0)) {
        error = std::string("\"") + key + "\" needs a number above 0";
        return false;
    }
    out = json[key].get<float>();
    return true;
}

}  // namespace

bool NavigationSettings::Read(const Json& json, NavigationSettings& out, std::string& error) {
    if (!json.is_object()) {
        error = "the navigation settings are a JSON object";
        return false;
    }
    // Filled apart from `out`, so a failure halfway leaves the caller's values whole.
    NavigationSettings s;
    if (!ReadPositive(json, "agentRadius", s.agentRadius, error) || !ReadPositive(json, "agentHeight", s.agentHeight, error) ||
        !ReadPositive(json, "agentClimb", s.agentClimb, error) || !ReadPositive(json, "agentSlope", s.agentSlope, error) ||
        !ReadPositive(json, "cellSize", s.cellSize, error) || !ReadPositive(json, "cellHeight", s.cellHeight, error)) {
        return false;
    }
    if (s.agentSlope >= 90.0f) {
        error = "\"agentSlope\" needs an angle below 90 degrees";
        return false;
    }
    if (json.contains("walkableLayers")) {
        const Json& layers = json["walkableLayers"];
        if (!layers.is_array()) {
            error = "\"walkableLayers\" needs an array of layer names";
            return false;
        }
        // Drops the default layer first: a given list replaces it, and an empty one yields mask 0.
        s.walkableLayers = 0;
        for (const Json& name : layers) {
            const int32_t layer = name.is_string() ? LayerMask::NameToLayer(name.get<std::string>()) : -1;
            if (layer < 0) {
                error = "\"walkableLayers\" names an unknown layer: " + name.dump();
                return false;
            }
            // Layers 0 and 3 give 1 | 8 = 9; a repeated name changes nothing.
            s.walkableLayers |= 1u << layer;
        }
    }
    out = s;
    return true;
}

bool NavigationSettings::Load(NavigationSettings& out, std::string_view address) {
    auto asset = Assets::Load<DataAsset>(address);
    if (!asset) return false;
    std::string error;
    if (!Read(asset->data(), out, error)) {
        // Read's messages don't say which asset they concern, so the address goes in front.
        Log::Error(std::string(address) + ": " + error);
        return false;
    }
    return true;
}

}  // namespace engine
