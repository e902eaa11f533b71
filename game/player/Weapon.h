#pragma once
// The base of every weapon the first-person player holds, as far as the player calls it today:
// its kind, its attributes in effect, its tuning, the point the camera follows while it is held,
// and the hooks the player drives (draw, put away, aim, sway, running). The hooks do nothing in
// the base; the weapon kinds build their rules on them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/actor/GameAttribute.h"
#include "framework/actor/WeaponType.h"
#include "game/player/WeaponArgs.h"

namespace Game {

class Player;

class Weapon : public engine::Behaviour {
public:
    // Catalogue id of the weapon (gloves by default).
    int32_t weaponID = 23001;
    // The weapon's tuning (defaults when unset).
    std::shared_ptr<WeaponArgs> weaponArgs;
    // The ammunition kind (1 pistol, 2 shotgun); 0 until the weapon kinds set it.
    int32_t bulletType = 0;
    // The kind, written into every damage of this weapon.
    Module::WeaponType weaponType = Module::WeaponType::Empty;
    // The point the camera rig follows while this weapon is held.
    engine::Ref<engine::Transform> cameraPoint;
    // Language key of the weapon's name.
    std::string weaponName = "101";
    // Bullets loaded, and the magazine size.
    int32_t bulletCount = 0;
    int32_t maxBulletCount = 7;
    // Upgrade level in effect.
    int32_t level = 0;
    // The catalogue row's attributes, and those in effect (base plus upgrades).
    Module::GameAttribute baseAttribute;
    Module::GameAttribute weaponAttribute;

    // The tuning, or a shared default one.
    const WeaponArgs& args() const;

    // Draw and put away.
    virtual void TakeOut() {}
    virtual void TakeBack() {}
    // Into and out of aim.
    virtual void ChangeToAim() {}
    virtual void ChangeNoAim() {}
    // The player's smoothed move input (x right, y forward), for the sway.
    virtual void Movement(float x, float y) {
        (void)x;
        (void)y;
    }
    // The player's smoothed look input, for the sway.
    virtual void Rotate(float x, float y) {
        (void)x;
        (void)y;
    }
    // The player starts or stops running.
    virtual void SetRunStation(bool run) { (void)run; }
};

}  // namespace Game
