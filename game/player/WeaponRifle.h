#pragma once
// The submachine gun: fires while the button is held, every showInterval, until the magazine is
// empty; the pistol's spread and chamber refill, without shell cases, light or empty pose.
#include "game/player/Weapon.h"

namespace Game {

class WeaponRifle : public Weapon {
public:
    bool fireBtnDown = false;  // the fire button is held

    void AttackBtnDown() override;
    void AttackBtnUp() override;
    void Attack() override;
    void Reload() override;
    void TakeBack() override;
    void Update() override;

private:
    // A shot was triggered and waits for its fire moment.
    bool shotPending = false;
};

}  // namespace Game
