/*
 * Sizes screen-driven canvases from the screen and scale factor, places them in the world and
 * converts points between screen pixels and canvas space. OnEnable decides whether the screen
 * drives the rectangle, and the driven_ flag it sets then selects the path in Refresh, UpdatePose
 * and both conversions. Refresh stores the width, height and scale it laid out with; the pose and
 * the conversions work from those stored values, so they call Refresh first. A scaler attaches
 * itself to its canvas when enabled and asks for a new layout.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// A zero divisor, such as a zero scale or a flattened parent axis, gives 0 instead of infinity.
float SafeDiv(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

}  // namespace

float Canvas::scaleFactor() const {
    if (scaler_ && scaler_->isActiveAndEnabled())
        return scaler_->ComputeScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    return scaleFactor_;
}

bool Canvas::isRootCanvas() const {
    for (const SceneObject* o = gameObject()->parent(); o; o = o->parent()) {
        const RectTransform* rt = RectTransform::Of(o);
        if (rt && rt->ownCanvas()) return false;
    }
    return true;
}

// Keeps walking after a match, so the outermost canvas wins.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const SceneObject* o = gameObject()->parent(); o; o = o->parent()) {
        const RectTransform* rt = RectTransform::Of(o);
        if (rt && rt->ownCanvas()) root = rt->ownCanvas();
    }
    return root;
}

RectTransform* Canvas::rectTransform() const { return RectTransform::Of(gameObject()); }

Camera* Canvas::eventCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* c = worldCamera.Get();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    // refreshing_ stops re-entry should laying out the subtree lead back here.
    if (refreshing_ || !rt || !rt->driven_) return;
    const int32_t w = Screen::width(), h = Screen::height();
    const float s = scaleFactor();
    if (w == lastWidth_ && h == lastHeight_ && s == lastScale_) return;
    refreshing_ = true;
    // The sync comes before drivenSize_ changes, so the subtree is read against the old size.
    rt->SyncSubtree();
    lastWidth_ = w;
    lastHeight_ = h;
    lastScale_ = s;
    // The size is in canvas units: a 1920x1080 screen at scale 1.5 gives 1280x720.
    rt->drivenSize_ = {SafeDiv(static_cast<float>(w), s), SafeDiv(static_cast<float>(h), s)};
    rt->pivot_ = {0.5f, 0.5f};
    rt->ApplySubtree();
    refreshing_ = false;
    // UpdatePose calls Refresh again; that call returns early because the stored width, height and
    // scale now match.
    UpdatePose();
}

void Canvas::UpdatePose() {
    RectTransform* rt = rectTransform();
    if (!rt || !rt->driven_) return;
    Refresh();
    Transform* t = transform();
    const float s = lastScale_;
    Vector3 pos{static_cast<float>(lastWidth_) * 0.5f, static_cast<float>(lastHeight_) * 0.5f, 0};
    Quaternion rot = Quaternion::identity();
    float worldScale = s;
    if (Camera* cam = eventCamera()) {
        const Transform* ct = cam->transform();
        rot = ct->rotation();
        pos = ct->position() + ct->forward() * planeDistance;
        // Height of the camera's view at planeDistance. With a 60 degree field of view and
        // distance 100 it is about 115.5, so a canvas 1080 units high gets a world scale of about
        // 0.107.
        const float viewHeight = cam->orthographic
                                     ? 2 * cam->orthographicSize
                                     : 2 * planeDistance * std::tan(cam->fieldOfView * 0.5f * Mathf::Deg2Rad);
        worldScale = SafeDiv(viewHeight, rt->drivenSize_.y);
    }
    t->SetPosition(pos);
    t->SetRotation(rot);
    const Transform* parent = t->parent();
    // Only the local scale can be set, so the parent's world scale is divided out: a wanted 1
    // under a parent of 2 becomes 0.5.
    const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
    t->SetLocalScale({SafeDiv(worldScale, ps.x), SafeDiv(worldScale, ps.y), SafeDiv(worldScale, ps.z)});
}

Ray Canvas::ScreenRayInCanvas(Vector2 screen) {
    RectTransform* rt = rectTransform();
    if (rt && rt->driven_) {
        Refresh();
        const float s = lastScale_ != 0 ? lastScale_ : 1.0f;
        // Moves the origin from the screen's corner to its centre, then undoes the scale: at
        // 1920x1080 and scale 2, (1160, 740) becomes (100, 100).
        const Vector2 local = (screen - Vector2{static_cast<float>(lastWidth_), static_cast<float>(lastHeight_)} * 0.5f) / s;
        return Ray({local.x, local.y, -1.0e6f}, Vector3::forward());
    }
    Camera* cam = worldCamera.Get();
    if (!cam) return Ray({screen.x, screen.y, -1.0e6f}, Vector3::forward());
    const Ray world = cam->ScreenPointToRay({screen.x, screen.y, 0});
    const Matrix4x4 m = transform()->worldToLocalMatrix();
    return Ray(m.MultiplyPoint3x4(world.origin), m.MultiplyVector(world.direction));
}

Vector2 Canvas::CanvasToScreen(Vector3 local) {
    RectTransform* rt = rectTransform();
    if (rt && rt->driven_) {
        Refresh();
        // The inverse of the mapping in ScreenRayInCanvas; z plays no part.
        return Vector2{local.x, local.y} * lastScale_ +
               Vector2{static_cast<float>(lastWidth_), static_cast<float>(lastHeight_)} * 0.5f;
    }
    const Vector3 world = transform()->TransformPoint(local);
    Camera* cam = worldCamera.Get();
    if (!cam) return {world.x, world.y};
    const Vector3 sp = cam->WorldToScreenPoint(world);
    return {sp.x, sp.y};
}

void Canvas::ForceUpdateCanvases() { LayoutGroup::RebuildAll(); }

const std::vector<Canvas*>& Canvas::allCanvases() { return Registry(); }

void Canvas::OnEnable() {
    RectTransform* rt = rectTransform();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    if (!scaler_) scaler_ = GetComponent<CanvasScaler>();
    if (isScreenSpace() && isRootCanvas() && !rt->driven_) {
        // Read the tree as laid out so far, then let the screen size it.
        rt->SyncSubtree();
        // Starts from the size already laid out, which stands until Refresh puts the screen's size
        // in its place.
        rt->drivenSize_ = rt->rect().size();
        rt->driven_ = true;
    }
    rt->canvas_ = this;
    // No screen has a width of -1, so the Refresh below cannot take a driven canvas for unchanged.
    lastWidth_ = lastHeight_ = -1;
    Registry().push_back(this);
    Refresh();
}

void Canvas::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    if (RectTransform* rt = rectTransform()) {
        if (rt->canvas_ == this) rt->canvas_ = nullptr;
        // Cleared so that the next OnEnable decides afresh from the render mode and parents of
        // that time.
        rt->driven_ = false;
    }
}

float CanvasScaler::ComputeScaleFactor(float w, float h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    const float rw = referenceResolution.x, rh = referenceResolution.y;
    if (rw <= 0 || rh <= 0 || w <= 0 || h <= 0) return 1.0f;
    switch (screenMatchMode) {
        // For a 3840x1080 screen and a 1920x1080 reference the ratios are 2 and 1. Expand takes 1,
        // so the canvas is never smaller than the reference; Shrink takes 2, so it is never
        // larger.
        case ScreenMatchMode::Expand: return std::min(w / rw, h / rh);
        case ScreenMatchMode::Shrink: return std::max(w / rw, h / rh);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float logW = std::log2(w / rw), logH = std::log2(h / rh);
    const float t = Mathf::Clamp01(matchWidthOrHeight);
    // Blending logarithms makes opposite ratios cancel: 2 and 0.5 at an even match give 1, where a
    // plain average would give 1.25.
    return std::exp2(logW + (logH - logW) * t);
}

void CanvasScaler::OnEnable() {
    if (Canvas* c = GetComponent<Canvas>()) {
        c->scaler_ = this;
        c->Refresh();
    }
}

void CanvasScaler::OnDisable() {
    // The scaler_ check leaves another scaler's attachment alone. Clearing comes before Refresh,
    // so the layout falls back to the canvas's own scaleFactor_.
    if (Canvas* c = GetComponent<Canvas>(); c && c->scaler_ == this) {
        c->scaler_ = nullptr;
        c->Refresh();
    }
}

}  // namespace engine
