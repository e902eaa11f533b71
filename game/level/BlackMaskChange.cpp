/*
 * Fades a full-screen black image in and out and shows lines of text that later disappear by
 * themselves. The mask calls kill m_fade, set a starting alpha and, where a fade is wanted, use
 * FadeMask, whose completion runs onComplete first and the step that hides the overlay second. The
 * text calls start a colour tween, with typing for the remarks, and end in StartHiding, which runs
 * HideText on another object. Callbacks hold Ref handles and test them, because the overlay, image
 * or label may be gone when they run.
 */
#include "game/level/BlackMaskChange.h"

#include <utility>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/IConfig.h"
#include "framework/assets/Language.h"

namespace Game {
namespace {

// [[time, value], ...] or [[time, value, inTangent, outTangent], ...].
bool ReadCurve(engine::AnimationCurve& out, const engine::Json& value) {
    // Keys are collected in a local list and `out` is assigned after the last one passed, so a
    // rejected value leaves the curve as it was. The size is checked key by key, so both forms may
    // be mixed: [[0, 0], [1, 1, 0, 0]] gives two keys, while [[0, 0, 1]] fails on its size of 3.
    // An empty array is accepted and gives a curve without keys.
    if (!value.is_array()) return false;
    std::vector<engine::Keyframe> keys;
    for (const engine::Json& key : value) {
        if (!key.is_array() || (key.size() != 2 && key.size() != 4)) return false;
        for (const engine::Json& number : key)
            if (!number.is_number()) return false;
        if (key.size() == 2) {
            keys.emplace_back(key[0].get<float>(), key[1].get<float>());
        } else {
            keys.emplace_back(key[0].get<float>(), key[1].get<float>(), key[2].get<float>(), key[3].get<float>());
        }
    }
    out = engine::AnimationCurve(std::move(keys));
    return true;
}

// The component of the entry object the hiding routine runs on; null without an entry.
engine::Component* EntryHost(const engine::World& world) {
    engine::SceneObject* entry = world.Find(BlackMaskChange::EntryObject);
    // The lookup goes by interface, but StartRoutine needs an engine::Component, hence the
    // cross-cast. The result is also null when the object has no such component.
    return entry ? dynamic_cast<engine::Component*>(entry->GetComponent<Module::IConfig>()) : nullptr;
}

}  // namespace

void BlackMaskChange::Register() {
    engine::ComponentRegistry::Register<BlackMaskChange>("BlackMaskChange")
        .Field("maskImage", &BlackMaskChange::maskImage)
        .Field("text", &BlackMaskChange::text)
        .Field("endText", &BlackMaskChange::endText)
        .Field("deathLabel", &BlackMaskChange::deathLabel)
        .Setter("resurrectionCurve", [](BlackMaskChange& b, const engine::Json& v, const engine::FieldContext&) {
            return ReadCurve(b.resurrectionCurve, v);
        });
}

engine::Ref<BlackMaskChange>& BlackMaskChange::Slot() {
    // Built on first use and shared by all callers; each Awake overwrites it, so the latest
    // overlay wins.
    static engine::Ref<BlackMaskChange> instance;
    return instance;
}

void BlackMaskChange::Awake() {
    Slot() = engine::Ref<BlackMaskChange>(this);
    SetShown(false);
}

void BlackMaskChange::SetShown(bool shown) { gameObject()->SetActive(shown); }

void BlackMaskChange::ShowTextObject(bool shown) {
    if (engine::Text* label = text.Get()) label->gameObject()->SetActive(shown);
}

void BlackMaskChange::SetMaskAlpha(float alpha) {
    if (engine::Image* mask = maskImage.Get()) mask->color = {0, 0, 0, alpha};
}

void BlackMaskChange::Completed() {
    // The callback is moved out and the member cleared before the call, so an action that installs
    // a new onComplete does not have it wiped afterwards. The explicit null is needed because a
    // moved-from std::function has an unspecified state.
    std::function<void()> action = std::move(onComplete);
    onComplete = nullptr;
    if (action) action();
}

engine::Tween BlackMaskChange::FadeMask(float alpha, float time, std::function<void()> then) {
    // The getter and setter capture handles instead of `this`; with the image gone the getter
    // yields 0 and the setter does nothing.
    engine::Ref<engine::Image> mask = maskImage;
    engine::Ref<BlackMaskChange> self(this);
    m_fade = engine::Tweens::To([mask] { return mask ? mask->color.a : 0.0f; },
                                [mask](float a) {
                                    if (engine::Image* image = mask.Get()) image->color.a = a;
                                },
                                alpha, time)
                 .SetIgnoreTimeScale()
                 .SetTarget(mask.Get())
                 .OnComplete([self, then = std::move(then)] {
                     BlackMaskChange* overlay = self.Get();
                     if (!overlay) return;
                     // onComplete runs while the overlay is still shown; `then`, which hides it
                     // for Close and Resurrection, comes after. `then` must do its own check of
                     // the overlay, since the action may have destroyed it.
                     overlay->Completed();
                     if (then) then();
                 });
    return m_fade;
}

void BlackMaskChange::Black() {
    // Killed first, or a running fade would go on writing its own alpha over the opaque mask.
    m_fade.Kill();
    if (engine::Text* label = text.Get()) label->text.clear();
    SetShown(true);
    SetMaskAlpha(1.0f);
}

void BlackMaskChange::Open(float time, bool) {
    m_fade.Kill();
    if (engine::Text* label = text.Get()) label->text.clear();
    ShowTextObject(true);
    // Set before the object is shown, so the alpha left by an earlier fade does not appear.
    SetMaskAlpha(0.0f);
    SetShown(true);
    FadeMask(1.0f, time, nullptr);
}

void BlackMaskChange::Close(float time) {
    m_fade.Kill();
    tweener1.Kill();
    tweener2.Kill();
    if (engine::Text* label = text.Get()) label->text.clear();
    // The immediate branch bypasses Completed, so a pending onComplete waits for a later fade:
    // after OnComplete(f), Close(0) and Open(1), f runs when that Open has finished.
    if (time > 0.0f) {
        SetMaskAlpha(1.0f);
        engine::Ref<BlackMaskChange> self(this);
        FadeMask(0.0f, time, [self] {
            if (BlackMaskChange* overlay = self.Get()) overlay->SetShown(false);
        });
        return;
    }
    SetMaskAlpha(0.0f);
    SetShown(false);
}

void BlackMaskChange::Resurrection(float time) {
    m_fade.Kill();
    if (engine::Text* label = text.Get()) label->text.clear();
    SetMaskAlpha(1.0f);
    SetShown(true);
    engine::Ref<BlackMaskChange> self(this);
    FadeMask(0.0f, time, [self] {
        // FadeMask returns its tween so that the easing can be set on it here; Close leaves the
        // easing alone.
        if (BlackMaskChange* overlay = self.Get()) overlay->SetShown(false);
    }).SetEase(resurrectionCurve);
}

engine::Tween BlackMaskChange::TextColorTo(float alpha, float time) {
    engine::Ref<engine::Text> label = text;
    return engine::Tweens::To<engine::Vector4>(
               [label] {
                   // All four channels are animated, so a label of another colour moves to white
                   // while its alpha changes. The clear colour stands in when the label is gone.
                   const engine::Color c = label ? label->color : engine::Color::clear();
                   return engine::Vector4(c.r, c.g, c.b, c.a);
               },
               [label](engine::Vector4 v) {
                   if (engine::Text* shown = label.Get()) shown->color = {v.x, v.y, v.z, v.w};
               },
               engine::Vector4(1, 1, 1, alpha), time)
        .SetTarget(label.Get());
}

void BlackMaskChange::ShowText() {
    engine::Text* label = text.Get();
    if (deathLabel.empty() || !label) return;
    // The index must stay below the size, so this relies on Range leaving out its upper bound:
    // with the five default keys, 0 to 4. The early return above keeps an empty list from being
    // indexed.
    const std::string& key = deathLabel[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(deathLabel.size())))];
    label->text.clear();
    ShowTextObject(true);
    tweener1 = TextColorTo(1.0f, TextFadeSeconds).SetIgnoreTimeScale();
    tweener2 = engine::Tweens::Type(label, Module::Language::GetContent(key), TypingSeconds, true).SetIgnoreTimeScale();
    StartHiding();
}

