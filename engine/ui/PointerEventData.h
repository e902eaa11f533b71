#pragma once
// The pointer events of the UI: one persistent record per pointer, and the handler interfaces a
// component implements to receive them (see EventSystem.h for the routing).
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"

namespace engine {

// What a hit test found at a screen point.
struct RaycastResult {
    Ref<SceneObject> gameObject;   // the graphic's object hit, none when nothing
    Vector2 screenPosition;
    int32_t sortingOrder = 0;      // of the canvas
    SceneObject* object() const { return gameObject.Get(); }
    bool isValid() const { return gameObject.Get() != nullptr; }
};

// One record per pointer id, kept by the event system for the whole run: the same object is
// handed to every event of that pointer, so handlers may key tables by its address or read its
// current position in later frames. Object fields read none once their objects are destroyed.
class PointerEventData {
public:
    enum class InputButton : uint8_t { Left, Right, Middle };

    explicit PointerEventData(int32_t id) : pointerId(id) {}
    PointerEventData(const PointerEventData&) = delete;
    PointerEventData& operator=(const PointerEventData&) = delete;

    const int32_t pointerId;
    InputButton button = InputButton::Left;
    Vector2 position;               // screen pixels, now
    Vector2 delta;                  // movement of the latest event
    Vector2 pressPosition;          // where the press began
    bool pressed = false;           // the pointer is down
    bool eligibleForClick = false;  // a release over the pressed object clicks
    bool dragging = false;          // a drag began (past the threshold)
    bool useDragThreshold = true;   // a potential-drag handler may clear it
    int32_t clickCount = 0;
    float clickTime = 0;            // unscaled time of the latest press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The object that took the press (handles pointer down, or else click), none when nothing did.
    SceneObject* pointerPress() const { return pointerPress_.Get(); }
    // The object the press hit (before bubbling).
    SceneObject* rawPointerPress() const { return rawPointerPress_.Get(); }
    // The drag handler the press found, none when nothing.
    SceneObject* pointerDrag() const { return pointerDrag_.Get(); }
    SceneObject* lastPress() const { return lastPress_.Get(); }
    // The previous pressed object becomes lastPress.
    void SetPointerPress(SceneObject* o) {
        if (Ref<SceneObject>(o) == pointerPress_) return;
        lastPress_ = pointerPress_;
        pointerPress_ = o;
    }
    void SetRawPointerPress(SceneObject* o) { rawPointerPress_ = o; }
    void SetPointerDrag(SceneObject* o) { pointerDrag_ = o; }
    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }

private:
    Ref<SceneObject> pointerPress_, rawPointerPress_, pointerDrag_, lastPress_;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace engine
