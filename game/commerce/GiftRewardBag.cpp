/*
 * Arms the offer from the open time of the current window, reading that time afresh on each call.
 */
#include "game/commerce/GiftRewardBag.h"

#include "framework/ui/UIController.h"
#include "framework/ui/UIModel.h"
#include "framework/ui/UIViewBase.h"
#include "game/commerce/LimitDay.h"

namespace Game {

void GiftRewardBag::TryTrigger() {
    if (!Module::UIController::HasInstance()) return;
    const auto window = Module::UIController::Instance().currentUI();
    if (!window || window->winName() != WindowName) return;
    const Module::UIViewBase* view = window->viewBase();
    if (!view || !view->model || view->model->time < stopTime) return;
    if (!LimitDay::IsNewDay(iap()->id())) return;
    Trigger();
    // Stored only after triggering, so a visit shorter than stopTime does not use up the day.
    LimitDay::Store(iap()->id());
}

}  // namespace Game
