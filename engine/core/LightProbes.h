#pragma once
// Baked light probes: the lighting at a point as third-order spherical harmonics (nine
// coefficients per colour channel). Headless there is no bake: a source set by tools or tests
// answers the interpolation; without one the lighting is zero.
#include <functional>

#include "engine/math/Vector3.h"

namespace engine {

class MeshRenderer;

struct SphericalHarmonicsL2 {
    // [channel: 0 red, 1 green, 2 blue][coefficient 0-8]
    float coefficients[3][9] = {};
    float& operator()(int channel, int coefficient) { return coefficients[channel][coefficient]; }
    float operator()(int channel, int coefficient) const { return coefficients[channel][coefficient]; }
};

class LightProbes {
public:
    using Source = std::function<SphericalHarmonicsL2(Vector3 position)>;

    // The probe lighting interpolated at `position` for `renderer` (may be null).
    static void GetInterpolatedProbe(Vector3 position, const MeshRenderer* renderer, SphericalHarmonicsL2& probe);
    // The baked probes (null: none).
    static void SetSource(Source source);
};

}  // namespace engine
