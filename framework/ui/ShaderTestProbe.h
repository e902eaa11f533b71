#pragma once
// A probe test: each frame the light direction taken from the light probes at the mesh's probe
// anchor goes to its material as "_LightDir". The two constant conversions give the seven shader
// vectors of a probe (the engine's own layout, and through the fc0-fc4 table).
#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/LightProbes.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/MeshRenderer.h"

namespace Module {

class ShaderTestProbe : public engine::Behaviour {
public:
    static constexpr float BAND0_FACTOR = 0.28209478f;
    static constexpr float BAND1_FACTOR = 0.325735f;
    static constexpr float BAND2_FACTOR_COMMON = 0.270952f;
    static constexpr float BAND2_FACTOR_MO = 0.07884789f;
    static constexpr float fc0 = 0.28209478f;
    static constexpr float fc1 = 0.32573503f;
    static constexpr float fc2 = 0.2731371f;
    static constexpr float fc3 = 0.07884789f;
    static constexpr float fc4 = 0.13656855f;

    // (red, green, blue) of each of the nine coefficients.
    struct SHL2ScaleData {
        std::array<engine::Vector3, 9> scaleSHData{};
    };
    // The coefficients with the band factors taken out.
    struct RawSHl2Data {
        std::array<engine::Vector3, 9> sh9Data{};
    };

    engine::Ref<engine::MeshRenderer> render;
    std::shared_ptr<engine::Material> mat;

    static SHL2ScaleData GetScaleData(const engine::SphericalHarmonicsL2& sh);
    static RawSHl2Data GetRawData(const SHL2ScaleData& scale);
    // (-raw[3].red, -raw[1].red, raw[2].red, 1) x 2.956793.
    static engine::Vector4 GetLightDirection(const RawSHl2Data& raw);
    static std::array<engine::Vector4, 7> GetShaderConstants(const engine::SphericalHarmonicsL2& sh);
    static std::array<engine::Vector4, 7> GetShaderConstantsByTable(const engine::SphericalHarmonicsL2& sh);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Module
