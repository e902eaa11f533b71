/*
 * Reads the light probe at the mesh every frame and derives a direction vector for its material.
 * The data passes through three steps: GetScaleData regroups the coefficients by colour,
 * GetRawData divides out the band factors, and GetLightDirection picks the linear terms. The two
 * functions for shader constants stand apart from this path and work straight from the probe.
 */
#include "framework/ui/ShaderTestProbe.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Module {

using engine::SphericalHarmonicsL2;
using engine::Vector3;
using engine::Vector4;

// The probe is indexed by channel and then coefficient; the result is indexed by coefficient, with
// the three channels as x, y and z.
ShaderTestProbe::SHL2ScaleData ShaderTestProbe::GetScaleData(const SphericalHarmonicsL2& sh) {
    SHL2ScaleData data;
    for (int k = 0; k < 9; ++k) data.scaleSHData[static_cast<size_t>(k)] = {sh(0, k), sh(1, k), sh(2, k)};
    return data;
}

ShaderTestProbe::RawSHl2Data ShaderTestProbe::GetRawData(const SHL2ScaleData& scale) {
    const auto& s = scale.scaleSHData;
    RawSHl2Data raw;
    auto& r = raw.sh9Data;
    r[0] = s[0] / BAND0_FACTOR;
    // Coefficients 1, 3, 5 and 7 change sign here. GetLightDirection negates 1 and 3 once more, so
    // the signs cancel there; change both places together.
    r[1] = -s[1] / BAND1_FACTOR;
    r[2] = s[2] / BAND1_FACTOR;
    r[3] = -s[3] / BAND1_FACTOR;
    r[4] = s[4] / BAND2_FACTOR_COMMON;
    r[5] = -s[5] / BAND2_FACTOR_COMMON;
    r[6] = s[6] / BAND2_FACTOR_MO;
    r[7] = -s[7] / BAND2_FACTOR_COMMON;
    r[8] = s[8] / BAND2_FACTOR_COMMON;
    return raw;
}

Vector4 ShaderTestProbe::GetLightDirection(const RawSHl2Data& raw) {
    const auto& r = raw.sh9Data;
    // Only the red channel is used. With a red coefficient 3 of 0.325735, the raw value is -1 and
    // x becomes 2.956793. The factor also scales the 1, so w is 2.956793 too.
    return Vector4{-r[3].x, -r[1].x, r[2].x, 1.0f} * 2.956793f;
}

std::array<Vector4, 7> ShaderTestProbe::GetShaderConstants(const SphericalHarmonicsL2& sh) {
    std::array<Vector4, 7> out{};
    for (int c = 0; c < 3; ++c) {
        // Coefficient 6 belongs to a term of the form 3z² - 1: its -1 is folded into the constant
        // in w here, and its 3 goes into the z of the second vector.
        out[static_cast<size_t>(c)] = {sh(c, 3), sh(c, 1), sh(c, 2), sh(c, 0) - sh(c, 6)};
        out[static_cast<size_t>(c + 3)] = {sh(c, 4), sh(c, 5), 3.0f * sh(c, 6), sh(c, 7)};
    }
    out[6] = {sh(0, 8), sh(1, 8), sh(2, 8), 1.0f};
    engine::Log::Info(std::to_string(out.size()));
    return out;
}

std::array<Vector4, 7> ShaderTestProbe::GetShaderConstantsByTable(const SphericalHarmonicsL2& sh) {
    std::array<Vector4, 7> out{};
    for (int c = 0; c < 3; ++c) {
        // The linear terms are stored in the order 1, 2, 3 here, against 3, 1, 2 in
        // GetShaderConstants, and coefficient 6 is not split, so the two results are not
        // interchangeable.
        out[static_cast<size_t>(c)] = {fc1 * sh(c, 1), fc1 * sh(c, 2), fc1 * sh(c, 3), fc0 * sh(c, 0)};
        out[static_cast<size_t>(c + 3)] = {fc2 * sh(c, 4), fc2 * sh(c, 5), fc3 * sh(c, 6), fc2 * sh(c, 7)};
    }
    out[6] = {fc4 * sh(0, 8), fc4 * sh(1, 8), fc4 * sh(2, 8), 1.0f};
    return out;
}

void ShaderTestProbe::Start() {
    render = GetComponent<engine::MeshRenderer>();
    mat = render ? render->material() : nullptr;
}

void ShaderTestProbe::Update() {
    engine::MeshRenderer* renderer = render.Get();
    if (!renderer || !mat) return;
    engine::Transform* anchor = renderer->probeAnchor.Get();
    // Without a probe anchor the probe is sampled at this object's own position.
    const Vector3 at = anchor ? anchor->position() : transform()->position();
    SphericalHarmonicsL2 sh;
    engine::LightProbes::GetInterpolatedProbe(at, renderer, sh);
    mat->SetVector("_LightDir", GetLightDirection(GetRawData(GetScaleData(sh))));
}

}  // namespace Module
