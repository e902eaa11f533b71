#pragma once
// The one pair of conversions between the engine's space (left-handed, y up, z forward) and
// Recast/Detour's (right-handed, y up): z changes sign. Every position that enters or leaves
// Detour goes through these two; a mirrored mesh would turn every corner the wrong way.
#include "engine/math/Vector3.h"

namespace engine::navspace {

// An engine point as Detour's three floats.
inline void ToDetour(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// A Detour point as an engine point.
inline Vector3 FromDetour(const float* p) { return {p[0], p[1], -p[2]}; }

}  // namespace engine::navspace
