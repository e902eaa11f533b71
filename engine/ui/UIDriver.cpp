/*
 * Finds scene objects by path, then sends input to their place on screen or reads their component
 * state back. Pointer calls pass through the EventSystem, so what receives them depends on the
 * screen point. The readers and Type talk to components directly, whatever is drawn on top. A
 * missing world, object or component gives an empty optional or false.
 */
#include "engine/ui/UIDriver.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

SceneObject* FindObject(std::string_view path) {
    World* world = World::Current();
    return world ? world->Find(path) : nullptr;
}

std::optional<Vector2> CenterOf(std::string_view path, bool log) {
    SceneObject* o = FindObject(path);
    RectTransform* rt = o ? RectTransform::Of(o) : nullptr;
    // One message covers three cases: no current world, no object at the path, or an object
    // without a RectTransform.
    if (!rt) {
        if (log) Log::Error("UIDriver: no active UI object at '" + std::string(path) + "'");
        return std::nullopt;
    }
    // Pending layout is settled first; otherwise a widget changed since the last update could be
    // located at its old place.
    Canvas::ForceUpdateCanvases();
    const Vector2 p = RectTransformUtility::CenterOnScreen(rt);
    // The range is half open: on a screen 1920 wide, x 1919.5 is on it and 1920 is not. The centre
    // alone is tested, so a widget cut by the edge can still pass.
    const bool onScreen = p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) && p.y < static_cast<float>(Screen::height());
    if (!onScreen) {
        if (log) Log::Error("UIDriver: '" + std::string(path) + "' is off screen");
        return std::nullopt;
    }
    return p;
}

}  // namespace

bool UIDriver::Tap(std::string_view path, int32_t pointerId) {
    const auto p = CenterOf(path, true);
    if (!p) return false;
    TapAt(*p, pointerId);
    return true;
}

void UIDriver::TapAt(Vector2 screen, int32_t pointerId) { EventSystem::Tap(screen, pointerId); }
void UIDriver::Press(Vector2 screen, int32_t pointerId) { EventSystem::PointerDown(pointerId, screen); }
void UIDriver::Move(Vector2 screen, int32_t pointerId) { EventSystem::PointerMove(pointerId, screen); }
void UIDriver::Release(Vector2 screen, int32_t pointerId) { EventSystem::PointerUp(pointerId, screen); }

bool UIDriver::Drag(std::string_view path, Vector2 delta, int32_t steps, int32_t pointerId) {
    const auto p = CenterOf(path, true);
    if (!p) return false;
    // Keeps the division below valid: zero or negative steps become one jump.
    if (steps < 1) steps = 1;
    Press(*p, pointerId);
    // Points are measured from the start, not added up, so rounding doesn't accumulate: delta
    // (100, 0) in 4 steps visits offsets 25, 50, 75 and 100. The end point is not checked against
    // the screen.
    for (int32_t i = 1; i <= steps; ++i) Move(*p + delta * (static_cast<float>(i) / static_cast<float>(steps)), pointerId);
    Release(*p + delta, pointerId);
    return true;
}

void UIDriver::PressKey(KeyCode key) { Input::TapKey(key); }

// Unlogged, so a caller can ask for a widget that may be absent.
std::optional<Vector2> UIDriver::ScreenPosition(std::string_view path) { return CenterOf(path, false); }

std::optional<std::string> UIDriver::ReadText(std::string_view path) {
    SceneObject* o = FindObject(path);
    if (!o) return std::nullopt;
    // Text wins even when it is empty.
    if (const Text* t = o->GetComponent<Text>()) return t->text;
    if (const InputField* f = o->GetComponent<InputField>()) return f->text();
    return std::nullopt;
}

std::optional<bool> UIDriver::ReadToggle(std::string_view path) {
    SceneObject* o = FindObject(path);
    const Toggle* t = o ? o->GetComponent<Toggle>() : nullptr;
    // Empty means no toggle, which callers must tell apart from a stored false.
    if (!t) return std::nullopt;
    return t->isOn();
}

std::optional<bool> UIDriver::ReadInteractable(std::string_view path) {
    SceneObject* o = FindObject(path);
    const Selectable* s = o ? o->GetComponent<Selectable>() : nullptr;
    if (!s) return std::nullopt;
    return s->IsInteractable();
}

bool UIDriver::ReadVisible(std::string_view path) {
    SceneObject* o = FindObject(path);
    if (!o || !o->activeInHierarchy()) return false;
    // Alphas are not multiplied: one enabled group at 0, here or on an ancestor, hides the object,
    // while 0.01 counts as visible.
    for (const SceneObject* p = o; p; p = p->parent()) {
        const CanvasGroup* g = p->GetComponent<CanvasGroup>();
        if (g && g->isActiveAndEnabled() && !(g->alpha > 0)) return false;
    }
    return true;
}

std::optional<float> UIDriver::ReadAlpha(std::string_view path) {
    SceneObject* o = FindObject(path);
    if (!o) return std::nullopt;
    // Ancestors are left out, so this can read 1 below a group at 0.
    if (const CanvasGroup* g = o->GetComponent<CanvasGroup>()) return g->alpha;
    if (const Graphic* g = o->GetComponent<Graphic>()) return g->color.a;
    return std::nullopt;
}

std::optional<float> UIDriver::ReadFill(std::string_view path) {
    SceneObject* o = FindObject(path);
    const Image* image = o ? o->GetComponent<Image>() : nullptr;
    if (!image) return std::nullopt;
    return image->fillAmount;
}

std::optional<float> UIDriver::ReadSlider(std::string_view path) {
    SceneObject* o = FindObject(path);
    const Slider* slider = o ? o->GetComponent<Slider>() : nullptr;
    if (!slider) return std::nullopt;
    // The value in the slider's own range: 5 on a 0 to 10 slider reads 5, not 0.5.
    return slider->value();
}

bool UIDriver::Type(std::string_view path, std::string text) {
    SceneObject* o = FindObject(path);
    InputField* f = o ? o->GetComponent<InputField>() : nullptr;
    if (!f || !f->IsActive() || !f->IsInteractable() || f->readOnly) return false;
    // The field is activated before its text changes, the order in which a user focuses and types.
    f->ActivateInputField();
    f->SetText(std::move(text));
    return true;
}

KeyScript::WidgetDriver UIDriver::ScriptDriver() {
    KeyScript::WidgetDriver d;
    d.tap = [](const std::string& path) { return Tap(path); };
    d.locate = [](const std::string& path) { return CenterOf(path, true); };
    d.press = [](Vector2 p, int32_t id) { Press(p, id); };
    d.move = [](Vector2 p, int32_t id) { Move(p, id); };
    d.release = [](Vector2 p, int32_t id) { Release(p, id); };
    // Scripts get a fixed four moves per drag.
    d.drag = [](const std::string& path, Vector2 delta, int32_t id) { return Drag(path, delta, 4, id); };
    return d;
}

SceneObject* UIDriver::HitAt(Vector2 screen) { return EventSystem::Raycast(screen).object(); }

}  // namespace engine
