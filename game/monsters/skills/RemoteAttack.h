#pragma once
// RemoteAttack: a monster skill of one animation (layer 0) whose events launch a projectile (the
// kinds). Ready in the distance window [minDistance, maxDistance] (both ends included); while
// not ready it stops when it sees the player nearer than maxDistance, else walks at the target.
// At the release start the monster stops where it stands and aims: on every update of the
// skill's actions while isAim is set, it faces the player flat (the height difference dropped)
// at once. The kinds clear isAim when they launch. A break drops Attack.
//
// Facing a player straight above or below keeps the facing (the flat direction is zero).
#include <string_view>

#include "game/monsters/skills/MonsterSkill.h"

namespace Game {

class RemoteAttack : public MonsterSkill {
public:
    // ---- authored ----
    float minDistance = 0;
    float maxDistance = 0;

    // ---- per release ----
    // The monster keeps facing the player.
    bool isAim = false;

    float stopMoveDistance() const override { return minDistance; }
    // The base readiness and the distance window.
    bool isReadyRelease() const override;
    // Stops when it sees the player nearer than maxDistance, else walks at the target.
    void UpdateCheck() override;
    // The base load, then the animation action and the animation events.
    void OnLoadToOwner(Module::ISkillObject& owner) override;

    // ---- the contract (in slot order after MonsterSkill's) ----
    // The animation key of the attack.
    virtual std::string_view animation() const = 0;
    // An animation event of the monster (the kinds launch here).
    virtual void OnAnimationCallback(std::string_view animation, int32_t index) = 0;

    // Sets the monster's forward to the flat direction to the player, at once.
    void FacePlayer();

protected:
    // The base start, isAim set, the navigation told to stay where it stands.
    void OnReleaseStart() override;
    // While isAim: FacePlayer.
    void OnActionUpdate(Module::ISkillAction* action, float percent) override;
    // Attack dropped.
    void OnBreak(bool withAnimation) override;
    // minDistance <= distance <= maxDistance.
    bool InWindow() const;
};

}  // namespace Game
