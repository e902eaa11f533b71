#pragma once
// WeaponFireTeaching (WeaponFire): when the pistol (23002) is obtained it shows the aim button,
// then the attack button, each lifted above a dark mask; a tap inside completes that step and
// performs the button's own function. The level is not paused. Its start does not recur, so a
// level exit leaves it started and it begins again at the next HUD.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/progression/Teaching.h"

namespace Game {

class WeaponFireTeaching : public Teaching {
public:
    static constexpr const char* s_GameUI = "GameUI";
    static constexpr int32_t PistolId = 23002;

    explicit WeaponFireTeaching(TeachingName name) : Teaching(name) {}
    static void Register();

    void InitTeaching() override;
    void OnGetWeapon(int32_t weaponID);

    bool gameUIOpen = false;
    engine::Ref<GameUI> gameUI;

protected:
    void AppendSteps() override;
    bool StaysReadyOnExit() const override { return true; }
    void OnDisarm() override { gameUI = nullptr; }

private:
    engine::Routine Step01();
    void Step02();
    void OnClickAim();
    void OnClickAttack();
};

}  // namespace Game
