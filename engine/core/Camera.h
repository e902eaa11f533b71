#pragma once
// Camera: a view of the world (perspective or orthographic), with the conversions between world
// points, screen points and rays, an optional render target, and a stack of overlay cameras.
// Headless rendering: once per frame, at the end of the late hooks (execution order
// Camera::kRenderOrder), every enabled base camera "renders": it counts the frame, marks its target
// drawn and hands its image to the image effects on its object (IImageEffect, in component
// order), recording which ran; then its overlay stack renders in order.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class CameraRenderType : uint8_t { Base, Overlay };

// Bits of Camera::depthTextureMode.
struct DepthTextureMode {
    static constexpr uint32_t None = 0;
    static constexpr uint32_t Depth = 1;
    static constexpr uint32_t DepthNormals = 2;
    static constexpr uint32_t MotionVectors = 4;
};

class Camera final : public Behaviour {
public:
    static constexpr int32_t kRenderOrder = 1000000000;

    Camera();

    // Fields (public, as authored).
    float fieldOfView = 60.0f;        // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;    // half the view height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    int32_t cullingMask = -1;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    Rect rect{0, 0, 1, 1};            // viewport, normalised
    uint32_t depthTextureMode = DepthTextureMode::None;
    CameraRenderType renderType = CameraRenderType::Base;
    // Overlay cameras drawn after this base camera, in order.
    std::vector<Ref<Camera>> cameraStack;
    // Draws into this target instead of the screen (null: the screen).
    std::shared_ptr<RenderTexture> targetTexture;

    // Width over height: the value set, else the pixel rectangle's.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { aspectSet_ = false; }
    // The target's (or the screen's) pixels covered by the viewport.
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;

    // Screen pixels (x, y) and the distance in front of the camera (z).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point at screen (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;

    // The first enabled camera tagged "MainCamera" on an active object, or null.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // Headless render bookkeeping.
    int64_t renderCount() const { return renderCount_; }
    // Ids of the image-effect components that ran in the latest render.
    const std::vector<ObjectId>& lastEffects() const { return lastEffects_; }
    // Renders now (what the frame does at kRenderOrder); overlays are not rendered by this call.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vector3 ToView(Vector3 world) const;
    float aspect_ = 16.0f / 9.0f;
    bool aspectSet_ = false;
    int64_t renderCount_ = 0;
    std::vector<ObjectId> lastEffects_;
    std::shared_ptr<RenderTexture> frame_;
};

}  // namespace engine
