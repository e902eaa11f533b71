#pragma once
// PhoneInputField: a text field typed through the device's native text input. A press on the
// (interactable, writable) field opens the native input with the text shown, instead of the
// toolkit's own editing; each native value change sets the field's value (which raises its
// value-changed event and shows in its text component); the keyboard closing ends the editing.
// The typed text is the player's: it is never logged.
#include "engine/ui/InputField.h"

namespace Module {

class PhoneInputField : public engine::InputField {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    void OnValueChange(const std::string& value);
    void OnKeybordShowChange(bool shown);
};

}  // namespace Module
