#pragma once
// State hooks of the weapons' animator assets. WeaponReloadExit, on the state a reload returns
// to, tells the weapon its reload animation is over when that state starts; WeaponReloadAnimStateExit,
// on a reload state, stops the weapon sounds when the state ends or is cut off. The weapon is the
// one on the animator's object, or the one its WeaponAnimEvent drives.
#include "engine/animation/StateMachineBehaviour.h"

namespace Game {

class Weapon;

class WeaponReloadExit : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int32_t layerIndex) override;
};

class WeaponReloadAnimStateExit : public engine::StateMachineBehaviour {
public:
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int32_t layerIndex) override;
};

// The weapon an animator drives; null when none.
Weapon* AnimatedWeapon(engine::Animator& animator);

}  // namespace Game
