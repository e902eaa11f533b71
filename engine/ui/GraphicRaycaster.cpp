#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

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

// Reverse draw order: children last to first, then the node itself.
const SceneObject* Visit(const SceneObject* node, const RectTransform* rt, Vector3 o, Vector3 d, Vector2 size, bool blocked) {
    if (rt) {
        if (const CanvasGroup* g = rt->canvasGroup(); g && g->isActiveAndEnabled())
            blocked = g->ignoreParentGroups ? !g->blocksRaycasts : (blocked || !g->blocksRaycasts);
    }
    const auto& children = node->children();
    for (size_t i = children.size(); i-- > 0;) {
        const SceneObject* child = children[i];
        if (!child->activeInHierarchy()) continue;
        const Transform* t = child->transform();
        const Vector3 s = t->localScale();
        if (s.x == 0 || s.y == 0) continue;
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
        const RectTransform* crt = RectTransform::Of(child);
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
