/*
 * Offers help to a player who lingers on the upgrade window without upgrading. The event handler
 * sets a flag, and each TryTrigger call checks window, open time, flag and day before arming.
 */
#include "game/commerce/WeaponUpdateRewardBag.h"

#include "framework/events/EventCenter.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIModel.h"
#include "framework/ui/UIViewBase.h"
#include "game/commerce/LimitDay.h"
#include "game/level/EventKey.h"

namespace Game {

WeaponUpdateRewardBag::WeaponUpdateRewardBag(const std::shared_ptr<Module::IapSqlData>& row) : CommonLimitRewardBag(row) { Listen(); }
WeaponUpdateRewardBag::WeaponUpdateRewardBag(std::shared_ptr<Iap> iap) : CommonLimitRewardBag(std::move(iap)) { Listen(); }

void WeaponUpdateRewardBag::Listen() {
    m_upgrades = Module::EventCenter::Subscribe(EventKey::OnWeaponUpgrade, Module::Bind(this, &WeaponUpdateRewardBag::UpdateWeapon));
}

void WeaponUpdateRewardBag::UpdateWeapon(int32_t weaponId, int32_t level) {
    (void)weaponId;
    (void)level;
    isUpdate = true;
}

void WeaponUpdateRewardBag::TryTrigger() {
    const auto window = Module::UIController::HasInstance() ? Module::UIController::Instance().currentUI() : nullptr;
    // Being on any other window, or none, clears the flag, so the next visit starts afresh.
    if (!window || window->winName() != WindowName) {
        isUpdate = false;
        return;
    }
    const Module::UIViewBase* view = window->viewBase();
    if (!view || !view->model) return;
    if (view->model->time < stopTime || isUpdate || !LimitDay::IsNewDay(iap()->id())) return;
    Trigger();
    // The day is stored after arming, so a visit that falls short does not use up the day's
    // chance.
    LimitDay::Store(iap()->id());
}

}  // namespace Game
