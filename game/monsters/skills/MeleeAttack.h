#pragma once
// MeleeAttack: a monster skill of one attack animation (layer 0) whose events test a hit box
// around the monster. Ready in the distance window [minDistance, maxDistance] (both ends
// included); the monster stops at maxDistance while it runs. An event of the skill's animation,
// while this skill runs, tests whether the player's centre lies in damageBounds placed at the
// damage point and hurts with the multiplier of the event's index; each event on its own. A
// release that hit the player and completed ends with a roar.
//
// A kind whose damage point is missing is never ready (one error).
#include <cstdint>
#include <string_view>

#include "game/monsters/skills/MonsterSkill.h"

namespace Game {

class MeleeAttack : public MonsterSkill {
public:
    // ---- authored ----
    // Row id ("dbId"); every kind answers its own constant instead.
    int32_t assetDbId = 0;
    float minDistance = 0;
    float maxDistance = 0;
    // The hit box, placed at the damage point.
    engine::Bounds damageBounds;

    // ---- per release ----
    bool isHurtPlayer = false;

    int32_t dbId() const override { return assetDbId; }
    float stopMoveDistance() const override { return maxDistance; }
    // The base readiness, the distance window, and a damage point.
    bool isReadyRelease() const override;
    // The base load, then the animation action and the animation events.
    void OnLoadToOwner(Module::ISkillObject& owner) override;

    // ---- the contract (in slot order after MonsterSkill's) ----
    // The animation key of the attack.
    virtual std::string_view animation() const = 0;
    // The transform that carries the hit box (null when missing).
    virtual const engine::Transform* damagePoint() const = 0;
    // Turns the monster to the player (kinds may do nothing).
    virtual void LookAtPlayer();
    // An animation event of the monster: the hit test.
    virtual void OnAnimationCallback(std::string_view animation, int32_t index);

protected:
    // The base start, LookAtPlayer, isHurtPlayer cleared.
    void OnReleaseStart() override;
    // Attack dropped; a roar after a completed release that hit.
    void OnReleaseEnd(bool complete) override;
    // The hit of event `index` on a player inside the box: Player.OnHurt with zhengtuo 0 and
    // canExc 0 (kinds may pass other flags).
    virtual void OnHitPlayer(int32_t index);
    // minDistance <= distance <= maxDistance.
    bool InWindow() const;
};

}  // namespace Game
