/*
 * Converts between screen points and points of a UI rectangle, in both directions. Going in, a ray
 * through the screen point is intersected with the rectangle's plane, and the world hit is then
 * taken into local space for the containment test. Going out, a local point becomes a world point
 * and is projected by the camera. The overloads without a camera look it up through the root
 * canvas and forward to the others.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Canvas* RootOf(RectTransform* rect) {
    Canvas* c = rect ? rect->canvas() : nullptr;
    return c ? c->rootCanvas() : nullptr;
}

}  // namespace

Camera* RectTransformUtility::EventCameraOf(RectTransform* rect) {
    Canvas* c = RootOf(rect);
    return c ? c->eventCamera() : nullptr;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(RectTransform* rect, Vector2 screen, Camera* camera, Vector3& world) {
    if (!rect) return false;
    // Runs before the ray is built and the transform is read, so both are taken after the canvas
    // has updated its pose.
    if (Canvas* c = RootOf(rect)) c->UpdatePose();
    // With no camera the ray starts far back on z and runs straight along forward, so it keeps the
    // screen point's x and y.
    const Ray ray = camera ? camera->ScreenPointToRay({screen.x, screen.y, 0}) : Ray({screen.x, screen.y, -1.0e5f}, Vector3::forward());
    const Transform* t = rect->transform();
    const Vector3 normal = t->rotation() * Vector3::back();
    const float denom = Vector3::Dot(ray.direction, normal);
    // The dot product of the view direction and the plane's normal nears zero when the two are
    // perpendicular, that is when the ray runs along the plane. Dividing by it below would then
    // give no usable distance.
    if (std::fabs(denom) < 1e-8f) return false;
    const float d = Vector3::Dot(t->position() - ray.origin, normal) / denom;
    world = ray.GetPoint(d);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screen, Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    const Vector3 p = rect->transform()->InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform* rect, Vector2 screen, Vector2& local) {
    return ScreenPointToLocalPointInRectangle(rect, screen, EventCameraOf(rect), local);
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screen, Camera* camera) {
    if (!rect) return false;
    // A rectangle flattened to nothing covers no point (its inverse would be no inverse at all).
    const Vector3 scale = rect->transform()->lossyScale();
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect->rect().Contains(local);
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform* rect, Vector2 screen) {
    return RectangleContainsScreenPoint(rect, screen, EventCameraOf(rect));
}

Vector2 RectTransformUtility::WorldToScreenPoint(Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    const Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

Vector2 RectTransformUtility::LocalPointToScreen(RectTransform* rect, Vector2 local) {
    if (!rect) return {};
    Canvas* c = RootOf(rect);
    if (c) c->UpdatePose();
    const Vector3 world = rect->transform()->TransformPoint({local.x, local.y, 0});
    return WorldToScreenPoint(c ? c->eventCamera() : nullptr, world);
}

Vector2 RectTransformUtility::CenterOnScreen(RectTransform* rect) {
    return rect ? LocalPointToScreen(rect, rect->rect().center()) : Vector2{};
}

}  // namespace engine
