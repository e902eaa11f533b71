#pragma once
// What the monster kinds and their projectiles report as it happens, for listeners such as a
// level run's narration: a projectile ending on what it hit, a boss arming its answer to a
// stagger, a weapon dropped by a broken arm, a fleeing monster starting to flee.
#include <string_view>

#include "framework/core/Delegate.h"

namespace engine {
class SceneObject;
}

namespace Game {

class Monster;
class MonsterProjectile;

struct KindEvents {
    // The projectile and what it hit ("Player", or the hit object's name).
    static Module::Delegate<const MonsterProjectile&, std::string_view>& onProjectileHit() {
        static Module::Delegate<const MonsterProjectile&, std::string_view> event;
        return event;
    }
    // The boss and the kind name of the skill a stagger armed.
    static Module::Delegate<const Monster&, std::string_view>& onStaggerAnswer() {
        static Module::Delegate<const Monster&, std::string_view> event;
        return event;
    }
    // The monster and the weapon now lying loose.
    static Module::Delegate<const Monster&, const engine::SceneObject&>& onWeaponDropped() {
        static Module::Delegate<const Monster&, const engine::SceneObject&> event;
        return event;
    }
    // A fleeing monster that was not fleeing before.
    static Module::Delegate<const Monster&>& onEscape() {
        static Module::Delegate<const Monster&> event;
        return event;
    }
};

}  // namespace Game
