/*
 * Drives a single-animation attack that aims at the player and leaves the launch to the derived
 * kind. Loading queues one animation action and forwards the monster's animation events to
 * OnAnimationCallback. Each release then halts the monster and sets isAim, and action updates turn
 * it to the player until a kind clears that flag.
 */
#include "game/monsters/skills/RemoteAttack.h"

#include <memory>

#include "framework/actor/AnimationAction.h"
#include "framework/actor/NavMoveCtrl.h"
#include "game/monsters/AttackMonster.h"
#include "game/player/Player.h"

namespace Game {

bool RemoteAttack::InWindow() const {
    const float distance = PlayerDistance();
    return minDistance <= distance && distance <= maxDistance;
}

bool RemoteAttack::isReadyRelease() const { return MonsterSkill::isReadyRelease() && InWindow(); }

void RemoteAttack::UpdateCheck() {
    AttackMonster* m = monster();
    if (!m) return;
    if (m->isSeePlayer() && PlayerDistance() < maxDistance) {
        m->MoveTo(m->transform()->position(), {});
        return;
    }
    WalkToTarget();
}

void RemoteAttack::OnLoadToOwner(Module::ISkillObject& owner) {
    MonsterSkill::OnLoadToOwner(owner);
    PushAction(std::make_unique<Module::SkillAction::AnimationAction>(std::string(animation()), 0, owner));
    ListenAnimation([this](std::string_view name, int32_t index) { OnAnimationCallback(name, index); });
}

void RemoteAttack::FacePlayer() {
    AttackMonster* m = monster();
    const Player* player = Player::player();
    if (!m || !player) return;
    engine::Transform* body = m->transform().Get();
    const engine::Vector3 own = body->position();
    const engine::Vector3 to = player->transform()->position();
    const engine::Vector3 flat{to.x - own.x, 0, to.z - own.z};
    // The limit is on the squared length, so a flat offset shorter than 0.0001 counts as none; a
    // zero vector gives LookRotation no direction.
    if (flat.sqrMagnitude() < 1e-8f) return;
    // A turn still in progress could go on rotating the body away from the facing set next.
    m->StopTurn();
    body->SetRotation(engine::Quaternion::LookRotation(flat));
}

void RemoteAttack::OnReleaseStart() {
    MonsterSkill::OnReleaseStart();
    isAim = true;
    if (AttackMonster* m = monster(); m && m->navMoveCtrl()) m->navMoveCtrl()->MoveTo(m->transform()->position(), {});
}

void RemoteAttack::OnActionUpdate(Module::ISkillAction*, float) {
    if (isAim) FacePlayer();
}

void RemoteAttack::OnBreak(bool) {
    if (AttackMonster* m = monster()) m->RemoveStation(MonsterStation::Attack);
}

}  // namespace Game
