/*
 * Hands a press on the field to the native input and feeds its reports back. OpenInput gets two
 * callbacks, one for the value and one for the keyboard's state, and both reach the field through
 * a reference that gives null once it is gone, so late reports are dropped.
 */
#include "framework/ui/PhoneInputField.h"

#include "framework/core/GameDebug.h"
#include "framework/native/CommonBase.h"
#include "framework/native/SDKMgr.h"

namespace Module {

void PhoneInputField::OnPointerDown(engine::PointerEventData& eventData) {
    (void)eventData;
    if (!IsActive() || !IsInteractable() || readOnly) return;
    const std::shared_ptr<SDK::CommonBase> common = SDK::SDKMgr::GetInstance().MyCommon();
    if (!common) {
        GameDebug::LogError("PhoneInputField: no native common bridge, the input is not opened");
        return;
    }
    const engine::Text* shown = textComponent.Get();
    const engine::Ref<PhoneInputField> self(this);
    // Without a text component the field's own value is the starting text.
    common->OpenInput(
        shown ? shown->text : text(),
        [self](const std::string& value) {
            if (PhoneInputField* f = self.Get()) f->OnValueChange(value);
        },
        [self](bool isShown) {
            if (PhoneInputField* f = self.Get()) f->OnKeybordShowChange(isShown);
        });
}

void PhoneInputField::OnValueChange(const std::string& value) { SetText(value); }

void PhoneInputField::OnKeybordShowChange(bool shown) {
    // Only closing needs action here; a report that the keyboard is shown changes nothing.
    if (!shown) DeactivateInputField();
}

}  // namespace Module
