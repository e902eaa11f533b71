#include "game/monsters/skills/SprintSkill.h"

#include <memory>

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
    auto sprint = std::make_unique<Module::SkillAction::PredicateAction>(owner, [this] { return PlayerDistance() < startAttackDistance; });
    auto attack = std::make_unique<Module::SkillAction::AnimationAction>(std::string(attackAnimation()), 0, owner);
    sprintAction = sprint.get();
    attaction = attack.get();
    PushAction(std::move(sprint));
    PushAction(std::move(attack));
    ListenAnimation([this](std::string_view name, int32_t index) { OnAnimationCallback(name, index); });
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
        AttackMonster* m = monster();
        const Player* player = Player::player();
        if (m && player) m->MoveTo(MoveStyle::Run, player->transform()->position(), {});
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
