#pragma once
// FontSetting: gives a text widget the font configured for the current language (the
// configuration asset's font list) and follows language changes while enabled; enabled again
// after a change it missed, it catches up.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/Delegate.h"

namespace Module {

class FontSetting : public engine::Behaviour {
public:
    // The text widget; when empty at creation, the one on the same object.
    engine::Ref<engine::Text> text;
    // The language whose font was last applied.
    int32_t textLanguage = 0;

    // Without a font table (no configuration asset) nothing changes; else the first entry of
    // `lang` with a font sets the text's font; textLanguage becomes lang.
    virtual void OnLanguageChanged(int32_t lang);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CallbackKey languageKey_;
};

}  // namespace Module
