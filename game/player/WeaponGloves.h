#pragma once
// The charged gloves, for now a plain melee kind: the rig owns them apart from the slots; their
// skills and charge build on this.
#include "game/player/Weapon.h"

namespace Game {

class WeaponGloves : public Weapon {
public:
    WeaponGloves() { weaponType = Module::WeaponType::MeleeWeapon; }
    // The gloves carry no ammunition.
    bool CanReload() override { return false; }
};

}  // namespace Game
