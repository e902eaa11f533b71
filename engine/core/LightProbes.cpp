/*
 * Forwards probe queries to one process-wide, replaceable source.
 */
#include "engine/core/LightProbes.h"

#include <utility>

namespace engine {
namespace {
LightProbes::Source& SourceSlot() {
    static LightProbes::Source source;
    return source;
}
}  // namespace

void LightProbes::GetInterpolatedProbe(Vector3 position, const MeshRenderer* renderer, SphericalHarmonicsL2& probe) {
    (void)renderer;
    // Without a source the probe is overwritten with zeros, so its old values do not survive.
    probe = SourceSlot() ? SourceSlot()(position) : SphericalHarmonicsL2{};
}

void LightProbes::SetSource(Source source) { SourceSlot() = std::move(source); }

}  // namespace engine
