/*
 * Runs a melee release from the readiness test to the closing roar. Loading hooks the skill to the
 * monster's animation events, a release start turns the monster and clears isHurtPlayer, and an
 * event that finds the player in the box sets that flag and hurts. The release end reads the flag.
 */
#include "game/monsters/skills/MeleeAttack.h"

#include <memory>

#include "framework/actor/AnimationAction.h"
#include "game/monsters/AttackMonster.h"

namespace Game {

bool MeleeAttack::InWindow() const {
    const float distance = PlayerDistance();
    return minDistance <= distance && distance <= maxDistance;
}

bool MeleeAttack::isReadyRelease() const {
    if (!MonsterSkill::isReadyRelease() || !InWindow()) return false;
    // Tested last, so the damage point is looked at only once the other conditions hold.
    return PointPresent(damagePoint());
}

void MeleeAttack::OnLoadToOwner(Module::ISkillObject& owner) {
    MonsterSkill::OnLoadToOwner(owner);
    PushAction(std::make_unique<Module::SkillAction::AnimationAction>(std::string(animation()), 0, owner));
    // The callback captures this, so it must not be called after the skill is destroyed.
    ListenAnimation([this](std::string_view name, int32_t index) { OnAnimationCallback(name, index); });
}

void MeleeAttack::LookAtPlayer() { TurnToPlayer(); }

void MeleeAttack::OnAnimationCallback(std::string_view name, int32_t index) {
    // Events of other animations, and those arriving while this skill is not running, are dropped
    // here.
    if (name != animation() || !IsRunning()) return;
    if (!PlayerInBox(damageBounds, damagePoint())) return;
    OnHitPlayer(index);
}

void MeleeAttack::OnHitPlayer(int32_t index) {
    isHurtPlayer = true;
    HurtPlayer(GetDamage(index), 0, false);
}

void MeleeAttack::OnReleaseStart() {
    MonsterSkill::OnReleaseStart();
    LookAtPlayer();
    isHurtPlayer = false;
}

void MeleeAttack::OnReleaseEnd(bool complete) {
    MonsterSkill::OnReleaseEnd(complete);
    // A hit in a release that was cut short gives no roar.
    if (isHurtPlayer && complete) {
        if (AttackMonster* m = monster()) m->Roar({});
    }
}

}  // namespace Game
