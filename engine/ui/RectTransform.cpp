/*
 * Places a rectangle in its parent's by anchors, pivot, anchored position and size delta, and
 * keeps that in step with the plain local position of the Transform. Sizes are not stored but
 * worked out up the parent chain on each call, except for driven rectangles, which take a size set
 * from outside. Sync reads the Transform into the anchored position, and Apply writes it back. A
 * layout change must sync the whole subtree before it touches a field and apply it afterwards.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
bool SameXY(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y; }

}  // namespace

RectTransform* RectTransform::Create(World& world, std::string name, Transform* parent) {
    SceneObject* o = world.CreateObject(std::move(name), parent);
    return o->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Create(World& world, std::string name, RectTransform* parent) {
    return Create(world, std::move(name), parent ? parent->transform() : nullptr);
}

RectTransform* RectTransform::Of(const SceneObject* object) {
    if (!object) return nullptr;
    // One program, one type_info per class: the address comparison is exact and spares strcmp.
    static const std::type_info* const self = &typeid(RectTransform);
    const auto& cs = object->components();
    // Index 0 is passed over, so the search relies on a RectTransform never being the first
    // component. Only the exact class matches.
    for (size_t i = 1; i < cs.size(); ++i) {
        const Component& c = *cs[i];
        if (&typeid(c) == self) return static_cast<RectTransform*>(cs[i].get());
    }
    return nullptr;
}

void RectTransform::Awake() {
    transform()->MarkSubtreeDirty();  // the parent's box now holds this rectangle
    // Finds the graphic and canvas group that were added before the rectangle; the first of each
    // is kept.
    for (const auto& c : gameObject()->components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !graphic_) graphic_ = g;
        if (auto* cg = dynamic_cast<CanvasGroup*>(c.get()); cg && !group_) group_ = cg;
    }
}

ObjectId RectTransform::ParentId() const {
    const SceneObject* p = gameObject()->parent();
    return p ? p->Id() : 0;
}

Rect RectTransform::parentRect() const {
    const SceneObject* p = gameObject()->parent();
    const RectTransform* prt = p ? Of(p) : nullptr;
    return prt ? prt->rect() : Rect{};
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
    if (driven_) return drivenSize_;
    // In a 200 x 100 parent, anchors (0, 0) to (1, 0.5) with a delta of (-20, 10) give 200 - 20 =
    // 180 by 50 + 10 = 60.
    return Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
}

// The point in the parent's local space from which the anchored position counts. A 200 x 100
// parent with a centred pivot starts at (-100, -50), so with both anchors at (0, 1) the reference
// is (-100, 50).
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    const Vector2 a = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return pr.position() + Mul(pr.size(), a);
}

Rect RectTransform::rect() const {
    if (driven_ && canvas_) canvas_->Refresh();
    const Vector2 size = driven_ ? drivenSize_ : SizeIn(parentRect().size());
    // The local origin is the pivot, so the minimum corner lies pivot times size below it.
    const Vector2 min = -Mul(pivot_, size);
    return {min.x, min.y, size.x, size.y};
}

void RectTransform::Sync() const {
    if (driven_) return;
    const Vector3 local = transform()->localPosition();
    const ObjectId pid = ParentId();
    // A position other than the one last written, or another parent, means the object was moved
    // from outside, and the anchored position is derived anew. A change of z alone does not count,
    // and a resized parent goes unnoticed here, which is why SetLayout syncs the subtree first.
    if (synced_ && pid == parentId_ && SameXY(local, written_)) return;
    const Vector2 ref = AnchorReference(parentRect());
    // With the reference at (-100, 50), a local position of (-40, 10) reads as (60, -40).
    anchored_ = Vector2{local.x, local.y} - ref;
    written_ = local;
    parentId_ = pid;
    synced_ = true;
}

void RectTransform::Apply() {
    if (driven_) return;
    Vector3 local = transform()->localPosition();
    const Vector2 p = AnchorReference(parentRect()) + anchored_;
    local.x = p.x;
    local.y = p.y;
    transform()->SetLocalPosition(local);
    // Remembered so that the next Sync does not take this write for a move from outside.
    written_ = local;
    parentId_ = ParentId();
    synced_ = true;
}

void RectTransform::SyncSubtree() const {
    for (const SceneObject* child : gameObject()->children()) {
        // The walk stops at a child without a RectTransform: rectangles below it get no size from
        // above, so the change cannot move them.
        if (const RectTransform* rt = Of(child)) {
            rt->Sync();
            rt->SyncSubtree();
        }
    }
}

void RectTransform::ApplySubtree() {
    for (const SceneObject* child : gameObject()->children()) {
        if (RectTransform* rt = Of(child)) {
            rt->Apply();
            rt->ApplySubtree();
        }
    }
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

Vector3 RectTransform::anchoredPosition3D() const {
    Sync();
    return {anchored_.x, anchored_.y, transform()->localPosition().z};
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_); }

void RectTransform::SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta) {
    Sync();
    // Outside moves must be taken in while the old sizes still hold; against the new ones they
    // would give wrong anchored positions. Afterwards the children follow: when a centred parent
    // grows from 200 to 300, a child at -10 from its right edge goes from local x 90 to 140.
    SyncSubtree();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchored_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    Apply();
    ApplySubtree();
}

void RectTransform::SetAnchorMin(Vector2 v) { SetLayout(v, anchorMax_, pivot_, anchoredPosition(), sizeDelta_); }
// The size delta is kept, so spreading the anchors resizes: a width of 50 at one anchor becomes
// 250 across a 200 wide parent.
void RectTransform::SetAnchorMax(Vector2 v) { SetLayout(anchorMin_, v, pivot_, anchoredPosition(), sizeDelta_); }
void RectTransform::SetPivot(Vector2 v) { SetLayout(anchorMin_, anchorMax_, v, anchoredPosition(), sizeDelta_); }
void RectTransform::SetSizeDelta(Vector2 v) { SetLayout(anchorMin_, anchorMax_, pivot_, anchoredPosition(), v); }

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchored_ = v;
    // No pass over the subtree: the size is unchanged, so the children's local positions still
    // hold.
    Apply();
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Vector3 local = transform()->localPosition();
    local.z = v.z;
    // Written first, because Apply reads the local position again and keeps its z.
    transform()->SetLocalPosition(local);
    SetAnchoredPosition({v.x, v.y});
}

void RectTransform::SetOffsetMin(Vector2 v) {
    const Vector2 offset = v - offsetMin();
    // Moves the lower-left corner and leaves the upper-right one. On one axis with position 60,
    // delta 100 and pivot 0.5 the offsets are 10 and 110; setting the minimum to 30 gives position
    // 70 and delta 80, so the maximum stays 110.
    SetLayout(anchorMin_, anchorMax_, pivot_, anchoredPosition() + Mul(offset, Vector2::one() - pivot_), sizeDelta_ - offset);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    SetLayout(anchorMin_, anchorMax_, pivot_, anchoredPosition() + Mul(offset, pivot_), sizeDelta_ + offset);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 ps = parentRect().size();
    Vector2 sd = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // The inverse of SizeIn: a width of 150 with anchors 0.25 to 0.75 in a 200 wide parent
        // needs a delta of 50.
        sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, pos = anchoredPosition();
    if (vertical) {
        amin.y = amax.y = anchor;
        sd.y = size;
        // From the top or right edge inwards is negative: inset 10, size 100 and pivot 0.5 give
        // -60, which puts the far edge at -10.
        pos.y = end ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    } else {
        amin.x = amax.x = anchor;
        sd.x = size;
        pos.x = end ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    }
    SetLayout(amin, amax, pivot_, pos, sd);
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
    const Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    // The root canvas's pose is updated before the matrix below is read from the Transform.
    if (Canvas* c = canvas()) c->rootCanvas()->UpdatePose();
    GetLocalCorners(corners);
    const Matrix4x4 m = transform()->localToWorldMatrix();
    for (Vector3& p : corners) p = m.MultiplyPoint3x4(p);
}

Canvas* RectTransform::canvas() const {
    // Starts at the object itself, so a rectangle that holds a canvas answers with its own.
    for (const SceneObject* o = gameObject(); o; o = o->parent()) {
        const RectTransform* rt = Of(o);
        if (rt && rt->canvas_) return rt->canvas_;
    }
    return nullptr;
}

}  // namespace engine
