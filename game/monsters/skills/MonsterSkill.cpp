/*
 * Ties a monster attack to its owner, its configuration row and the player it hits. OnLoadToOwner
 * has to run first, because it sets the monster and the row that the other methods read; until
 * then they fall back to zero, false or doing nothing. A derived kind listens to animation events
 * through ListenAnimation, takes the damage for an event from GetDamage and hands it to
 * HurtPlayer. OnUnload ends the listening.
 */
#include "game/monsters/skills/MonsterSkill.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "framework/actor/SkillCtrl.h"
#include "framework/actor/TimeAction.h"
#include "framework/core/GameDebug.h"
#include "framework/core/Tools.h"
#include "framework/data/SqlData.h"
#include "game/monsters/AttackMonster.h"
#include "game/monsters/MonsterNarration.h"
#include "game/player/Player.h"

namespace Game {
namespace {

// The piece read as a float; 0 when it is not a number as a whole.
float Multiplier(std::string_view piece) {
    float value = 0;
    const char* end = piece.data() + piece.size();
    // from_chars ignores the locale and accepts neither leading blanks nor a plus sign. The check
    // on ptr rejects trailing text, so "1.5" gives 1.5 while "1.5x", " 2" and an empty piece give
    // 0.
    const auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    if (ec != std::errc() || ptr != end) return 0;
    return value;
}

}  // namespace

Module::Delegate<const MonsterSkill&, const Module::Damage&, int32_t>& MonsterSkill::OnHitPlayer() {
    // Built on the first call, so a subscriber may register at any point of start-up. The one
    // event serves every skill; handlers tell the skills apart by the first argument.
    static Module::Delegate<const MonsterSkill&, const Module::Damage&, int32_t> event;
    return event;
}

Module::Damage MonsterSkill::MonsterDamage(float value) {
    Module::Damage damage;
    damage.type = Module::WeaponType::Empty;
    damage.hpDamage = Module::DamageDetail(Module::DamageInfo::None, value);
    damage.paralysisDamage = {};
    return damage;
}

int32_t MonsterSkill::weight() const { return dbData ? dbData->weight : 0; }

int32_t MonsterSkill::iconHurt() const { return dbData ? dbData->iconHurt : 0; }

Module::Damage MonsterSkill::GetDamage(int32_t index) {
    // The flag, not an empty list, marks the work as done, so a skill without a row does not try
    // again on each call. The attack value is the one of the monster's level at that first call.
    if (!_damagesBuilt) {
        _damagesBuilt = true;
        const Monster* m = monster();
        const auto& level = m ? m->currentLevel() : nullptr;
        const float att = level && level->dbData ? level->dbData->att : 0;
        if (dbData) {
            std::string_view text = dbData->damage;
            // Splits the row's text at each underscore, one entry per piece. With an attack of 20,
            // "1_0.5" gives 20 for event 0 and 10 for event 1. An unreadable piece still takes its
            // place as a zero, so the later indexes do not shift.
            while (true) {
                const size_t cut = text.find('_');
                damages.push_back(MonsterDamage(att * Multiplier(text.substr(0, cut))));
                if (cut == std::string_view::npos) break;
                text.remove_prefix(cut + 1);
            }
        }
    }
    if (index < 0 || static_cast<size_t>(index) >= damages.size()) {
        Module::GameDebug::LogErrorFormat("{0}: no damage for event index {1}", name(), index);
        return MonsterDamage(0);
    }
    return damages[static_cast<size_t>(index)];
}

bool MonsterSkill::isReadyRelease() const {
    const AttackMonster* m = monster();
    return m && m->isSeePlayer() && SkillReady();
}

void MonsterSkill::UpdateCheck() { WalkToTarget(); }

void MonsterSkill::OnLoadToOwner(Module::ISkillObject& owner) {
    Skill::OnLoadToOwner(owner);
    // Must precede any use of monster(). An owner of another type leaves it null, which the
    // helpers below test for.
    _monster = dynamic_cast<AttackMonster*>(&owner);
    if (!dbData) {
        Module::SqlService<Module::MonsterSkillData>* table = nullptr;
        if (Module::SqlData::TryGetValue(table)) dbData = table->WhereID(dbId());
        if (!dbData) Module::GameDebug::LogErrorFormat("{0}: no MonsterSkillData row {1}", name(), dbId());
    }
    // A cool-down of 0 in the row installs no timer at all.
    if (dbData && dbData->cd != 0) cd(std::make_unique<Module::SkillAction::TimeAction>(dbData->cd, owner));
}

void MonsterSkill::OnUnload() {
    _animationEvents.Reset();
    Skill::OnUnload();
}

void MonsterSkill::OnReleaseStart() { EnterAttack(); }

void MonsterSkill::OnReleaseEnd(bool) {
    if (AttackMonster* m = monster()) m->RemoveStation(MonsterStation::Attack);
}

float MonsterSkill::PlayerDistance() const {
    const AttackMonster* m = monster();
    // The largest float fails an upper distance limit, so a skill without a monster counts as out
    // of reach.
    return m ? m->toPlayerDistance : std::numeric_limits<float>::max();
}

bool MonsterSkill::IsRunning() const {
    const AttackMonster* m = monster();
    const Module::SkillCtrl* skills = m ? m->skillCtrl() : nullptr;
    // The skill has two base classes, so its IActiveSkill part may lie at another address than the
    // object itself; the cast makes both sides of the comparison the same kind of pointer.
    return skills && skills->currActive() == static_cast<const Module::IActiveSkill*>(this);
}

void MonsterSkill::EnterAttack() {
    AttackMonster* m = monster();
    if (!m) return;
    m->RemoveStation(MonsterStation::Paraller);
    m->SwitchMoveStyle(MoveStyle::None);
    m->AddStation(MonsterStation::Attack);
}

void MonsterSkill::WalkToTarget() {
    AttackMonster* m = monster();
    if (!m) return;
    Module::ITarget* target = m->target();
    if (!target) return;
    const engine::Ref<engine::Transform> at = target->transform();
    if (!at) return;
    // Takes the target's position at this moment; following a moving target needs repeated calls.
    m->MoveTo(MoveStyle::Walk, at->position(), {});
}

void MonsterSkill::TurnToPlayer() {
    AttackMonster* m = monster();
    const Player* player = Player::player();
    if (m && player) m->LookAtPoint(player->transform()->position());
}

bool MonsterSkill::PointPresent(const engine::Transform* point) const {
    if (point) return true;
    // exchange returns the old flag while setting it, so just the first miss reaches the log. The
    // flag is mutable because this check is const.
    if (!std::exchange(_pointMissingLogged, true)) Module::GameDebug::LogErrorFormat("{0}: its damage point is missing", name());
    return false;
}

bool MonsterSkill::PlayerInBox(const engine::Bounds& bounds, const engine::Transform* point) const {
    if (!PointPresent(point)) return false;
    const Player* player = Player::player();
    return player && Module::Tools::ContainRotateBounds(bounds, *point, player->CenterPostion());
}

void MonsterSkill::HurtPlayer(const Module::Damage& damage, int32_t zhengtuo, bool canExc) {
    Player* player = Player::player();
    if (!player) return;
    // Runs before the narration, which therefore prints the health left after the hit. The damage
    // printed is the amount passed in, whatever OnHurt made of it.
    player->OnHurt(monster(), damage, iconHurt(), zhengtuo, canExc);
    if (const AttackMonster* m = monster()) {
        MonsterNarration::Line("monster {0}: {1} hits the player for {2}, health {3} of {4}", m->logName(), name(),
                               damage.hpDamage.damage, player->hp, player->maxHp);
        if (zhengtuo != 0) MonsterNarration::Line("monster {0}: grabs the player", m->logName());
    }
    OnHitPlayer().Invoke(*this, damage, zhengtuo);
}

void MonsterSkill::ListenAnimation(std::function<void(std::string_view, int32_t)> handler) {
    // Dropping the old subscription first means a second call replaces the handler instead of
    // adding one that would answer each event twice.
    _animationEvents.Reset();
    if (AttackMonster* m = monster()) _animationEvents = m->onAnimationCallback.Subscribe(std::move(handler));
}

}  // namespace Game
