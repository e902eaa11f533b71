/*
 * Applies the current language's font to a text widget and keeps it in step while the component is
 * enabled. Awake sets the font once; OnEnable subscribes first and then compares textLanguage with
 * the current language, and OnDisable unsubscribes with the key kept from there.
 */
#include "framework/ui/FontSetting.h"

#include "engine/core/SceneObject.h"
#include "framework/assets/Config.h"
#include "framework/assets/FontInfo.h"
#include "framework/assets/Language.h"

namespace Module {

void FontSetting::Awake() {
    if (!text) text = gameObject()->GetComponent<engine::Text>();
    OnLanguageChanged(Language::currentLanguage());
    if (engine::Text* t = text.Get()) t->alignByGeometry = true;
}

void FontSetting::OnEnable() {
    languageKey_ = Language::AddLanguageChanged(Bind(this, &FontSetting::OnLanguageChanged));
    const int32_t current = Language::currentLanguage();
    if (textLanguage != current) OnLanguageChanged(current);
}

void FontSetting::OnDisable() { Language::RemoveLanguageChanged(languageKey_); }

void FontSetting::OnLanguageChanged(int32_t lang) {
    // Leaves before textLanguage is updated, so a later enable can still see a difference and try
    // again.
    if (!Config::globleConfig()) return;
    for (const FontInfo& entry : FontInfo::info()) {
        if (entry.lan != lang) continue;
        if (entry.font)
            if (engine::Text* t = text.Get()) t->font = entry.font;
        // The first entry of the language decides: if it has no font, the text keeps its old one.
        break;
    }
    textLanguage = lang;
}

}  // namespace Module
