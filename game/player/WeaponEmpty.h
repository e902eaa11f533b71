#pragma once
// Empty hands: no reload, no fire; the draw shows the object, applies running and holds
// WeaponChanging for the draw's time, without restoring aim or reloading.
#include "game/player/Weapon.h"

namespace Game {

class WeaponEmpty : public Weapon {
public:
    bool CanReload() override { return false; }

protected:
    bool RestoresAim() const override { return false; }
    void AfterDraw() override {}
};

}  // namespace Game
