#pragma once
// MonsterSkill: the base of every monster attack, a toolkit skill that its monster's skill
// controller clones from a skill asset and hands to the monster (OnLoadToOwner). It holds the
// kind's configuration row (looked up once by the kind's id), the damage list built from the
// row's multipliers, and the rules every kind shares: readiness (the monster sees the player and
// the skill is Ready), closing in (walk at the target), the release start (out of patrol, no move
// style, Attack) and end (Attack dropped).
//
// Below it: MeleeAttack (one animation whose events test a hit box, MeleeAttack.h), RemoteAttack
// (one animation whose events launch, RemoteAttack.h), SprintSkill (run at the player, then one
// attack animation, SprintSkill.h).
//
// Decisions: a kind whose row is missing loads with no cool-down and zero damages (one error
// naming the id); an event index beyond the row's multipliers gives a zero damage and an error
// naming the skill and the index. The damage list is kept for the copy's life: a level change
// reloads the skills, so new copies read the new attack.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "framework/actor/Damage.h"
#include "framework/actor/IActiveSkill.h"
#include "framework/actor/Skill.h"
#include "framework/core/Delegate.h"
#include "framework/data/tables/ConfigWorldTables.h"

namespace Game {

class AttackMonster;
class Monster;

class MonsterSkill : public Module::Skill, public Module::IActiveSkill {
public:
    // Editor colours of the distance limits (nothing in the game reads them).
    static constexpr engine::Color minDistanceColor{0.51f, 1, 1};
    static constexpr engine::Color maxDistanceColor{1, 0.68f, 0.51f};
    static constexpr engine::Color minDamageDistanceColor{1, 0.5f, 0.5f};

    // Raised with the skill, the damage and the grab flag after every hit on the player.
    static Module::Delegate<const MonsterSkill&, const Module::Damage&, int32_t>& OnHitPlayer();

    // A monster's hit: no weapon, `value` of health, no paralysis.
    static Module::Damage MonsterDamage(float value);

    // The row, looked up once per copy at load (null when missing).
    std::shared_ptr<Module::MonsterSkillData> dbData;
    // Built at the first GetDamage and kept.
    std::vector<Module::Damage> damages;

    // The owner as a fighting monster (null for any other owner or before loading).
    AttackMonster* monster() const { return _monster; }

    // ---- the contract (in slot order after Skill's) ----
    // The row's weight (0 without a row).
    int32_t weight() const override;
    // The navigation stopping distance while this skill runs.
    virtual float stopMoveDistance() const = 0;
    // The kind's row id.
    virtual int32_t dbId() const = 0;
    // The damage of the animation event with that index.
    virtual Module::Damage GetDamage(int32_t index);

    // The row's hurt type for Player.OnHurt (0 without a row).
    int32_t iconHurt() const;

    // Sees the player, active and Ready.
    bool isReadyRelease() const override;
    // Walks at the target when there is one.
    void UpdateCheck() override;
    // Remembers the owner, fetches the row, installs the cool-down.
    void OnLoadToOwner(Module::ISkillObject& owner) override;
    // Lets go of the animation events.
    void OnUnload() override;

protected:
    // Out of patrol, move style None, Attack.
    void OnReleaseStart() override;
    // Attack dropped.
    void OnReleaseEnd(bool complete) override;

    // The toolkit's readiness (active and Ready), without the monster's rules.
    bool SkillReady() const { return Skill::isReadyRelease(); }
    // The monster's distance to the player (its toPlayerDistance); max without a monster.
    float PlayerDistance() const;
    // This skill is the monster's running skill.
    bool IsRunning() const;
    // Out of patrol, move style None, Attack (the release start's monster part).
    void EnterAttack();
    // Walks at the monster's target, if any.
    void WalkToTarget();
    // Turns the monster towards the player's position (its own turn).
    void TurnToPlayer();
    // The point is there; a missing one logs once per copy.
    bool PointPresent(const engine::Transform* point) const;
    // The player's centre inside `bounds` placed at `point` (a missing point: false, logged once).
    bool PlayerInBox(const engine::Bounds& bounds, const engine::Transform* point) const;
    // Player.OnHurt(monster, damage, iconHurt, zhengtuo, canExc), the narration's hit line (and
    // grab line), then OnHitPlayer.
    void HurtPlayer(const Module::Damage& damage, int32_t zhengtuo, bool canExc);
    // Subscribes OnAnimationCallback-style handling to the monster's animation events (null
    // monster: nothing); ended by OnUnload.
    void ListenAnimation(std::function<void(std::string_view, int32_t)> handler);

private:
    AttackMonster* _monster = nullptr;
    bool _damagesBuilt = false;
    mutable bool _pointMissingLogged = false;
    Module::Subscription _animationEvents;
};

}  // namespace Game
