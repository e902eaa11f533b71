/*
 * Turns a JSON document into the live physics configuration: gravity held in this file, layer
 * names in LayerMask and the pairs in CollisionMatrix. Apply works in two phases. It first checks
 * everything into local variables, returning false at the first misfit, and only then writes to
 * the three shared places. Load feeds it an asset and logs its error text, while Reset puts the
 * same three places back to their defaults.
 */
#include "engine/physics/PhysicsSettings.h"

#include <array>
#include <charconv>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
namespace {

constexpr Vector3 kDefaultGravity{0, -9.81f, 0};

// One gravity shared by Apply, SetGravity, Reset and the getter. As a function-local static it is
// built on first use, so a call made during static initialisation finds it ready.
Vector3& Gravity() {
    static Vector3 gravity = kDefaultGravity;
    return gravity;
}

// The whole key must be a decimal number in range: "8" gives 8, while "8a" stops before the end
// and "32" is out of range, so both fail.
bool ReadLayerNumber(const std::string& key, int32_t& out) {
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), out);
    return ec == std::errc() && end == key.data() + key.size() && out >= 0 && out < LayerMask::kLayers;
}

// The layer of a name, after the names of these settings are in place.
int32_t Layer(const std::array<std::string, LayerMask::kLayers>& names, const Json& name) {
    if (!name.is_string()) return -1;
    // Unnamed layers are skipped, so they can't be looked up. When two layers share a name, the
    // lower number wins.
    for (int32_t i = 0; i < LayerMask::kLayers; ++i)
        if (!names[static_cast<size_t>(i)].empty() && names[static_cast<size_t>(i)] == name.get<std::string>()) return i;
    return -1;
}

}  // namespace

bool PhysicsSettings::Apply(const Json& settings, std::string& error) {
    if (!settings.is_object()) {
        error = "the physics settings are a JSON object";
        return false;
    }
    // Starts from the gravity in force, so settings without "gravity" leave it as it is instead of
    // going back to the default.
    Vector3 gravity = Gravity();
    if (settings.contains("gravity")) {
        const Json& g = settings["gravity"];
        if (!g.is_array() || g.size() != 3 || !g[0].is_number() || !g[1].is_number() || !g[2].is_number()) {
            error = "\"gravity\" is [x, y, z]";
            return false;
        }
        gravity = {g[0].get<float>(), g[1].get<float>(), g[2].get<float>()};
    }
    std::array<std::string, LayerMask::kLayers> names;
    // Layers that "layers" doesn't list keep their present names. The lookups below use this copy,
    // so "meetsOnly" and "ignore" can already use names given in the same document.
    for (int32_t i = 0; i < LayerMask::kLayers; ++i) names[static_cast<size_t>(i)] = LayerMask::LayerToName(i);
    if (settings.contains("layers")) {
        if (!settings["layers"].is_object()) {
            error = "\"layers\" maps layer numbers to names";
            return false;
        }
        for (const auto& [key, value] : settings["layers"].items()) {
            int32_t layer = 0;
            if (!ReadLayerNumber(key, layer) || !value.is_string()) {
                error = "\"layers\": '" + key + "' is not a layer number 0 to 31 with a name";
                return false;
            }
            names[static_cast<size_t>(layer)] = value.get<std::string>();
        }
    }
    // The matrix, built aside and swapped in only when everything fits.
    std::vector<std::array<int32_t, 2>> ignore;
    std::vector<std::pair<int32_t, uint32_t>> only;
    if (settings.contains("meetsOnly")) {
        if (!settings["meetsOnly"].is_object()) {
            error = "\"meetsOnly\" maps a layer name to the names it meets";
            return false;
        }
        for (const auto& [key, value] : settings["meetsOnly"].items()) {
            // The key is wrapped in a Json string because Layer takes the JSON value it also gets
            // from the lists.
            const int32_t layer = Layer(names, Json(key));
            if (layer < 0 || !value.is_array()) {
                error = "\"meetsOnly\": unknown layer '" + key + "' or no list of names";
                return false;
            }
            uint32_t mask = 0;
            for (const Json& other : value) {
                const int32_t o = Layer(names, other);
                if (o < 0) {
                    error = "\"meetsOnly\": '" + key + "' names an unknown layer";
                    return false;
                }
                // One bit per layer met: layers 8 and 10 give 0x500. An empty list leaves 0, a
                // layer that meets nothing.
                mask |= 1u << o;
            }
            only.emplace_back(layer, mask);
        }
    }
    if (settings.contains("ignore")) {
        if (!settings["ignore"].is_array()) {
            error = "\"ignore\" is a list of pairs of layer names";
            return false;
        }
        for (const Json& pair : settings["ignore"]) {
            const int32_t a = pair.is_array() && pair.size() == 2 ? Layer(names, pair[0]) : -1;
            const int32_t b = pair.is_array() && pair.size() == 2 ? Layer(names, pair[1]) : -1;
            if (a < 0 || b < 0) {
                error = "\"ignore\": a pair of two known layer names is expected";
                return false;
            }
            ignore.push_back({a, b});
        }
    }
    // No check follows from here on. A new check that can return false belongs above this line, or
    // a refused document would leave the settings half applied.
    Gravity() = gravity;
    for (int32_t i = 0; i < LayerMask::kLayers; ++i) LayerMask::SetLayerName(i, names[static_cast<size_t>(i)]);
    CollisionMatrix::Reset();
    // A row writes both true and false for all 32 layers, so with mask 0x500 only layers 8 and 10
    // are set to meet. The shift binds tighter than the &, so bit o is what gets tested.
    for (const auto& [layer, mask] : only)
        for (int32_t o = 0; o < LayerMask::kLayers; ++o) CollisionMatrix::SetMeets(layer, o, (mask >> o & 1u) != 0);
    // Comes after the rows so that an ignored pair stays ignored even when a "meetsOnly" row names
    // it.
    for (const auto& [a, b] : ignore) CollisionMatrix::SetMeets(a, b, false);
    return true;
}

bool PhysicsSettings::Load(std::string_view address) {
    auto asset = Assets::Load<DataAsset>(address);
    if (!asset) return false;
    std::string error;
    if (Apply(asset->data(), error)) return true;
    Log::Error(std::string(address) + ": " + error);
    return false;
}

Vector3 PhysicsSettings::gravity() { return Gravity(); }

void PhysicsSettings::SetGravity(Vector3 gravity) { Gravity() = gravity; }

void PhysicsSettings::Reset() {
    Gravity() = kDefaultGravity;
    LayerMask::ResetNames();
    CollisionMatrix::Reset();
}

}  // namespace engine
