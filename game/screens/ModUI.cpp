/*
 * Shows a message built around the opening argument and offers to copy that value or quit. Refresh
 * stores the argument as text in value_, and OnCopy later hands over that same text, so both
 * always agree.
 */
#include "game/screens/ModUI.h"

#include <any>
#include <cstdint>

#include "engine/core/Application.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/Language.h"
#include "framework/core/StringFormat.h"
#include "framework/native/CommonBase.h"
#include "framework/native/SDKMgr.h"
#include "game/screens/ScreenButtons.h"

namespace Game {
namespace {

// The opening argument as text: a string, or an integer's decimal text; empty for anything else.
std::string ArgText(const Module::UIArgs& args) {
    if (args.empty()) return {};
    const std::any& arg = args.front();
    // any_cast matches the exact type, so an int64_t or an unsigned number falls through to the
    // empty result.
    if (const auto* s = std::any_cast<std::string>(&arg)) return *s;
    if (const auto* c = std::any_cast<const char*>(&arg)) return *c ? *c : "";
    if (const auto* i = std::any_cast<int32_t>(&arg)) return std::to_string(*i);
    return {};
}

}  // namespace

void ModUI::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(quit, this, &ModUI::OnQUit);
    WireClick(copy, this, &ModUI::OnCopy);
}

void ModUI::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    value_ = ArgText(args);
    // Resets the notice, which an earlier copy may have left visible.
    if (engine::Text* t = tips.Get()) t->color.a = 0;
    if (engine::Text* t = des.Get()) t->text = Module::StringFormat::Format(Module::Language::GetContent(DesKey), value_);
}

void ModUI::OnCopy() {
    if (auto common = Module::SDK::SDKMgr::GetInstance().MyCommon()) common->CopyData(value_);
    engine::Text* t = tips.Get();
    if (!t) return;
    const engine::Ref<engine::Text> label(t);
    engine::Tweens::To(
        [label] { return label ? label->color.a : 1.0f; },
        [label](float a) {
            if (engine::Text* l = label.Get()) l->color.a = a;
        },
        1.0f, TipsFadeSeconds)
        .SetEase(curve)
        .SetIgnoreTimeScale()
        .SetTarget(t);
}

void ModUI::OnQUit() { engine::Application::Quit(); }

}  // namespace Game
