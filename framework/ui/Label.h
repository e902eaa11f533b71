#pragma once
// Label: a FontSetting that also shows the localised text of a language key, cased by flag, and
// renders it again on each language change ("文本缺失" for an empty key, "文本缺失 ID:" + key for
// a key missing from the table).
#include <string>

#include "framework/assets/Language.h"
#include "framework/ui/FontSetting.h"

namespace Module {

class Label : public FontSetting {
public:
    std::string Key;
    LabelFlag flag = LabelFlag::None;

    // Sets the key and the case, and renders at once.
    void SetKey(std::string key, LabelFlag labelFlag);
    void OnLanguageChanged(int32_t lang) override;
};

}  // namespace Module
