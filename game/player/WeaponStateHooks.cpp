/*
 * Finds the weapon behind an animator and passes on the start or end of its reload states.
 */
#include "game/player/WeaponStateHooks.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponAnimEvent.h"

namespace Game {

Weapon* AnimatedWeapon(engine::Animator& animator) {
    engine::SceneObject* holder = animator.gameObject();
    if (!holder) return nullptr;
    // A weapon on the animator's own object wins; the WeaponAnimEvent reference is read only
    // without one.
    if (auto* weapon = holder->GetComponent<Weapon>()) return weapon;
    const auto* events = holder->GetComponent<WeaponAnimEvent>();
    return events ? events->weapon.Get() : nullptr;
}

void WeaponReloadExit::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) {
    if (Weapon* weapon = AnimatedWeapon(animator)) weapon->OnReloadExit();
}

void WeaponReloadAnimStateExit::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) {
    // The call is static, so the weapon found serves only as a test.
    if (AnimatedWeapon(animator)) Weapon::StopAnimAudio();
}

}  // namespace Game
