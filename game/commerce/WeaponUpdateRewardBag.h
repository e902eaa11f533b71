#pragma once
// The weapon-upgrade-screen offer: arms after "WeaponUpgradeUI" has been the current window for
// stopTime seconds of its open time without an upgrade ("OnWeaponUpgrade") since the screen was
// entered, at most once a calendar day ("Limit" + row id holds the last day).
#include "framework/core/Delegate.h"
#include "game/commerce/CommonLimitRewardBag.h"

namespace Game {

class WeaponUpdateRewardBag : public CommonLimitRewardBag {
public:
    static constexpr const char* WindowName = "WeaponUpgradeUI";

    // Both listen to "OnWeaponUpgrade" until OnExitBattle or destruction.
    explicit WeaponUpdateRewardBag(const std::shared_ptr<Module::IapSqlData>& row);
    explicit WeaponUpdateRewardBag(std::shared_ptr<Iap> iap);

    float stopTime = 15;   // seconds on the screen before the offer arms
    bool isUpdate = false;  // a weapon was upgraded since the screen was entered

    void TryTrigger() override;
    // Stops listening to "OnWeaponUpgrade".
    void OnExitBattle() override { m_upgrades.Reset(); }
    // The upgrade handler: remembers that an upgrade happened.
    void UpdateWeapon(int32_t weaponId, int32_t level);

private:
    void Listen();

    Module::Subscription m_upgrades;
};

}  // namespace Game
