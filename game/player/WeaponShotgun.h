#pragma once
// The shotgun: five pellets per shot sharing the health damage (each with the full paralysis),
// no second shot while one waits, and a reload shell by shell under ShotGunReload.
#include <cstdint>

#include "game/player/Weapon.h"

namespace Game {

class WeaponShotgun : public Weapon {
public:
    int32_t attackCount = 5;  // pellets per shot
    int32_t reloadCount = 0;  // shells still to load in the running reload

    bool CanAttack() const override;
    bool CanReload() override;
    void AttackBtnDown() override;
    void Attack() override;
    void ReloadBtnDown() override;
    void Reload() override;
    void OnReloadExit() override;
    void TakeBack() override;

private:
    // Ends the shell-by-shell reload.
    void EndReload();
};

}  // namespace Game
