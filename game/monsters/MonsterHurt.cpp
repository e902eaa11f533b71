// Hits, paralysis, burning and the stealth-kill results of the monsters.
#include <any>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/BuffCtrl.h"
#include "framework/core/EnumNames.h"
#include "framework/core/GameDebug.h"
#include "framework/data/SqlData.h"
#include "framework/data/tables/ConfigWorldTables.h"
#include "game/monsters/AttackMonster.h"
#include "game/monsters/MonsterBuffs.h"
#include "game/monsters/MonsterNarration.h"
#include "game/monsters/MonsterPart.h"
#include "game/monsters/ParalysisCtrl.h"
#include "game/progression/DailyTask.h"

namespace Game {
namespace {

using S = MonsterStation;

constexpr float kFireTime = 5;
constexpr float kBuffInterval = 0.1f;
constexpr int32_t kReactionLayer = 1;
constexpr int32_t kDeathLayer = 3;

// The "Paralysis" row of the loaded buff table, or null.
std::shared_ptr<Module::BuffData> ParalysisRow() {
    // Null covers both a table that is not loaded and a table without the row; callers treat the
    // two alike.
    Module::SqlService<Module::BuffData>* table = nullptr;
    if (!Module::SqlData::TryGetValue(table)) return nullptr;
    for (const auto& row : table->tableList()) {
        if (row && row->name == ParalysisBuff::buffName) return row;
    }
    return nullptr;
}

const char* StaggerKey(MonsterPartType part) {
    switch (part) {
        case MonsterPartType::Head: return "hit_head";
        case MonsterPartType::Leg: return "hit_leg";
        case MonsterPartType::Body:
        case MonsterPartType::Arm: break;
    }
    return "hit_body";
}

// An interrupted animation counts as ended too; otherwise the station that waits for its end would
// stay on the monster.
bool Ends(const Module::AnimationPlay* p) {
    return p->station() == Module::AnimationPlayStation::Complete || p->station() == Module::AnimationPlayStation::Break;
}

// A hit of health damage only (stealth kills and executions that do not kill).
Module::Damage HealthOnly(const Module::Damage& damage) {
    Module::Damage hit;
    hit.hpDamage = damage.hpDamage;
    return hit;
}

}  // namespace

// ---- Monster ----

Module::Damage Monster::OnHurt(Module::ITarget* attacker, Module::Damage damage) {
    // Written as a negated comparison so that NaN is refused along with zero and negative damage.
    // The empty result tells the caller that nothing was taken.
    if (!canHurt() || !(damage.hpDamage.damage > 0)) return {};
    // Damage equal to the health kills. With 30 health, a hit of 12 leaves 18 and a hit of 30 or
    // more leaves 0, never a negative value.
    const bool kills = damage.hpDamage.damage >= _hp;
    _hp = kills ? 0 : _hp - damage.hpDamage.damage;
    // Skips the cast and the name strings when nobody listens to the narration.
    if (!MonsterNarration::onLine().Empty()) {
        const auto* part = dynamic_cast<const MonsterPart*>(attacker);
        MonsterNarration::Line("monster {0}: hit {1} {2}, health {3}", logName(),
                               part ? Module::EnumToString(part->partType()) : std::string("none"), damage.hpDamage.damage, _hp);
    }
    // Health is already 0 when OnDead runs. Deaths through this path are reported as Shot; the
    // returned damage is the full hit, not cut to the health that was left.
    if (kills) OnDead(attacker, DeadType::Shot, damage);
    return damage;
}

Module::Damage Monster::OnHurt(Module::Damage damage) { return damage; }

bool Monster::CanDead(const Module::Damage& damage) const { return _hp <= damage.hpDamage.damage; }

bool Monster::CanDead(int32_t value) const { return _hp <= static_cast<float>(value); }

void Monster::Paralysis(float time) {
    if (!canParalysis()) return;
    Module::BuffCtrl* buffs = buffCtrl();
    if (!buffs) return;
    // Refused here because GetBuffTotalTime takes the duration from this row and would answer 0
    // without it.
    if (!ParalysisRow()) {
        Module::GameDebug::LogErrorFormat("{0}: no \"Paralysis\" buff row, the paralysis is refused", logName());
        return;
    }
    // The time must travel as a float: ParalysisBuff::OnInit reads it with an any_cast that
    // accepts exactly that type.
    buffs->AddBuff<ParalysisBuff>(ParalysisBuff::buffName, Module::BuffType::Restart, 1, {std::any(time)});
}

void Monster::Fire(float interval, Module::Damage damage) {
    (void)interval;
    (void)damage;
    ++fireCount;
}

bool Monster::Ass(Module::Damage damage) {
    (void)damage;
    return false;
}

void Monster::AssEnd(Module::Damage damage, int32_t kind) {
    (void)damage;
    (void)kind;
}

void Monster::ExcEnd(Module::Damage damage) { (void)damage; }

void Monster::OnPartFull(MonsterPartType part) {
    // The station is set before the action is broken and stays until the stagger animation ends.
    // Without an animation there is no end to wait for, so it is taken off again below.
    AddStation(S::HitParalysis);
    BreakAction();
    MonsterNarration::Line("monster {0}: stagger {1}", logName(), Module::EnumToString(part));
    auto play = PlayAnimation(StaggerKey(part), kReactionLayer, Module::AnimationFlag::None);
    if (!play) {
        Module::GameDebug::LogErrorFormat("{0}: no stagger animation \"{1}\"", logName(), StaggerKey(part));
        RemoveStation(S::HitParalysis);
        return;
    }
    const engine::Ref<Monster> self(this);
    play->onStationChange.Add([self](Module::AnimationPlay* p) {
        if (self && Ends(p)) self->RemoveStation(S::HitParalysis);
    });
}

bool Monster::OnDead(Module::ITarget* attacker, DeadType deadType, Module::Damage damage) {
    (void)attacker;
    (void)deadType;
    (void)damage;
    return false;
}

float Monster::GetBuffTotalTime(Module::Buff& buff) {
    if (auto* paralysis = dynamic_cast<ParalysisBuff*>(&buff)) {
        const auto row = ParalysisRow();
        const float own = _currentLevel && _currentLevel->dbData ? _currentLevel->dbData->paralysisTime : 0;
        // Three factors multiply: a row of 2 s, a monster factor of 1.5 and a buff time of 2 give
        // 6 s. A missing row or missing level data makes the result 0.
        return row ? row->totalTime * own * paralysis->totalTime : 0;
    }
    if (dynamic_cast<FireBuff*>(&buff)) return kFireTime;
    return 0;
}

std::vector<float> Monster::GetBuffInterval(Module::Buff&) { return {kBuffInterval}; }

// ---- AttackMonster ----

MonsterPart* AttackMonster::FirstPart(MonsterPartType type) const {
    for (const auto& ref : monsterParts) {
        if (MonsterPart* part = ref.Get(); part && part->partType() == type) return part;
    }
    return nullptr;
}

Module::Damage AttackMonster::OnHurt(Module::ITarget* attacker, Module::Damage damage) {
    const Module::Damage taken = Monster::OnHurt(attacker, damage);
    // canHurt() is asked again after the hit, since the hit may have killed the monster. A hit
    // that did no damage still starts the chase if the monster can be hurt.
    if (canHurt()) Chase();
    return taken;
}

// For damage without a hit part, such as burning: it is booked on the first Body part, or on none
// if the monster has no body.
Module::Damage AttackMonster::OnHurt(Module::Damage damage) { return OnHurt(FirstPart(MonsterPartType::Body), damage); }

void AttackMonster::Paralysis(float time) {
    Monster::Paralysis(time);
    // The chase starts even when the base call refused the paralysis.
    Chase();
}

void AttackMonster::Fire(float interval, Module::Damage damage) {
    Monster::Fire(interval, damage);
    // The base has already raised fireCount, so fire from other weapons is counted but does not
    // set the monster burning.
    if (!canFire() || damage.type != Module::WeaponType::FireBottle) return;
    Module::BuffCtrl* buffs = buffCtrl();
    if (!buffs) return;
    if (buffs->AddBuff<FireBuff>(FireBuff::buffName, Module::BuffType::IgnoreSecond, 1, {std::any(damage)}))
        MonsterNarration::Line("monster {0}: burning", logName());
}

bool AttackMonster::Ass(Module::Damage damage) {
    // A row with assKill 1 dies whatever its health; others need enough damage. This only answers
    // and reports to the daily task. The result is applied in AssEnd, which repeats the test with
    // the health of that moment.
    const bool kills = (_currentLevel && _currentLevel->dbData && _currentLevel->dbData->assKill == 1) || CanDead(damage);
    DailyTask::TryAchieve("AssDailyTask", 1, {std::any(kills)});
    return kills;
}

void AttackMonster::AssEnd(Module::Damage damage, int32_t kind) {
    MonsterPart* head = HeadForKill();
    const bool kills = (_currentLevel && _currentLevel->dbData && _currentLevel->dbData->assKill == 1) || CanDead(damage);
    if (kills) {
        // Goes straight to OnDead, because OnHurt would report the death as Shot and so pick the
        // wrong animation.
        if (kind == 0) OnDead(head, DeadType::Ass1, {});
        if (kind == 1) OnDead(head, DeadType::Ass2, {});
        return;
    }
    // Cannot kill: CanDead was false, so the health is above this damage.
    OnHurt(head, HealthOnly(damage));
    PlayAnimation("ass_miss", kDeathLayer, Module::AnimationFlag::None);
}

void AttackMonster::ExcEnd(Module::Damage damage) {
    MonsterPart* head = HeadForKill();
    const bool kills = (_currentLevel && _currentLevel->dbData && _currentLevel->dbData->assKill == 1) || CanDead(damage);
    if (kills) {
        OnDead(head, DeadType::Exc, {});
        return;
    }
    OnHurt(head, HealthOnly(damage));
}

MonsterPart* AttackMonster::HeadForKill() const {
    MonsterPart* head = FirstPart(MonsterPartType::Head);
    // A missing head is only logged. The stealth and execution deaths choose their animation
    // without looking at the part.
    if (!head) Module::GameDebug::LogErrorFormat("{0}: no head part, the kill goes on without a part", logName());
    return head;
}

// ---- ParalysisCtrl ----

ParalysisCtrl::ParalysisCtrl(Monster& owner) : AgentCtrlBase(owner), monster(&owner) {}

void ParalysisCtrl::AddParalysis(MonsterPartType part, int32_t points) {
    if (!monster->canAddParalysis()) return;
    const auto& level = monster->currentLevel();
    const int32_t counter = level && level->dbData ? level->dbData->counter : 0;
    int32_t& sum = currentValue[part];
    // Added in 64 bits and then clamped, so a large sum stops at the int32 limits instead of
    // overflowing.
    const int64_t next = static_cast<int64_t>(sum) + points;
    sum = static_cast<int32_t>(std::clamp<int64_t>(next, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    if (sum < counter) return;
    // One full part empties them all. With a counter of 100, a head at 60 that gets 50 reaches
    // 110: the head staggers and 40 points on a leg are lost too. Clearing first lets points added
    // during the stagger start from 0.
    ClearPara();
    monster->OnPartFull(part);
}

void ParalysisCtrl::ClearPara() {
    for (auto& [part, sum] : currentValue) sum = 0;
}

// ---- buffs ----

Monster* MonsterBuff::monster() const { return dynamic_cast<Monster*>(owner()); }

void ParalysisBuff::OnInit(Module::IBuffObject& owner, Module::BuffType type, const std::vector<std::any>& args) {
    Buff::OnInit(owner, type, args);
    if (!args.empty()) {
        // The pointer form of any_cast gives null for another type instead of throwing, so
        // totalTime then keeps its value.
        if (const float* t = std::any_cast<float>(&args.front())) totalTime = *t;
    }
}

void ParalysisBuff::OnAdd() {
    Buff::OnAdd();
    Monster* m = monster();
    // If the station is refused, the buff shows no animation, effect or sound, and the current
    // action goes on.
    if (!m || !m->AddStation(S::Paralysis)) return;
    MonsterNarration::Line("monster {0}: paralysis", m->logName());
    if (auto play = m->PlayAnimation("paralysis", kReactionLayer, Module::AnimationFlag::None)) play->SetLoop(-1);
    m->BreakAction();
    if (engine::SceneObject* eff = m->eleEff.Get()) eff->SetActive(true);
    audio = Module::AudioPlay::Play("enemy_electric", m->transform()->position());
    if (audio) audio->SetLoop(true).Set3D(1).SetID(Module::ObjectKey(m->gameObject()));
}

void ParalysisBuff::OnRemove() {
    Buff::OnRemove();
    if (auto playing = std::exchange(audio, nullptr)) playing->Stop();
    Monster* m = monster();
    if (!m) return;
    Module::AnimatorCtrl* anim = m->animatorCtrl();
    // A dead monster only loses the reaction layer; "paralysisEnd" must not play over its death.
    if (!m->isAlive()) {
        if (anim) anim->FadeOutLayer(kReactionLayer, false, Module::AnimationFlag::None);
        return;
    }
    if (engine::SceneObject* eff = m->eleEff.Get()) eff->SetActive(false);
    const engine::Ref<Monster> self(m);
    // Shared by both ways out: at once without an end animation, or when that animation ends. The
    // Paralysis station therefore lasts through "paralysisEnd". It holds a reference to the
    // monster and not the buff, which may be gone by then.
    const auto finish = [self] {
        Monster* owner = self.Get();
        if (!owner) return;
        if (Module::AnimatorCtrl* a = owner->animatorCtrl()) a->FadeOutLayer(kReactionLayer, false, Module::AnimationFlag::None);
        owner->RemoveStation(S::Paralysis);
    };
    auto play = m->PlayAnimation("paralysisEnd", kReactionLayer, Module::AnimationFlag::None);
    if (!play) {
        finish();
        return;
    }
    play->onStationChange.Add([finish](Module::AnimationPlay* p) {
        if (Ends(p)) finish();
    });
}

void FireBuff::OnInit(Module::IBuffObject& owner, Module::BuffType type, const std::vector<std::any>& args) {
    Buff::OnInit(owner, type, args);
    if (!args.empty()) {
        if (const auto* d = std::any_cast<Module::Damage>(&args.front())) damage = *d;
    }
}

void FireBuff::OnAdd() {
    Buff::OnAdd();
    if (Monster* m = monster())
        if (engine::SceneObject* eff = m->fireEff.Get()) eff->SetActive(true);
}

void FireBuff::OnInterval(int32_t index) {
    (void)index;
    // Uses the damage kept by OnInit. The hit may kill the monster and clear its buffs, this one
    // included, so nothing follows the call.
    if (Monster* m = monster()) m->OnHurt(damage);
}

void FireBuff::OnRemove() {
    Buff::OnRemove();
    // Unlike the paralysis, the flames go out whether or not the monster is still alive.
    if (Monster* m = monster())
        if (engine::SceneObject* eff = m->fireEff.Get()) eff->SetActive(false);
}

}  // namespace Game
