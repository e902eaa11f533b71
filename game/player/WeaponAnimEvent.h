#pragma once
// Sits on a weapon's animator object and hands that animator's clip events to the weapon by
// function name (Attack, StartReload, Reload, ToAim, ToNoAim, SkillEvent).
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game {

class Weapon;

class WeaponAnimEvent : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    engine::Ref<Weapon> weapon;  // the weapon the clips drive

    // Runs the weapon's event of that name; false for another name or without a weapon.
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace Game
