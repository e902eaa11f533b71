#pragma once
// The test and script driver of the UI: taps a widget by its object path, presses, moves and
// releases pointers, presses keys, and reads what a screen shows. Taps go through the event
// system like a finger: at the widget's centre on screen, so whatever lies on top (a full-screen
// mask) takes them instead. Paths are those of World::Find ("UIRoot/Canvas/Windows/MainUI/StartBtn").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Input.h"
#include "engine/core/KeyScript.h"
#include "engine/math/Vector2.h"

namespace engine {

class SceneObject;

class UIDriver {
public:
    // Press and release at the centre of the active object at path; false (logged) when there is
    // no such object, it has no rectangle, or it lies off screen.
    static bool Tap(std::string_view path, int32_t pointerId = 0);
    static void TapAt(Vector2 screen, int32_t pointerId = 0);
    // Pointer steps, routed as they are given.
    static void Press(Vector2 screen, int32_t pointerId = 0);
    static void Move(Vector2 screen, int32_t pointerId = 0);
    static void Release(Vector2 screen, int32_t pointerId = 0);
    // Press at the object's centre, move by delta in `steps` equal moves, release there.
    static bool Drag(std::string_view path, Vector2 delta, int32_t steps = 4, int32_t pointerId = 0);
    // A key tap (down at the next input phase, up at the one after).
    static void PressKey(KeyCode key);

    // The centre of the object's rectangle in screen pixels.
    static std::optional<Vector2> ScreenPosition(std::string_view path);
    // The text shown: the object's Text, else its InputField's value; none without either.
    static std::optional<std::string> ReadText(std::string_view path);
    // A toggle's value; none without a toggle.
    static std::optional<bool> ReadToggle(std::string_view path);
    // A selectable's interactability; none without a selectable.
    static std::optional<bool> ReadInteractable(std::string_view path);
    // Shown: an object active in the hierarchy at the path (paths only reach active objects) with
    // every enabled CanvasGroup at and above it above alpha 0.
    static bool ReadVisible(std::string_view path);
    // The object's own CanvasGroup alpha, else its graphic's colour alpha; none without either.
    static std::optional<float> ReadAlpha(std::string_view path);
    // An image's fill amount; none without an image.
    static std::optional<float> ReadFill(std::string_view path);
    // A slider's value; none without a slider.
    static std::optional<float> ReadSlider(std::string_view path);
    // Sets an input field's value as typing would (reported); false without an interactable field.
    static bool Type(std::string_view path, std::string text);
    // The hooks a key script drives widgets with (taps, held presses, drags).
    static KeyScript::WidgetDriver ScriptDriver();
    // What a tap at the object's centre would hit first (null when nothing).
    static SceneObject* HitAt(Vector2 screen);
};

}  // namespace engine
