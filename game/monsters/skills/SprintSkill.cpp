/*
 * Runs a monster at the player and then plays one attack whose animation events test a hit box.
 * The sprint action polls SprintOver while its updates renew the run; entering the attack action
 * turns the monster and marks it attacking. Hits set isHurtPlayer, which OnReleaseEnd reads to
 * decide on the roar, so OnReleaseStart must clear it first.
 */
#include "game/monsters/skills/SprintSkill.h"

#include <memory>

#include "framework/actor/NavMoveCtrl.h"
#include "game/monsters/AttackMonster.h"
#include "game/player/Player.h"

namespace Game {

bool SprintSkill::InWindow() const {
    const float distance = PlayerDistance();
    return minDistance <= distance && distance < maxDistance;
}

bool SprintSkill::isReadyRelease() const {
    if (!MonsterSkill::isReadyRelease() || !InWindow()) return false;
    return PointPresent(damagePoint());
}

void SprintSkill::OnLoadToOwner(Module::ISkillObject& owner) {
    MonsterSkill::OnLoadToOwner(owner);
    auto sprint = std::make_unique<Module::SkillAction::PredicateAction>(owner, [this] { return SprintOver(); });
    auto attack = std::make_unique<Module::SkillAction::AnimationAction>(std::string(attackAnimation()), 0, owner);
    // The raw pointers are taken before the moves empty the unique_ptrs; the action callbacks
    // compare against them to tell the two actions apart.
    sprintAction = sprint.get();
    attaction = attack.get();
    PushAction(std::move(sprint));
    PushAction(std::move(attack));
    ListenAnimation([this](std::string_view name, int32_t index) { OnAnimationCallback(name, index); });
}

bool SprintSkill::SprintOver() const {
    if (PlayerDistance() < startAttackDistance) return true;
    // The navigation halts at the stopping distance (startAttackDistance) itself, never nearer.
    const AttackMonster* m = monster();
    const Module::NavMoveCtrl* nav = m ? m->navMoveCtrl() : nullptr;
    // With startAttackDistance 2 the run can halt at exactly 2, where 2 < 2 fails, so arrival also
    // ends the sprint. _sprintMoved keeps a navigation at rest from counting as arrival before
    // this release has moved.
    return _sprintMoved && nav && nav->isMoveEnd();
}

void SprintSkill::OnAnimationCallback(std::string_view name, int32_t index) {
    if (name != attackAnimation() || !IsRunning()) return;
    if (!PlayerInBox(damageBounds, damagePoint())) return;
    OnHitPlayer(index);
}

void SprintSkill::OnHitPlayer(int32_t index) {
    isHurtPlayer = true;
    HurtPlayer(GetDamage(index), 0, false);
}

void SprintSkill::OnReleaseStart() {
    _sprintMoved = false;
    isHurtPlayer = false;
    _attPercent = 0;
}

void SprintSkill::OnActionEnter(Module::ISkillAction* action) {
    if (action != attaction) return;
    TurnToPlayer();
    EnterAttack();
}

void SprintSkill::OnActionUpdate(Module::ISkillAction* action, float percent) {
    if (action == sprintAction) {
        // The update that ended the sprint arrives after the attack has begun: no run then.
        if (runningAction() != sprintAction) return;
        AttackMonster* m = monster();
        const Player* player = Player::player();
        // MoveTo stands left of the || so that it is called on every update; with _sprintMoved
        // first, the run would stop following the player after one success.
        if (m && player) _sprintMoved = m->MoveTo(MoveStyle::Run, player->transform()->position(), {}) || _sprintMoved;
    } else if (action == attaction) {
        _attPercent = percent;
    }
}

void SprintSkill::OnReleaseEnd(bool complete) {
    MonsterSkill::OnReleaseEnd(complete);
    if (isHurtPlayer && complete) {
        if (AttackMonster* m = monster()) m->Roar({});
    }
}

}  // namespace Game
