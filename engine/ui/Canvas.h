#pragma once
// Canvas: the root of a UI tree. A screen-space canvas covers the screen: its rectangle is the
// screen size over the scale factor (from a CanvasScaler on the same object, else scaleFactor),
// centred. Overlay canvases sit in screen pixels; camera canvases stand planeDistance in front of
// their camera, sized to fill its view (without a camera they behave as overlays); world-space
// canvases are placed like any object. Nested canvases are part of their root canvas's tree.
// Set the render mode before the canvas is enabled.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler;
class RectTransform;

enum class RenderMode : uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int32_t sortingOrder = 0;
    // A nested canvas drawn in its own sorting order instead of its root's draw order. Hit tests
    // still walk the root canvas's tree, so it changes where taps land in no way.
    bool overrideSorting = false;

    // The scale factor in use (the scaler's when one is enabled on the object).
    float scaleFactor() const;
    void SetScaleFactor(float f) { scaleFactor_ = f; }
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;
    // Screen-space and laid out by the screen.
    bool isScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    // The camera conversions use: the canvas's camera for camera and world canvases, else none.
    Camera* eventCamera() const;

    // Lays the canvas out again when the screen or the scale factor changed (children follow).
    void Refresh();
    // Refresh, and places the canvas object in the world (screen pixels for overlays).
    void UpdatePose();
    // The ray through a screen point in the canvas's local space (pointing into the canvas).
    Ray ScreenRayInCanvas(Vector2 screen);
    // A point in the canvas's local space to screen pixels.
    Vector2 CanvasToScreen(Vector3 local);

    // Lays out every layout group whose content changed (hit tests and the UI driver call it).
    static void ForceUpdateCanvases();
    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasScaler;
    CanvasScaler* scaler_ = nullptr;
    float scaleFactor_ = 1.0f;
    int32_t lastWidth_ = -1, lastHeight_ = -1;
    float lastScale_ = -1.0f;
    bool refreshing_ = false;
};

// CanvasScaler: sets the scale factor of the canvas on its object.
class CanvasScaler final : public Behaviour {
public:
    enum class ScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode : uint8_t { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height (log-space blend of the two ratios).
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;  // ConstantPixelSize
    float referencePixelsPerUnit = 100.0f;

    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
