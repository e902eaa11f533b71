/*
 * Shows the failure text given as the first open argument and binds the close button to the exit
 * hook for the view's lifetime.
 */
#include "game/commerce/PayFailUI.h"

#include <string>

#include "framework/core/StringFormat.h"

namespace Game {

// Each cast needs the exact stored type, so a double or a string_view falls through to the empty
// result.
std::string ArgumentText(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    // A null character pointer becomes empty text, because building a std::string from null is
    // undefined.
    if (const auto* text = std::any_cast<const char*>(&value)) return *text ? *text : "";
    if (const auto* number = std::any_cast<int32_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::any_cast<float>(&value)) return Module::StringFormat::Format("{0}", *number);
    return {};
}

void PayFailUI::OnChildStart() {
    if (engine::Button* button = close.Get()) m_closeKey = button->onClick.AddListener([self = engine::Ref<PayFailUI>(this)] {
        if (PayFailUI* view = self.Get()) view->OnExit({});
    });
}

void PayFailUI::Refresh(const Module::UIArgs& args) {
    // Opening without arguments clears the text, so an earlier message does not remain.
    if (engine::Text* text = des.Get()) text->text = args.empty() ? std::string() : ArgumentText(args[0]);
}

void PayFailUI::OnDestroy() {
    if (engine::Button* button = close.Get()) button->onClick.RemoveListener(m_closeKey);
    m_closeKey = 0;
    UIViewBase::OnDestroy();
}

}  // namespace Game
