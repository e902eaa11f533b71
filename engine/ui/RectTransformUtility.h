#pragma once
// Conversions between screen points and UI rectangles (through a camera; null: an overlay, where
// world units are screen pixels). The forms without a camera use the rectangle's canvas's camera.
#include "engine/core/Camera.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
public:
    // The point of the rectangle's plane under the screen point, in the rectangle's local space;
    // false when the view is parallel to the plane.
    static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screen, Camera* camera, Vector2& local);
    static bool ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screen, Vector2& local);
    // The same point in world space.
    static bool ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screen, Camera* camera, Vector3& world);
    // False for a rectangle scaled to zero on either axis.
    static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screen, Camera* camera);
    static bool RectangleContainsScreenPoint(RectTransform* rect, Vector2 screen);
    static Vector2 WorldToScreenPoint(Camera* camera, Vector3 world);
    // The screen position of a point of the rectangle (local space; its centre by default).
    static Vector2 LocalPointToScreen(RectTransform* rect, Vector2 local);
    static Vector2 CenterOnScreen(RectTransform* rect);
    // The camera the rectangle's root canvas converts with (null for overlays and outside canvases).
    static Camera* EventCameraOf(RectTransform* rect);
};

}  // namespace engine
