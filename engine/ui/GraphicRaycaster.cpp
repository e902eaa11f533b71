#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<GraphicRaycaster*>& Registry() {
    static std::vector<GraphicRaycaster*> raycasters;
    return raycasters;
}

float Div(float a, float b) { return b != 0.0f ? a / b : a; }

// The node's own rectangle in its local space and its graphic, if that is hit by the local ray.
bool HitsSelf(const RectTransform* rt, Vector2 size, Vector3 o, Vector3 d, bool blocked) {
    if (!rt || blocked) return false;
    const Graphic* g = rt->graphic();
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled() || d.z == 0) return false;
    const float t = -o.z / d.z;
    if (t < 0) return false;
    const float px = o.x + d.x * t, py = o.y + d.y * t;
    const Vector2 pivot = rt->pivot();
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    // Rect::Contains, negative sizes included: minimum edges inclusive, maximum ones exclusive.
    const float minX = x0 < x1 ? x0 : x1, maxX = x0 < x1 ? x1 : x0;
    const float minY = y0 < y1 ? y0 : y1, maxY = y0 < y1 ? y1 : y0;
    return px >= minX && px < maxX && py >= minY && py < maxY;
}

using Bounds = RectTransform::SubtreeBounds;

// The subtree's box in its parent's plane (cached on its RectTransform). Every object counts,
// active or not, except those Visit passes by (a zero x or y scale), so the box only grows
// stale by a change that marks the subtree dirty.
const Bounds& SubtreeBox(const SceneObject* node, const RectTransform* rt, Vector2 parentSize) {
    Bounds& b = rt->hitBounds();
    const Transform* t = node->transform();
    if (!t->subtreeDirty() && b.parentSize.x == parentSize.x && b.parentSize.y == parentSize.y) return b;
    t->ClearSubtreeDirty();
    b.parentSize = parentSize;
    b.bounded = false;
    const Quaternion q = t->localRotation();
    if (q.x != 0 || q.y != 0) return b;  // turned out of the plane
    const Vector2 size = rt->SizeIn(parentSize);
    const Vector2 pivot = rt->pivot();
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    float minX = std::min(x0, x0 + size.x), maxX = std::max(x0, x0 + size.x);
    float minY = std::min(y0, y0 + size.y), maxY = std::max(y0, y0 + size.y);
    for (const SceneObject* child : node->children()) {
        const Vector3 s = child->transform()->localScale();
        if (s.x == 0 || s.y == 0) continue;
        const RectTransform* crt = RectTransform::Of(child);
        if (!crt) return b;
        const Bounds& cb = SubtreeBox(child, crt, size);
        if (!cb.bounded) return b;
        minX = std::min(minX, cb.min.x), maxX = std::max(maxX, cb.max.x);
        minY = std::min(minY, cb.min.y), maxY = std::max(maxY, cb.max.y);
    }
    const Vector3 s = t->localScale();
    const Vector3 p = t->localPosition();
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Vector2 corner : {Vector2{minX, minY}, Vector2{maxX, minY}, Vector2{minX, maxY}, Vector2{maxX, maxY}}) {
        const Vector3 c = q * Vector3{corner.x * s.x, corner.y * s.y, 0} + p;
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    // Widened so that rounding never leaves out a point the exact walk would reach.
    const float slack = 1e-3f + 1e-4f * std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(hi.x), std::fabs(hi.y)});
    b.min = {lo.x - slack, lo.y - slack};
    b.max = {hi.x + slack, hi.y + slack};
    b.bounded = std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y);
    return b;
}

// Reverse draw order: children last to first, then the node itself. Along a ray across the
// plane, a child whose box misses the point is passed by whole.
const SceneObject* Visit(const SceneObject* node, const RectTransform* rt, Vector3 o, Vector3 d, Vector2 size, bool blocked) {
    if (rt) {
        if (const CanvasGroup* g = rt->canvasGroup(); g && g->isActiveAndEnabled())
            blocked = g->ignoreParentGroups ? !g->blocksRaycasts : (blocked || !g->blocksRaycasts);
    }
    const auto& children = node->children();
    const bool across = d.x == 0 && d.y == 0;
    for (size_t i = children.size(); i-- > 0;) {
        const SceneObject* child = children[i];
        if (!child->activeInHierarchy()) continue;
        const Transform* t = child->transform();
        const Vector3 s = t->localScale();
        if (s.x == 0 || s.y == 0) continue;
        const RectTransform* crt = RectTransform::Of(child);
        if (across && crt) {
            const Bounds& box = SubtreeBox(child, crt, size);
            if (box.bounded && (o.x < box.min.x || o.x > box.max.x || o.y < box.min.y || o.y > box.max.y)) continue;
        }
        Vector3 co = o - t->localPosition();
        Vector3 cd = d;
        const Quaternion q = t->localRotation();
        if (q.x != 0 || q.y != 0 || q.z != 0) {
            const Quaternion inv = Quaternion::Inverse(q);
            co = inv * co;
            cd = inv * cd;
        }
        if (s.x != 1 || s.y != 1 || s.z != 1) {
            co = {co.x / s.x, co.y / s.y, Div(co.z, s.z)};
            cd = {cd.x / s.x, cd.y / s.y, Div(cd.z, s.z)};
        }
        const Vector2 cs = crt ? crt->SizeIn(size) : Vector2::zero();
        if (const SceneObject* hit = Visit(child, crt, co, cd, cs, blocked)) return hit;
    }
    return HitsSelf(rt, size, o, d, blocked) ? node : nullptr;
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

bool GraphicRaycaster::Raycast(Vector2 screen, RaycastResult& result) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return false;
    RectTransform* rt = c->rectTransform();
    if (!rt) return false;
    const Ray ray = c->ScreenRayInCanvas(screen);
    const Vector2 size = rt->rect().size();
    const SceneObject* hit = Visit(gameObject(), rt, ray.origin, ray.direction, size, !CanvasGroup::AllowsRaycasts(gameObject()->parent()));
    if (!hit) return false;
    result.gameObject = const_cast<SceneObject*>(hit);
    result.screenPosition = screen;
    result.sortingOrder = c->sortingOrder;
    return true;
}

const std::vector<GraphicRaycaster*>& GraphicRaycaster::all() { return Registry(); }

void GraphicRaycaster::OnEnable() { Registry().push_back(this); }

void GraphicRaycaster::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace engine
