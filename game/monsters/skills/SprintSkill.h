#pragma once
// SprintSkill: a monster skill that runs at the player, then plays one attack animation whose
// events test a hit box. Two actions, built at load: sprintAction (ends once the player is
// nearer than startAttackDistance, or once the run has arrived, since the navigation halts at
// that very distance; on each of its updates the monster runs at the player's current position) and attaction (the attack animation on layer 0). The monster's flags are
// untouched while it sprints: entering attaction turns it to the player, ends its patrol and
// move style and adds Attack. Ready in [minDistance, maxDistance) (the maximum excluded). The
// hit rule is MeleeAttack's with attackAnimation; a completed release that hit roars.
#include <cstdint>
#include <string_view>

#include "framework/actor/AnimationAction.h"
#include "framework/actor/PredicateAction.h"
#include "game/monsters/skills/MonsterSkill.h"

namespace Game {

class SprintSkill : public MonsterSkill {
public:
    // ---- authored ----
    // Row id ("dbId"); every kind answers its own constant instead.
    int32_t assetDbId = 0;
    float minDistance = 0;
    float maxDistance = 0;
    // The sprint ends once the player is nearer than this.
    float startAttackDistance = 0;
    // The hit box, placed at the damage point.
    engine::Bounds damageBounds;

    // ---- built at load ----
    Module::SkillAction::PredicateAction* sprintAction = nullptr;
    Module::SkillAction::AnimationAction* attaction = nullptr;

    // ---- per release ----
    bool isHurtPlayer = false;

    int32_t dbId() const override { return assetDbId; }
    float stopMoveDistance() const override { return startAttackDistance; }
    // The base readiness, minDistance <= distance < maxDistance, and a damage point.
    bool isReadyRelease() const override;
    // The base load, then the two actions and the animation events.
    void OnLoadToOwner(Module::ISkillObject& owner) override;

    // ---- the contract (in slot order after MonsterSkill's) ----
    // The attack animation's progress in this release (0 to 1).
    virtual float attackPercent() const { return _attPercent; }
    // The animation key of the attack.
    virtual std::string_view attackAnimation() const = 0;
    // The transform that carries the hit box (null when missing).
    virtual const engine::Transform* damagePoint() const = 0;
    // An animation event of the monster: the hit test.
    virtual void OnAnimationCallback(std::string_view animation, int32_t index);

protected:
    // isHurtPlayer and attackPercent cleared; the monster's flags untouched.
    void OnReleaseStart() override;
    // Entering attaction: turn, idle, Attack.
    void OnActionEnter(Module::ISkillAction* action) override;
    // sprintAction: run at the player; attaction: attackPercent follows the animation.
    void OnActionUpdate(Module::ISkillAction* action, float percent) override;
    // Attack dropped; a roar after a completed release that hit.
    void OnReleaseEnd(bool complete) override;
    // The hit of event `index` on a player inside the box: Player.OnHurt with zhengtuo 0.
    virtual void OnHitPlayer(int32_t index);
    // minDistance <= distance < maxDistance.
    bool InWindow() const;

    float _attPercent = 0;

private:
    // The player is nearer than startAttackDistance, or the run this release asked for has
    // arrived (the navigation stops at startAttackDistance, not nearer).
    bool SprintOver() const;

    bool _sprintMoved = false;
};

}  // namespace Game
