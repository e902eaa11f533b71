#pragma once
// Selectable: the base of the interactive widgets (buttons, toggles, sliders, input fields).
// It is interactable when its own flag is set and every canvas group above it allows
// interaction; it is pressed while it is active, interactable and held by a pointer. Its visual
// state (normal, pressed, disabled, ...) changes through DoStateTransition, which derived
// widgets may override; headless, the transition is only recorded.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition : uint8_t { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };
    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color selectedColor{0.96f, 0.96f, 0.96f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
        float fadeDuration = 0.1f;
    };
    struct SpriteState {
        std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // interactable and allowed by the canvas groups above.
    bool IsInteractable() const;
    // Enabled on an active object.
    bool IsActive() const { return isActiveAndEnabled(); }
    // Active, interactable and held by a pointer.
    bool IsPressed() const;
    SelectionState currentSelectionState() const;
    // The latest transition: its state and whether it was instant.
    SelectionState lastTransitionState() const { return lastState_; }
    bool lastTransitionInstant() const { return lastInstant_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

public:
    Selectable() = default;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Re-evaluates the state and transitions to it.
    void EvaluateAndTransitionToSelectionState();
    void InstantClearState();

private:
    bool interactable_ = true;
    bool isPointerDown_ = false;
    SelectionState lastState_ = SelectionState::Normal;
    bool lastInstant_ = true;
};

}  // namespace engine
