/*
 * Tracks whether a widget is enabled for input, held or selected, and turns that into one visual
 * state. Pointer and enable events update the flags or the event system's selection, then
 * currentSelectionState derives the state and DoStateTransition receives it. Selection itself is
 * not stored here but read from EventSystem.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value && EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    if (IsActive()) DoStateTransition(currentSelectionState(), false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

bool Selectable::IsPressed() const { return IsActive() && IsInteractable() && isPointerDown_; }

// The order of the tests is the priority: a held widget that is also selected reports Pressed, and
// one that is not interactable reports Disabled whatever else holds.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (EventSystem::currentSelectedGameObject() == gameObject()) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) EventSystem::SetSelectedGameObject(gameObject());
    // Set even when the widget is not interactable; the state stays Disabled meanwhile because
    // that test comes first.
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnEnable() { DoStateTransition(currentSelectionState(), true); }

void Selectable::OnDisable() { InstantClearState(); }

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActive()) return;
    DoStateTransition(currentSelectionState(), false);
}

// Drops the hold and the selection, then passes Normal directly instead of deriving it, so a
// widget that is not interactable also ends in Normal here.
void Selectable::InstantClearState() {
    isPointerDown_ = false;
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    lastState_ = state;
    lastInstant_ = instant;
}

}  // namespace engine
