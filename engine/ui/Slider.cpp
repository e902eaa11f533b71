/*
 * Maps a number in a range to the anchors of a fill and a handle, and maps pointer positions back
 * to that number. A press or drag becomes a fraction of the track in UpdateDrag, which passes
 * through SetNormalizedValue to SetValue. Set limits and rounds the value, stores it, and moves
 * the visuals before listeners are told.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::value() const {
    // Rounding and limits are applied again on reading, so the result follows the current range
    // and wholeNumbers setting. Clamping comes last because rounding can leave the range: 3.5 with
    // a maximum of 3.5 rounds to 4 and is brought back.
    const float v = wholeNumbers ? std::nearbyint(value_) : value_;
    return Mathf::Clamp(v, minValue, maxValue);
}

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }

void Slider::Set(float v, bool notify) {
    float nv = Mathf::Clamp(v, minValue, maxValue);
    if (wholeNumbers) nv = std::nearbyint(nv);  // halves to even
    // Compared after clamping and rounding, so a small drag that lands on the same step does
    // nothing: with whole numbers and 2 stored, 2.4 ends here.
    if (value_ == nv) return;
    value_ = nv;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(nv);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    auto with = [axis](Vector2 v, float f) {
        (axis == 0 ? v.x : v.y) = f;
        return v;
    };
    // The fill stretches between anchors from the starting edge to the value. At t = 0.25 it spans
    // 0 to 0.25, or 0.75 to 1 when reversed. The other axis, the pivot, the position and the size
    // delta are passed back unchanged.
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
        amin = with(amin, reverse ? 1 - t : 0);
        amax = with(amax, reverse ? 1 : t);
        fill->SetLayout(amin, amax, fill->pivot(), fill->anchoredPosition(), fill->sizeDelta());
    }
    if (RectTransform* handle = handleRect.Get()) {
        const float p = reverse ? 1 - t : t;
        handle->SetLayout(with(handle->anchorMin(), p), with(handle->anchorMax(), p), handle->pivot(),
                          handle->anchoredPosition(), handle->sizeDelta());
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = RectTransform::Of(gameObject());
    // The handle's anchors are fractions of its parent, so the pointer is measured in that parent
    // to make the handle land under it. Without a handle or a parent, the slider's own rectangle
    // serves.
    if (RectTransform* h = handleRect.Get(); h && h->gameObject()->parent()) area = RectTransform::Of(h->gameObject()->parent());
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, local)) return;
    const Rect r = area->rect();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    // With r.x = -100 and a width of 200, a pointer at local x -50 gives 0.25, which right-to-left
    // turns into 0.75. A track of zero length yields 0 before any reversal.
    float t = vertical ? (r.height != 0 ? (local.y - r.y) / r.height : 0) : (r.width != 0 ? (local.x - r.x) / r.width : 0);
    t = Mathf::Clamp01(t);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base runs first, so the widget is selected and marked as held before the value jumps to
    // the pointer.
    Selectable::OnPointerDown(eventData);
    if (IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
