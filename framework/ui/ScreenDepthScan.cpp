/*
 * Draws the camera's image through a scan material, which is built on the first enable and kept
 * across later ones. The depth texture it relies on is requested on enable and given up on
 * disable.
 */
#include "framework/ui/ScreenDepthScan.h"

#include <algorithm>

#include "engine/core/Shader.h"
#include "framework/ui/PostProcessingBase.h"

namespace Module {

float ScreenDepthScan::ShaderScanValue(float scanValue) {
    // The default 0.85 gives 0.15, and 0 is capped to 0.95. A value of 1 gives 0, which falls
    // below the threshold and wraps to 1.
    float m = std::min(0.95f, 1.0f - scanValue);
    if (m < 0.0005f) m = 1.0f;
    return m;
}

void ScreenDepthScan::OnEnable() {
    if (!postEffectMat) {
        const std::shared_ptr<engine::Shader> shader = engine::Shader::Find(kShader);
        postEffectMat = PostProcessingBase::GenerateMaterial(shader.get());
    }
    if (engine::Camera* camera = currentCamera.Get()) camera->depthTextureMode |= engine::DepthTextureMode::Depth;
}

void ScreenDepthScan::OnDisable() {
    if (engine::Camera* camera = currentCamera.Get()) camera->depthTextureMode &= ~engine::DepthTextureMode::Depth;
}

void ScreenDepthScan::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    engine::Material* material = postEffectMat.get();
    // Without a material the frame is still copied on unchanged, so the destination gets its
    // image.
    if (!material) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    material->SetFloat("_ScanValue", ShaderScanValue(scanValue));
    material->SetFloat("_ScanLineWidth", scanLineWidth);
    material->SetFloat("_ScanLightStrength", scanLightStrength);
    material->SetColor("_ScanLineColor", scanLineColor);
    engine::Graphics::Blit(source, destination, material);
}

}  // namespace Module
