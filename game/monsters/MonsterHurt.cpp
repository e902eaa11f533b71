// Hits, paralysis, burning and the stealth-kill results of the monsters.
#include <cmath>
#include <limits>

#include "framework/actor/BuffCtrl.h"
#include "game/monsters/AttackMonster.h"
#include "game/monsters/MonsterBuffs.h"
#include "game/monsters/MonsterPart.h"
#include "game/monsters/ParalysisCtrl.h"

namespace Game {

// ---- Monster ----

Module::Damage Monster::OnHurt(Module::ITarget* attacker, Module::Damage damage) {
    if (!canHurt() || !(damage.hpDamage.damage > 0)) return {};
    if (damage.hpDamage.damage >= _hp) {
        _hp = 0;
        OnDead(attacker, DeadType::Shot, damage);
    } else {
        _hp -= damage.hpDamage.damage;
    }
    return damage;
}

Module::Damage Monster::OnHurt(Module::Damage damage) { return damage; }

bool Monster::CanDead(const Module::Damage& damage) const { return _hp <= damage.hpDamage.damage; }

bool Monster::CanDead(int32_t value) const { return _hp <= static_cast<float>(value); }

void Monster::Paralysis(float time) { (void)time; }

void Monster::Fire(float interval, Module::Damage damage) {
    (void)interval;
    (void)damage;
    ++fireCount;
}

bool Monster::Ass(Module::Damage damage) { return CanDead(damage); }

void Monster::AssEnd(Module::Damage damage, int32_t kind) {
    (void)damage;
    (void)kind;
}

void Monster::ExcEnd(Module::Damage damage) { (void)damage; }

void Monster::OnPartFull(MonsterPartType part) { (void)part; }

bool Monster::OnDead(Module::ITarget* attacker, DeadType deadType, Module::Damage damage) {
    (void)attacker;
    (void)deadType;
    (void)damage;
    return false;
}

void Monster::BreakPart(MonsterPart* part) { (void)part; }

// ---- AttackMonster ----

MonsterPart* AttackMonster::FirstPart(MonsterPartType type) const {
    for (const auto& ref : monsterParts) {
        if (MonsterPart* part = ref.Get(); part && part->partType() == type) return part;
    }
    return nullptr;
}

Module::Damage AttackMonster::OnHurt(Module::ITarget* attacker, Module::Damage damage) {
    const Module::Damage taken = Monster::OnHurt(attacker, damage);
    if (canHurt()) Chase();
    return taken;
}

Module::Damage AttackMonster::OnHurt(Module::Damage damage) {
    MonsterPart* body = FirstPart(MonsterPartType::Body);
    return Monster::OnHurt(body, damage);
}

void AttackMonster::Paralysis(float time) {
    Monster::Paralysis(time);
    Chase();
}

void AttackMonster::Fire(float interval, Module::Damage damage) { Monster::Fire(interval, damage); }

bool AttackMonster::OnDead(Module::ITarget* attacker, DeadType deadType, Module::Damage damage) {
    return Monster::OnDead(attacker, deadType, damage);
}

void AttackMonster::BreakPart(MonsterPart* part) { Monster::BreakPart(part); }

void AttackMonster::RongJie() {}

void AttackMonster::ResetToBorn() { Monster::ResetToBorn(); }

// ---- ParalysisCtrl ----

ParalysisCtrl::ParalysisCtrl(Monster& owner) : AgentCtrlBase(owner), monster(&owner) {}

void ParalysisCtrl::AddParalysis(MonsterPartType part, int32_t points) {
    (void)part;
    (void)points;
}

void ParalysisCtrl::ClearPara() {
    for (auto& [part, sum] : currentValue) sum = 0;
}

// ---- buffs ----

Monster* MonsterBuff::monster() const { return dynamic_cast<Monster*>(owner()); }

void ParalysisBuff::OnInit(Module::IBuffObject& owner, Module::BuffType type, const std::vector<std::any>& args) {
    Buff::OnInit(owner, type, args);
}
void ParalysisBuff::OnAdd() { Buff::OnAdd(); }
void ParalysisBuff::OnRemove() { Buff::OnRemove(); }

void FireBuff::OnInit(Module::IBuffObject& owner, Module::BuffType type, const std::vector<std::any>& args) {
    Buff::OnInit(owner, type, args);
}
void FireBuff::OnAdd() { Buff::OnAdd(); }
void FireBuff::OnInterval(int32_t index) { (void)index; }
void FireBuff::OnRemove() { Buff::OnRemove(); }

}  // namespace Game
