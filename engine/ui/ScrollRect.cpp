/*
 * Scrolls a content rectangle by rewriting its anchored position, either from a pointer drag or
 * from a normalised position. Measurements are made in the viewport's local space: the view's
 * rectangle and the content's box are compared there to get offsets and scroll fractions. Moves
 * from drags, from the correction at a drag's end and from SetAxis all end in
 * SetContentAnchoredPosition, which applies the axis switches and raises the change event. A drag
 * depends on OnBeginDrag having recorded the start positions that OnDrag measures from.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::View() const {
    RectTransform* v = viewport.Get();
    return v ? v : RectTransform::Of(gameObject());
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = View();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = View();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetLocalCorners(corners);
    const Transform* ct = c->transform();
    const Transform* vt = v->transform();
    // Starts as an inverted box, so the first corner replaces all four limits. Taking the extremes
    // of all corners keeps the box right when the content is rotated or scaled relative to the
    // viewport.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vector3 p : corners) {
        // Content corners into the viewport's space (the content is normally its child).
        const Vector3 w = ct->TransformPoint(p);
        const Vector3 l = vt->InverseTransformPoint(w);
        minX = std::fmin(minX, l.x);
        minY = std::fmin(minY, l.y);
        maxX = std::fmax(maxX, l.x);
        maxY = std::fmax(maxY, l.y);
    }
    Rect b = Rect::MinMaxRect(minX, minY, maxX, maxY);
    const Rect view = ViewBounds();
    const Vector2 pivot = c->pivot();
    // Widens a box narrower than the view to the view's width, growing it around the content's
    // pivot. With a view 100 wide and content 60 wide, the excess is 40: pivot x 0 moves the
    // centre 20 to the right, so the left edges of box and content stay together, while pivot x 1
    // keeps the right edges together.
    if (const float excess = view.width - b.width; excess > 0) {
        const float cx = b.center().x - excess * (pivot.x - 0.5f);
        b.x = cx - view.width / 2;
        b.width = view.width;
    }
    if (const float excess = view.height - b.height; excess > 0) {
        const float cy = b.center().y - excess * (pivot.y - 0.5f);
        b.y = cy - view.height / 2;
        b.height = view.height;
    }
    return b;
}

// Returns the correction to add once the content has moved by delta, so that it covers the view
// again. With the view at 0..100 and content at 0..200, a delta of +30 opens a gap on the left and
// gives -30; a delta of -130 leaves the right edge at 70 and gives +30. ContentBounds is at least
// as large as the view, so both edges of an axis cannot be short at once beyond rounding. The
// 0.001 margin ignores float noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect c = ContentBounds();
    if (horizontal) {
        const float minOffset = view.xMin() - (c.xMin() + delta.x);
        const float maxOffset = view.xMax() - (c.xMax() + delta.x);
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const float minOffset = view.yMin() - (c.yMin() + delta.y);
        const float maxOffset = view.yMax() - (c.yMax() + delta.y);
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

float ScrollRect::horizontalNormalizedPosition() const {
    // The layout groups are rebuilt before measuring, as the bounds read next depend on the
    // content's size and position.
    LayoutGroup::RebuildAll();
    const Rect view = ViewBounds(), c = ContentBounds();
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (c.width <= view.width || Mathf::Approximately(c.width, view.width)) return view.xMin() > c.xMin() ? 1.0f : 0.0f;
    return (view.xMin() - c.xMin()) / (c.width - view.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    LayoutGroup::RebuildAll();
    const Rect view = ViewBounds(), c = ContentBounds();
    if (c.height <= view.height || Mathf::Approximately(c.height, view.height)) return view.yMin() > c.yMin() ? 1.0f : 0.0f;
    return (view.yMin() - c.yMin()) / (c.height - view.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetAxis(0, v.x);
    SetAxis(1, v.y);
}

void ScrollRect::SetAxis(int axis, float v) {
    RectTransform* c = content.Get();
    if (!c) return;
    LayoutGroup::RebuildAll();
    const Rect view = ViewBounds(), b = ContentBounds();
    const float hidden = axis == 0 ? b.width - view.width : b.height - view.height;
    // Inverts the normalised position: v is the fraction of the hidden length lying before the
    // view's lower edge. With the view starting at 0, 200 units hidden and v = 0.25, the content's
    // edge belongs at -50. v is used as given, without clamping.
    const float minPos = (axis == 0 ? view.xMin() : view.yMin()) - v * hidden;
    Vector2 pos = c->anchoredPosition();
    const float shift = minPos - (axis == 0 ? b.xMin() : b.yMin());
    if (std::fabs(shift) <= 0.01f) return;
    (axis == 0 ? pos.x : pos.y) += shift;
    SetContentAnchoredPosition(pos);
}

// An axis that is switched off keeps its old coordinate. If nothing is left to change, it returns
// before the event, so listeners hear only of real moves.
void ScrollRect::SetContentAnchoredPosition(Vector2 pos) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 old = c->anchoredPosition();
    if (!horizontal) pos.x = old.x;
    if (!vertical) pos.y = old.y;
    if (pos == old) return;
    c->SetAnchoredPosition(pos);
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::LocalPointer(const PointerEventData& e, Vector2& local) const {
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(View(), e.position, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) { (void)eventData; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content.Get()) return;
    // The start point is kept in the viewport's space, which stays put while the content moves
    // under the pointer. If the conversion fails, no drag starts.
    if (!LocalPointer(eventData, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content.Get()) return;
    Vector2 local;
    if (!LocalPointer(eventData, local)) return;
    // Measured from the start of the drag instead of adding up steps, so corrections made on the
    // way do not accumulate and the content lines up again when the pointer returns.
    Vector2 pos = contentStart_ + (local - pointerStart_);
    if (movementType == MovementType::Clamped) {
        const Vector2 current = content->anchoredPosition();
        // The bounds are measured with the content where it is now, so CalculateOffset needs the
        // step from there, not the whole distance of the drag.
        pos += CalculateOffset(pos - current);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    dragging_ = false;
    if (movementType == MovementType::Elastic && content.Get()) {
        // The content is already in place, so a zero delta asks how far it has been pulled past
        // the view's edges. Adding that offset brings it back in a single step.
        const Vector2 offset = CalculateOffset(Vector2::zero());
        if (offset.sqrMagnitude() > 0) SetContentAnchoredPosition(content->anchoredPosition() + offset);
    }
}

}  // namespace engine
