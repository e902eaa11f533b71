/*
 * Every change of the text goes through Assign, which cuts, shows, stores and then reports it;
 * focus is a flag whose clearing reports the end of the edit.
 */
#include "engine/ui/InputField.h"

namespace engine {
namespace {

// The first `limit` UTF-8 code points of s.
std::string Limit(std::string s, int32_t limit) {
    if (limit <= 0) return s;
    int32_t points = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Continuation bytes are not counted, so a cut never splits a character: "aéb" with limit
        // 2 is cut at byte 3 and leaves "aé".
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (points++ == limit) {
            s.resize(i);
            break;
        }
    }
    return s;
}

}  // namespace

void InputField::Assign(std::string value, bool notify) {
    value = Limit(std::move(value), characterLimit);
    if (Text* t = textComponent.Get()) t->text = value;
    if (Graphic* p = placeholder.Get()) p->SetEnabled(value.empty());
    if (value == text_) return;
    // Stored before the event, so a handler that reads text() gets the new value.
    text_ = std::move(value);
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string value) { Assign(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Assign(std::move(value), false); }

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable() || readOnly) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared first, so a handler that deactivates the field again does not report twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
