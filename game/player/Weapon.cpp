#include "game/player/Weapon.h"

namespace Game {

const WeaponArgs& Weapon::args() const {
    static const WeaponArgs defaults;
    return weaponArgs ? *weaponArgs : defaults;
}

}  // namespace Game
