#pragma once
// The project's physics settings, a JSON asset ("Config/Physics.asset"):
//   {"gravity": [0, -9.81, 0],
//    "layers": {"8": "Player", ...},                 layer names by number (8 to 31)
//    "ignore": [["Monster", "Player"], ...],         pairs of layers that do not meet
//    "meetsOnly": {"PlayerBlock": ["Player"], ...}}  layers that meet only those named
// Applying names the layers (LayerMask), sets the gravity and rebuilds the collision matrix
// from "every pair meets": "meetsOnly" rows first, then the "ignore" pairs.
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

namespace engine {

class PhysicsSettings {
public:
    // The settings' address.
    static constexpr std::string_view kAddress = "Assets/Bundles/Config/Physics.asset";

    // Applies the settings; false with `error` set (nothing changed) when they do not fit the
    // form above or name an unknown layer.
    static bool Apply(const Json& settings, std::string& error);
    // Loads and applies the asset at `address`; false (logged) on failure.
    static bool Load(std::string_view address = kAddress);
    // The gravity of new physics scenes and of the character mover's fall (default 0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(Vector3 gravity);
    // Back to the defaults: the built-in layer names, gravity, every pair meeting.
    static void Reset();
};

}  // namespace engine
