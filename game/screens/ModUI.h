#pragma once
// ModUI: a notice with a copyable value and a quit button; nothing in the game opens it. The
// opening argument is the value: shown in text 738, copied to the device clipboard on copy,
// which also fades the copied notice in over 3 real seconds along `curve`.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class ModUI final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "ModUI";
    static constexpr const char* DesKey = "738";
    static constexpr float TipsFadeSeconds = 3;

    engine::Ref<engine::Text> des;
    engine::Ref<Module::UIBtnBase> quit;
    engine::Ref<Module::UIBtnBase> copy;
    engine::Ref<engine::Text> tips;
    engine::AnimationCurve curve{{0, 0}, {1, 1}};  // linear unless the layout sets it

    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;
    void OnCopy();
    void OnQUit();

private:
    std::string value_;  // the value of the last open
};

}  // namespace Game
