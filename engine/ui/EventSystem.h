#pragma once
// The UI event system: routes pointer presses, moves and releases to the widgets.
//
// - One persistent record per pointer id (PointerEventData): the same object for every event of
//   that pointer for the whole run (Reset drops them).
// - Hit test: every enabled GraphicRaycaster of a root canvas, canvases from the top (overlays
//   first, then higher sorting order, then the latest enabled); the topmost raycast-target graphic
//   wins, so a full-screen image on top blocks every tap.
// - Press: pointer down goes to the nearest object at or above the hit that handles it (else the
//   nearest click handler takes the press); the nearest drag handler becomes the drag object and
//   gets the potential-drag event.
// - Move: past the drag threshold (from the press position; unless a potential-drag handler
//   cleared useDragThreshold) the drag object gets begin drag; then drag on every move. When the
//   drag object is not the pressed object, the pressed object gets pointer up and the press can no
//   longer click.
// - Release: the pressed object gets pointer up; it gets a click when the release is over it (the
//   nearest click handler at the release point is the pressed object) and it is still eligible;
//   then the drag object gets end drag.
// Events are delivered when injected (tests between frames; the runner's script at the input
// phase). Each handler runs guarded: a failure is logged and routing goes on. Layout groups are
// brought up to date before each hit test. Pointers also feed Input's touches.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

enum class PointerEvent : uint8_t { Down, Up, Click, InitializePotentialDrag, BeginDrag, Drag, EndDrag };

class ExecuteEvents {
public:
    // Runs the event on every enabled handler component of target; false when none handled it.
    static bool Execute(SceneObject* target, PointerEventData& data, PointerEvent event);
    // Execute on the nearest object at or above root that handles the event; that object, or null.
    static SceneObject* ExecuteHierarchy(SceneObject* root, PointerEventData& data, PointerEvent event);
    // The nearest object at or above root with an enabled handler, or null.
    static SceneObject* GetEventHandler(SceneObject* root, PointerEvent event);
    static bool CanHandle(const SceneObject* target, PointerEvent event);
};

class EventSystem {
public:
    static void PointerDown(int32_t pointerId, Vector2 position);
    static void PointerMove(int32_t pointerId, Vector2 position);
    static void PointerUp(int32_t pointerId, Vector2 position);
    // Press and release at one point.
    static void Tap(Vector2 position, int32_t pointerId = 0);

    // The pointer's record, null before its first event.
    static PointerEventData* GetPointer(int32_t pointerId);
    // The topmost graphic at the screen point (invalid result when none).
    static RaycastResult Raycast(Vector2 position);
    // Every raycaster's topmost hit, topmost canvas first.
    static std::vector<RaycastResult> RaycastAll(Vector2 position);

    // Pixels a pointer must move from its press before a drag begins (default 10).
    static float pixelDragThreshold();
    static void SetPixelDragThreshold(float pixels);
    static SceneObject* currentSelectedGameObject();
    static void SetSelectedGameObject(SceneObject* object);
    // While off, pointer events are dropped (default on).
    static bool enabled();
    static void SetEnabled(bool enabled);

    // Drops every pointer record, the selection and the settings.
    static void Reset();
};

}  // namespace engine
