/*
 * Renders through one virtual method: SetKey stores key and case before calling OnLanguageChanged,
 * which sets font, then text.
 */
#include "framework/ui/Label.h"

namespace Module {

void Label::SetKey(std::string key, LabelFlag labelFlag) {
    Key = std::move(key);
    flag = labelFlag;
    OnLanguageChanged(Language::currentLanguage());
}

void Label::OnLanguageChanged(int32_t lang) {
    FontSetting::OnLanguageChanged(lang);
    if (engine::Text* t = text.Get()) t->text = Language::GetContent(Key, flag);
}

}  // namespace Module
