#pragma once
// WeaponUpgradeTeaching (the lesson WeaponUpgrade): once the fire lesson is complete, the handgun
// owned and at least 200 Cash held, it leads from the HUD's upgrade button through the in-level
// hub's weapon button to the upgrade screen, switches the handgun's tab on and presses the
// screen's upgrade button for the player, who pays the screen's price. The conditions are tested
// on a change of Cash and on obtaining the handgun only.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "framework/core/Delegate.h"
#include "game/commerce/MoneyType.h"
#include "game/progression/ScreenTeaching.h"

namespace engine {
class Toggle;
}

namespace Game {

class WeaponUpgradeUI;

class WeaponUpgradeTeaching final : public ScreenTeaching {
public:
    static constexpr int32_t HandgunId = 23002;
    static constexpr int32_t CashNeeded = 200;
    // The upgrade screen's tab the lesson switches on when no tab shows handguns (the second).
    static constexpr size_t Tab = 1;
    // Real seconds between the start and the first hint.
    static constexpr float StartDelay = 1;
    static constexpr const char* s_GameUI = "GameUI";
    static constexpr const char* s_Save = "SaveAndGiftUI";
    static constexpr const char* s_UpgeadeUI = "WeaponUpgradeUI";

    explicit WeaponUpgradeTeaching(TeachingName name);
    static void Register();

    void InitTeaching() override;
    void OnTeachongComplete(TeachingName teachingName);
    void OnMoneyChange(MoneyType type, int32_t i);
    void OnGetWeapon(int32_t weaponID);

    bool gameUIOpen = false;
    bool saveUIOpen = false;
    bool upgradeUIOpen = false;
    // The fire lesson is complete; only goes from false to true.
    bool giftTeachingComlete = false;

protected:
    void AppendSteps() override;

private:
    engine::Routine Step01();
    engine::Routine Step02();
    engine::Routine Step03();
    // The tab of the handgun the lesson teaches to upgrade, else the second tab; null without.
    static engine::Toggle* HandgunTab(WeaponUpgradeUI& screen);
    static bool EnoughCash();
    static bool HandgunOwned();

    Module::Subscription m_moneyChanged;
};

}  // namespace Game