void BlackMaskChange::ShowText(const std::string& value) {
    engine::Text* label = text.Get();
    if (!label) return;
    label->text.clear();
    tweener1 = TextColorTo(1.0f, TextFadeSeconds);
    tweener2 = engine::Tweens::Type(label, value, TypingSeconds, true);
    StartHiding();
}

void BlackMaskChange::ShowEndText() {
    engine::Text* label = text.Get();
    if (!label) return;
    label->text = Module::Language::GetContent(endText);
    TextColorTo(1.0f, TextFadeSeconds);
    StartHiding();
}

void BlackMaskChange::StartHiding() {
    // The routine gets a handle to the overlay, not a pointer, because it runs on the entry
    // component and may outlive it. Without that component it is not started and the text stays
    // until something else clears it.
    engine::Routine routine = HideText(engine::Ref<BlackMaskChange>(this));
    if (engine::Component* host = EntryHost(world())) host->StartRoutine(std::move(routine));
}

engine::Routine BlackMaskChange::HideText(engine::Ref<BlackMaskChange> self) {
    // Counted from the start of the remark. On game time the typing ends at 1.5 s, the full text
    // stands for 2 s, the fade begins at 3.5 s and the line is hidden at 4 s.
    co_await engine::WaitForSeconds(TextShownSeconds);
    // Resolved after the wait, since the overlay may have been destroyed while the routine was
    // suspended.
    BlackMaskChange* overlay = self.Get();
    if (!overlay) co_return;
    overlay->TextColorTo(0.0f, TextFadeSeconds).OnComplete([self] {
        BlackMaskChange* owner = self.Get();
        if (!owner) return;
        if (engine::Text* label = owner->text.Get()) label->text.clear();
        owner->ShowTextObject(false);
    });
}

}  // namespace Game
