#pragma once
// The thrown fire bottle: the hand holds one while any are left; the release throws a pooled
// FireBottleThrow from the hand (or bursts it at once against a wall right in front), and the
// last throw takes the weapon out of its slot.
#include <string>

#include "game/player/Weapon.h"

namespace Game {

class WeaponFireBottle : public Weapon {
public:
    // A wall closer than this bursts the bottle at once.
    static constexpr float WallReach = 1;
    // The throw aims this far ahead of the weapon camera.
    static constexpr float AimDistance = 20;

    float damageTime = 5;                     // burn time of its bottles
    engine::Ref<engine::Transform> throwPoint;  // the hand the bottle leaves from
    std::string throwModelPath;               // the thrown bottle's prefab

    void Init(Player* p, bool readData) override;
    void TakeOut() override;
    void AttackBtnDown() override;
    void Attack() override;

protected:
    void AfterDraw() override {}
};

}  // namespace Game
