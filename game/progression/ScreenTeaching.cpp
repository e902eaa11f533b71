/*
 * Arms the steps of a lesson on the widgets of open windows and reports what is absent.
 * ArmHudUpgradeButton leads into ArmClick, which wraps a button click in a callback and hands it
 * to ArmTap. That callback ends by moving the sequence on, so the chain waits at an armed step
 * until its tap comes.
 */
#include "game/progression/ScreenTeaching.h"

#include <utility>

#include "engine/ui/RectTransform.h"
#include "framework/core/GameDebug.h"
#include "game/level/EventKey.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/GameUI.h"
#include "game/screens/TopBtnsGroup.h"

namespace Game {

void ScreenTeaching::ArmTap(int32_t child, engine::SceneObject* widget, std::function<void()> onTap) {
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    if (!mask || !widget) return MissingWidget(mask ? "a widget" : "the mask");
    mask->OpenMask();
    mask->AddClickAction(std::move(onTap), engine::RectTransform::Of(widget));
    ShowPanel(true);
    ShowHint(child, true);
    AddTeachCanvas(widget);
}

void ScreenTeaching::ArmClick(int32_t child, Module::UIBtnBase* button, std::string label) {
    if (!button) return MissingWidget(label.c_str());
    const engine::Ref<Module::UIBtnBase> target(button);
    ArmTap(child, button->gameObject(), [this, target, child, label] {
        // Cleared before the click and the next step, so that whatever they register on the mask
        // stays. A button destroyed since arming is skipped, and the lesson still goes on.
        if (TeachingMaskUI* mask = TeachingMaskUI::Instance()) mask->ClearAction();
        Module::UIBtnBase* b = target.Get();
        if (b) {
            RemoveTeachCanvas(b->gameObject());
            b->Click();
        }
        ShowHint(child, false);
        NextTeachingStep(label);
    });
}

bool ScreenTeaching::ArmHudUpgradeButton() {
    GameUI* hud = GameUIView();
    TopBtnsGroup* top = hud ? hud->topBtnsGroup.Get() : nullptr;
    Module::UIBtnBase* upgrade = top ? top->upgradeBtn.Get() : nullptr;
    // Checked before the locks and the event, so that a HUD without the button leaves the level
    // unpaused and the start unannounced.
    if (!upgrade) {
        MissingWidget("upgradeBtn");
        return false;
    }
    TakeLevelLocks();
    Module::EventCenter::Dispatch(EventKey::GameTeachStart, teachingName());
    upgrade->OnActive(true);
    top->RefeshGridPos();
    ArmClick(0, upgrade, "Click UpgradBtn");
    return true;
}

void ScreenTeaching::MissingWidget(const char* widget) const {
    Module::GameDebug::LogErrorFormat("Tutorial {0}: no {1} to point at", memberName(), widget);
}

}  // namespace Game
