#pragma once
// ScrollRect: drags its content inside its viewport (its own rectangle when no viewport is set).
// The content's child order is its layout order (put a layout group on it). Headless, a drag
// moves the content with the pointer; Clamped keeps the content covering the view during the
// drag, Elastic snaps back when the drag ends (there is no animation), Unrestricted never limits.
// Normalised positions: 0 shows the start (left, bottom), 1 the end (right, top).
#include "engine/core/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType : uint8_t { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    bool inertia = true;
    float scrollSensitivity = 1.0f;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetAxis(0, v); }
    void SetVerticalNormalizedPosition(float v) { SetAxis(1, v); }
    bool isDragging() const { return dragging_; }
    void StopMovement() {}

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    RectTransform* View() const;
    // Both in the viewport's local space; a content smaller than the view counts as view-sized.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetAxis(int axis, float v);
    void SetContentAnchoredPosition(Vector2 pos);
    bool LocalPointer(const PointerEventData& e, Vector2& local) const;

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
};

}  // namespace engine
