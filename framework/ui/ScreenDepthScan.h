#pragma once
// A depth-based scan-line effect for the camera on its object: while enabled the camera renders
// its depth texture, and each frame's image is drawn through the scan material with the values
// below ("_ScanValue", "_ScanLineWidth", "_ScanLightStrength", "_ScanLineColor").
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Graphics.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Module {

class ScreenDepthScan : public engine::Behaviour, public engine::IImageEffect {
public:
    static constexpr const char* kShader = "DepthTexture/ScreenDepthScan";

    std::shared_ptr<engine::Material> postEffectMat;
    engine::Ref<engine::Camera> currentCamera;
    float scanValue = 0.85f;
    float scanLineWidth = 0.02f;
    float scanLightStrength = 10.0f;
    engine::Color scanLineColor = engine::Color::white();

    // The "_ScanValue" sent for a scan value: min(0.95, 1 - v), or 1 below 0.0005.
    static float ShaderScanValue(float scanValue);

    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

protected:
    void Awake() override { currentCamera = GetComponent<engine::Camera>(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Module
