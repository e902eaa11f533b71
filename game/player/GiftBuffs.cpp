/*
 * Decides for each hit whether a buff adds its growth, and runs the buffs that react to events.
 * GetGrowAtt is asked per hit and returns growUpAttribute or zeros from the state at that moment.
 * Event buffs subscribe in ActivateGife and let go in ExitBattle. Timed buffs need ActivateGife
 * first to create their clock; OnPlayerAttack then restarts it and GetGrowAtt looks at whether it
 * runs.
 */
#include "game/player/GiftBuffs.h"

#include <cmath>

#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/level/TimeLineType.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponGloves.h"

namespace Game {
namespace {

// Searches the model's weapons, not the owned ones, so a talent can set up the gloves before they
// are picked up.
WeaponGloves* RigGloves() {
    const GameWeaponManager* rig = GameWeaponManager::Current();
    return rig ? dynamic_cast<WeaponGloves*>(rig->FindWeapon(Module::WeaponType::MeleeWeapon)) : nullptr;
}

bool IsBottle(const Weapon* weapon) { return weapon && weapon->weaponType == Module::WeaponType::FireBottle; }

}  // namespace

Module::GameAttribute PlainBuff::GetGrowAtt(const Weapon*, const MonsterPart*) const { return growUpAttribute; }

Module::GameAttribute SniperGift::GetGrowAtt(const Weapon*, const MonsterPart* part) const {
    const Monster* monster = part ? part->monster.Get() : nullptr;
    return monster && monster->fightState() == FightState::Normal ? growUpAttribute : Module::GameAttribute{};
}

Module::GameAttribute Breakthrough::GetGrowAtt(const Weapon* weapon, const MonsterPart*) const {
    if (IsBottle(weapon)) return {};
    const MonsterCtrl* monsters = MonsterCtrl::Current();
    if (!monsters) return {};
    int32_t alerted = 0;
    for (const engine::Ref<Monster>& ref : monsters->exitMonster) {
        const Monster* m = ref.Get();
        // Both states go into one count: one alerted and one fighting monster make 2, which is
        // enough.
        if (m && (m->fightState() == FightState::Alert || m->fightState() == FightState::Fight)) ++alerted;
    }
    return alerted >= 2 ? growUpAttribute : Module::GameAttribute{};
}

void FistCharge::ActivateGife() {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    if (WeaponGloves* gloves = RigGloves()) gloves->maxChaegeCount = static_cast<int32_t>(std::nearbyint(arg1()));
}

Module::GameAttribute FistCharge::GetGrowAtt(const Weapon* weapon, const MonsterPart*) const {
    const auto* gloves = dynamic_cast<const WeaponGloves*>(weapon);
    if (!gloves) return {};
    // Linear in the charge level: 0.1 at level 3 adds 0.3, and level 0 adds nothing.
    return growUpAttribute * static_cast<float>(gloves->chargeCount);
}

void EnergAbsorb::ActivateGife() {
    if (WeaponGloves* gloves = RigGloves()) gloves->energyAbsorb = true;
    // Copied into the listener, which therefore does not depend on this object.
    const float gain = arg1();
    m_listener = Module::EventCenter::Subscribe(EventKey::MonsterEndTimeLine, [gain](Monster*, TimeLineType type) {
        if (type != TimeLineType::Ass) return;
        if (Player* player = Player::player()) player->ChangeEnergy(gain);
    });
}

void EnergAbsorb::ExitBattle() { m_listener = {}; }

void SoulAbsoty::ActivateGife() {
    const float gain = arg1();
    m_listener = Module::EventCenter::Subscribe(EventKey::MonsterEndTimeLine, [gain](Monster*, TimeLineType type) {
        // The type is tested first, so a random draw is made only for executions.
        if (type != TimeLineType::Exc || !Chance(0.5f)) return;
        if (Player* player = Player::player()) player->ChangeEnergy(gain);
    });
}

void SoulAbsoty::ExitBattle() { m_listener = {}; }

TimedBuff::~TimedBuff() {
    // The clock is shared, so dropping this pointer alone need not end it.
    if (m_timer) m_timer->Stop();
}

void TimedBuff::ActivateGife() {
    // A repeated activation keeps the existing clock and the time already running on it.
    if (m_timer) return;
    m_timer = Module::Clock::Create(Duration);
    // Restart uses this one clock again for every counted hit, so it has to outlast its own
    // completion.
    m_timer->SetAutoKill(false);
    m_timer->SetIgnoreTimescale(false);
    m_timer->SetIgnorePause(false);
}

void TimedBuff::ExitBattle() {
    if (m_timer) m_timer->Stop();
    m_timer.reset();
}

void TimedBuff::Restart() {
    // Before activation and after ExitBattle there is no clock, and a counted hit does nothing.
    if (m_timer) m_timer->Restart();
}

Module::GameAttribute AttackConverted::GetGrowAtt(const Weapon* weapon, const MonsterPart*) const {
    return running() && !IsBottle(weapon) ? growUpAttribute : Module::GameAttribute{};
}

void AttackConverted::OnPlayerAttack(IHurtObject* hurt, const Module::Damage& damage) {
    if (dynamic_cast<MonsterPart*>(hurt) && damage.type != Module::WeaponType::MeleeWeapon) Restart();
}

Module::GameAttribute DeathBefall::GetGrowAtt(const Weapon*, const MonsterPart*) const {
    return running() ? growUpAttribute : Module::GameAttribute{};
}

void DeathBefall::OnPlayerAttack(IHurtObject* hurt, const Module::Damage&) {
    const auto* part = dynamic_cast<MonsterPart*>(hurt);
    const Monster* monster = part ? part->monster.Get() : nullptr;
    // The hook runs after the hit landed, so a kill already shows here. A part whose monster
    // reference is gone counts as killed too.
    if (part && (!monster || !monster->isAlive())) Restart();
}

}  // namespace Game
