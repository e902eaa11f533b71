#pragma once
// InputField: an editable text value shown through a text component. A press on an interactable
// field focuses it; the value changes by code (or the UI driver) and each change of the value is
// reported through onValueChanged; leaving the field reports onEndEdit.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int32_t characterLimit = 0;  // 0: none (counted in UTF-8 code points)
    bool readOnly = false;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit, shown in the text component, reported when it changed.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Leaves the field (reports onEndEdit when it was focused).
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Assign(std::string value, bool notify);
    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
