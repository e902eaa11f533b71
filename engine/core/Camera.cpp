/*
 * Tracks the enabled cameras, converts points between world, viewport and screen space, and runs
 * the headless render. Both directions of conversion pass through view space, where z is the
 * distance in front of the camera, and share the same aspect and viewport rectangle. OnEnable and
 * OnDisable maintain the process-wide list that main() and allCameras() read. LateUpdate drives a
 * base camera's Render and then those of its overlays.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Graphics.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() { SetExecutionOrder(kRenderOrder); }

float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    // A viewport with no height falls back to 1 instead of dividing by zero; 1920 by 1080 gives
    // about 1.78.
    const int32_t h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

void Camera::SetAspect(float aspect) {
    aspect_ = aspect;
    aspectSet_ = true;
}

int32_t Camera::pixelWidth() const {
    const int32_t w = targetTexture ? targetTexture->width() : Screen::width();
    return static_cast<int32_t>(std::lround(static_cast<float>(w) * rect.width));
}

int32_t Camera::pixelHeight() const {
    const int32_t h = targetTexture ? targetTexture->height() : Screen::height();
    return static_cast<int32_t>(std::lround(static_cast<float>(h) * rect.height));
}

// Subtracts the position before undoing the rotation; the reverse order would turn the point about
// the world origin. Scale plays no part.
Vector3 Camera::ToView(Vector3 world) const {
    const Transform* t = transform();
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 v = ToView(world);
    const float a = aspect();
    float nx = 0, ny = 0;
    if (orthographic) {
        // nx and ny run from -1 to 1 across the view: with size 5 and aspect 2 the half width is
        // 10, so v.x = 10 gives nx = 1.
        nx = orthographicSize > 0 ? v.x / (orthographicSize * a) : 0.0f;
        ny = orthographicSize > 0 ? v.y / orthographicSize : 0.0f;
    } else {
        const float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        // A point at z = 0 has no projection and stays at the viewport's centre. A point behind
        // the camera is still divided, so its x and y come out mirrored; the negative z returned
        // tells it apart.
        if (v.z != 0 && t > 0) {
            nx = v.x / (v.z * t * a);
            ny = v.y / (v.z * t);
        }
    }
    // Maps -1..1 to 0..1 and then into rect: with rect.x = 0.5 and rect.width = 0.5, nx = 0 gives
    // 0.75.
    return {(nx + 1) * 0.5f * rect.width + rect.x, (ny + 1) * 0.5f * rect.height + rect.y, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 vp = WorldToViewportPoint(world);
    // Scales by the full target size, not pixelWidth(), because the viewport point already
    // includes rect.
    const float w = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
    const float h = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
    return {vp.x * w, vp.y * h, vp.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float w = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
    const float h = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
    const float vx = w > 0 ? screen.x / w : 0.0f, vy = h > 0 ? screen.y / h : 0.0f;
    // Inverse of the viewport mapping: 0.75 with rect.x and rect.width both 0.5 gives 0 again.
    const float nx = rect.width > 0 ? (vx - rect.x) / rect.width * 2 - 1 : 0.0f;
    const float ny = rect.height > 0 ? (vy - rect.y) / rect.height * 2 - 1 : 0.0f;
    const float a = aspect();
    Vector3 v;
    if (orthographic) {
        v = {nx * orthographicSize * a, ny * orthographicSize, screen.z};
    } else {
        const float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        // The perspective offset grows with z, so z = 0 returns the camera's own position whatever
        // the pixel.
        v = {nx * t * a * screen.z, ny * t * screen.z, screen.z};
    }
    const Transform* tr = transform();
    return tr->position() + tr->rotation() * v;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform()->forward());
    // A second point one unit deeper under the same pixel gives the direction; orthographic rays
    // are parallel and need only forward().
    const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1});
    return Ray(nearPoint, farPoint - nearPoint);
}

Camera* Camera::main() {
    for (Camera* c : Registry())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

// The list holds raw pointers, so each entry added here must be removed by OnDisable before the
// camera dies.
void Camera::OnEnable() { Registry().push_back(this); }

void Camera::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Camera::Render() {
    ++renderCount_;
    lastEffects_.clear();
    // At least one pixel each way, so an empty viewport still gets a frame texture.
    const int32_t w = std::max(pixelWidth(), 1), h = std::max(pixelHeight(), 1);
    if (!frame_ || frame_->width() != w || frame_->height() != h) {
        frame_ = std::make_shared<RenderTexture>(name() + " frame", w, h);
    }
    frame_->MarkDrawn();
    RenderTexture* destination = targetTexture.get();
    bool any = false;
    for (const auto& c : gameObject()->components()) {
        auto* effect = dynamic_cast<IImageEffect*>(c.get());
        if (!effect || !c->isActiveAndEnabled()) continue;
        any = true;
        // Recorded before the call, so an effect that throws is still listed.
        lastEffects_.push_back(c->Id());
        Guarded("Camera image effect", [&] { effect->OnRenderImage(frame_.get(), destination); });
    }
    // With no effect to blit into the target, it is marked drawn here.
    if (!any && destination) destination->MarkDrawn();
}

void Camera::LateUpdate() {
    if (renderType == CameraRenderType::Overlay) return;
    Render();
    for (const Ref<Camera>& ref : cameraStack) {
        Camera* overlay = ref.Get();
        // Calls Render directly, so an overlay's own cameraStack is not followed; skipping this
        // camera keeps it from rendering twice.
        if (overlay && overlay->isActiveAndEnabled() && overlay != this) overlay->Render();
    }
}

}  // namespace engine
