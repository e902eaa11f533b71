/*
 * Turns pointer down, move and up calls into handler events on scene objects. Each pointer id has
 * one lasting record that carries press, drag and click state from call to call. PointerDown
 * hit-tests the position and picks the press and drag targets, PointerMove turns a press into a
 * drag once it passes the threshold, and PointerUp ends the gesture through Release. ExecuteEvents
 * finds the nearest object up the hierarchy that handles an event and delivers it to that object's
 * components. While the system is disabled, the three pointer calls do nothing.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;

struct EventState {
    std::map<int32_t, std::unique_ptr<PointerEventData>> pointers;
    Ref<SceneObject> selected;
    float dragThreshold = 10.0f;
    bool enabled = true;
};

EventState& S() {
    static EventState state;
    return state;
}

// Creates the record on first use and keeps it after release, so the last press and click time are
// there when the next press counts its clicks.
PointerEventData& Record(int32_t id) {
    auto& slot = S().pointers[id];
    if (!slot) slot = std::make_unique<PointerEventData>(id);
    return *slot;
}

// The result tells whether the component implements the interface, not how the handler fared
// inside Guarded.
template <class I>
bool Deliver(Component* c, PointerEventData& data, void (I::*method)(PointerEventData&), const char* where) {
    I* handler = dynamic_cast<I*>(c);
    if (!handler) return false;
    Guarded(where, [&] { (handler->*method)(data); });
    return true;
}

bool Dispatch(Component* c, PointerEventData& data, PointerEvent event) {
    switch (event) {
        case PointerEvent::Down: return Deliver(c, data, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
        case PointerEvent::Up: return Deliver(c, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
        case PointerEvent::Click: return Deliver(c, data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
        case PointerEvent::InitializePotentialDrag:
            return Deliver(c, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag, "OnInitializePotentialDrag");
        case PointerEvent::BeginDrag: return Deliver(c, data, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        case PointerEvent::Drag: return Deliver(c, data, &IDragHandler::OnDrag, "OnDrag");
        case PointerEvent::EndDrag: return Deliver(c, data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
    }
    return false;
}

// Mirrors the event-to-interface mapping of Dispatch without calling anything. A new PointerEvent
// needs a case in both, or objects would be found as targets and then receive nothing, or the
// reverse.
bool Handles(const Component* c, PointerEventData::InputButton, PointerEvent event) {
    switch (event) {
        case PointerEvent::Down: return dynamic_cast<const IPointerDownHandler*>(c);
        case PointerEvent::Up: return dynamic_cast<const IPointerUpHandler*>(c);
        case PointerEvent::Click: return dynamic_cast<const IPointerClickHandler*>(c);
        case PointerEvent::InitializePotentialDrag: return dynamic_cast<const IInitializePotentialDragHandler*>(c);
        case PointerEvent::BeginDrag: return dynamic_cast<const IBeginDragHandler*>(c);
        case PointerEvent::Drag: return dynamic_cast<const IDragHandler*>(c);
        case PointerEvent::EndDrag: return dynamic_cast<const IEndDragHandler*>(c);
    }
    return false;
}

// Raycasters of root canvases, topmost canvas first.
std::vector<GraphicRaycaster*> SortedRaycasters() {
    std::vector<GraphicRaycaster*> list;
    for (GraphicRaycaster* r : GraphicRaycaster::all()) {
        Canvas* c = r->canvas();
        if (c && c->isActiveAndEnabled() && c->isRootCanvas()) list.push_back(r);
    }
    std::reverse(list.begin(), list.end());  // the latest enabled first among equals
    // Overlay canvases precede the others whatever their sorting order: an overlay at 0 comes
    // before a camera canvas at 5. The sort must be stable to keep the reversed enable order among
    // equals.
    std::stable_sort(list.begin(), list.end(), [](GraphicRaycaster* a, GraphicRaycaster* b) {
        const Canvas* ca = a->canvas();
        const Canvas* cb = b->canvas();
        const bool oa = ca->renderMode == RenderMode::ScreenSpaceOverlay;
        const bool ob = cb->renderMode == RenderMode::ScreenSpaceOverlay;
        if (oa != ob) return oa;
        return ca->sortingOrder > cb->sortingOrder;
    });
    return list;
}

void UpdateHit(PointerEventData& data) {
    data.pointerCurrentRaycast = EventSystem::Raycast(data.position);
}

// The order is Up, Click, then EndDrag. EndDrag handlers still see dragging as true, but the press
// target is already cleared by then.
void Release(PointerEventData& data) {
    SceneObject* over = data.pointerCurrentRaycast.object();
    SceneObject* pressed = data.pointerPress();
    ExecuteEvents::Execute(pressed, data, PointerEvent::Up);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler(over, PointerEvent::Click);
    // Read again because the Up handler may have changed the press target.
    pressed = data.pointerPress();
    // Compares handlers, not the objects hit: a press on a button's label and a release on its
    // icon both resolve to the button, so it is clicked. A release elsewhere, or a press that
    // became another object's drag, gives no click.
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(pressed, data, PointerEvent::Click);
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.SetRawPointerPress(nullptr);
    if (SceneObject* drag = data.pointerDrag(); drag && data.dragging)
        ExecuteEvents::Execute(drag, data, PointerEvent::EndDrag);
    data.dragging = false;
    data.SetPointerDrag(nullptr);
    data.pressed = false;
}

}  // namespace

bool ExecuteEvents::CanHandle(const SceneObject* target, PointerEvent event) {
    if (!target || target->IsDestroyed() || !target->activeInHierarchy()) return false;
    for (const auto& c : target->components())
        if (c->isActiveAndEnabled() && Handles(c.get(), PointerEventData::InputButton::Left, event)) return true;
    return false;
}

bool ExecuteEvents::Execute(SceneObject* target, PointerEventData& data, PointerEvent event) {
    if (!target || target->IsDestroyed()) return false;
    // Handlers may add or remove components: walk a copy.
    std::array<Component*, 16> fixed{};
    std::vector<Component*> spill;
    const auto& cs = target->components();
    const size_t n = cs.size();
    // Up to 16 components fit the stack array; with 17 the whole list moves to the heap.
    Component** list = fixed.data();
    if (n > fixed.size()) {
        spill.resize(n);
        list = spill.data();
    }
    for (size_t i = 0; i < n; ++i) list[i] = cs[i].get();
    bool handled = false;
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Checked just before each delivery, since an earlier handler in this loop may have
        // destroyed or disabled a later component.
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        // Dispatch stands left of the ||, so later components still get the event after one has
        // handled it.
        handled = Dispatch(c, data, event) || handled;
    }
    return handled;
}

// The search includes root itself and stops at the nearest match, so an inner handler hides those
// above it.
SceneObject* ExecuteEvents::GetEventHandler(SceneObject* root, PointerEvent event) {
    for (SceneObject* o = root; o; o = o->parent())
        if (CanHandle(o, event)) return o;
    return nullptr;
}

// Returns the object chosen to receive the event, which may be an ancestor of the one hit, or null
// when nothing handles it.
SceneObject* ExecuteEvents::ExecuteHierarchy(SceneObject* root, PointerEventData& data, PointerEvent event) {
    SceneObject* target = GetEventHandler(root, event);
    if (target) Execute(target, data, event);
    return target;
}

void EventSystem::PointerDown(int32_t pointerId, Vector2 position) {
    if (!S().enabled) return;
    PointerEventData& data = Record(pointerId);
    // The old gesture is finished at its last known position before its fields are overwritten, so
    // its targets still get Up and, if dragging, EndDrag.
    if (data.pressed) {
        Log::Error("EventSystem: pointer " + std::to_string(pointerId) + " pressed again while down; released first");
        PointerUp(pointerId, data.position);
    }
    Input::SetTouch(pointerId, position, TouchPhase::Began);
    data.position = position;
    data.delta = Vector2::zero();
    data.pressPosition = position;
    data.pressed = true;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;
    UpdateHit(data);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    SceneObject* over = data.pointerCurrentRaycast.object();

    SceneObject* newPressed = ExecuteEvents::ExecuteHierarchy(over, data, PointerEvent::Down);
    // An object that handles only clicks must still become the press target, or Release would have
    // nothing to match its click against.
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler(over, PointerEvent::Click);
    const float now = Time::unscaledTime();
    // Each press is timed against the one before it, not the first of the series: presses on one
    // target at 0, 0.2 and 0.4 seconds count 1, 2 and 3.
    if (newPressed && newPressed == data.lastPress() && now - data.clickTime < kDoubleClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.SetPointerPress(newPressed);
    data.SetRawPointerPress(over);
    // Looked up separately from the press target, so a button inside a draggable list can hold the
    // press while the list holds the drag.
    data.SetPointerDrag(ExecuteEvents::GetEventHandler(over, PointerEvent::Drag));
    // Sent at press time, before any movement, so a handler can still turn off useDragThreshold
    // for this gesture.
    if (SceneObject* drag = data.pointerDrag())
        ExecuteEvents::Execute(drag, data, PointerEvent::InitializePotentialDrag);
}

void EventSystem::PointerMove(int32_t pointerId, Vector2 position) {
    if (!S().enabled) return;
    PointerEventData& data = Record(pointerId);
    data.delta = position - data.position;
    data.position = position;
    // A pointer that is not down only has its position and delta recorded; it causes no hit test
    // and no events.
    if (!data.pressed) return;
    Input::SetTouch(pointerId, position, TouchPhase::Moved);
    UpdateHit(data);
    if (!data.IsPointerMoving()) return;
    SceneObject* drag = data.pointerDrag();
    if (!drag) return;
    if (!data.dragging) {
        const float t = S().dragThreshold;
        // Measured from the press position, so slow movement adds up. Squares avoid a root: with a
        // threshold of 10, an offset of (6, 8) gives 100 against 100 and the drag begins.
        if (data.useDragThreshold && (data.pressPosition - position).sqrMagnitude() < t * t) return;
        // BeginDrag handlers run while dragging is still false.
        ExecuteEvents::Execute(drag, data, PointerEvent::BeginDrag);
        data.dragging = true;
    }
    // Read again because the BeginDrag handler may have changed or cleared the drag target.
    drag = data.pointerDrag();
    if (!drag) return;
    // A drag on another object cancels the press: its target gets Up but no Click. When one object
    // holds both, the press survives and can still end in a click. On later moves the press is
    // null, which Execute ignores.
    if (SceneObject* pressed = data.pointerPress(); pressed != drag) {
        ExecuteEvents::Execute(pressed, data, PointerEvent::Up);
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
    }
    ExecuteEvents::Execute(drag, data, PointerEvent::Drag);
}

void EventSystem::PointerUp(int32_t pointerId, Vector2 position) {
    if (!S().enabled) return;
    PointerEventData& data = Record(pointerId);
    // A release without a press, or a second release, sends nothing.
    if (!data.pressed) return;
    Input::SetTouch(pointerId, position, TouchPhase::Ended);
    data.delta = position - data.position;
    data.position = position;
    // Must precede Release, which takes the object under the pointer from this result.
    UpdateHit(data);
    Release(data);
}

void EventSystem::Tap(Vector2 position, int32_t pointerId) {
    PointerDown(pointerId, position);
    PointerUp(pointerId, position);
}

// Returns null for an id not yet used. The pointer stays valid until Reset, which destroys the
// records.
PointerEventData* EventSystem::GetPointer(int32_t pointerId) {
    const auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : it->second.get();
}

RaycastResult EventSystem::Raycast(Vector2 position) {
    // Pending layout is applied first, so the test sees current rectangles.
    Canvas::ForceUpdateCanvases();
    RaycastResult result;
    for (GraphicRaycaster* r : SortedRaycasters())
        if (r->Raycast(position, result)) return result;
    // A miss still reports where the test was made.
    result.screenPosition = position;
    return result;
}

// Gives at most one result per raycaster, topmost canvas first.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 position) {
    Canvas::ForceUpdateCanvases();
    std::vector<RaycastResult> results;
    for (GraphicRaycaster* r : SortedRaycasters()) {
        RaycastResult result;
        if (r->Raycast(position, result)) results.push_back(result);
    }
    return results;
}

float EventSystem::pixelDragThreshold() { return S().dragThreshold; }
// Negative values become 0, and with 0 the first move that counts as movement starts the drag.
void EventSystem::SetPixelDragThreshold(float pixels) { S().dragThreshold = pixels < 0 ? 0 : pixels; }
SceneObject* EventSystem::currentSelectedGameObject() { return S().selected.Get(); }
void EventSystem::SetSelectedGameObject(SceneObject* object) { S().selected = object; }
bool EventSystem::enabled() { return S().enabled; }
void EventSystem::SetEnabled(bool enabled) { S().enabled = enabled; }
// Drops the pointer records and the selection, and restores the threshold of 10 and the enabled
// state. Gestures in progress end without Up or EndDrag.
void EventSystem::Reset() { S() = EventState{}; }

}  // namespace engine
