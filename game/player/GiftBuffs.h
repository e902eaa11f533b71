#pragma once
// The buff talents: growth of the player's hits under a condition of their own, or a reaction to
// events of the run. Growth numbers are fractions (0.2 in gunAtt: +20 % firearm damage). Their
// listeners and timers are members, ended by ExitBattle.
#include <memory>

#include "framework/core/Delegate.h"
#include "framework/time/Clock.h"
#include "game/player/Gift.h"

namespace Game {

// Growth always (QuickTransfer, FistPounce, Shuttle).
class PlainBuff : public Gift {
public:
    using Gift::Gift;
    Module::GameAttribute GetGrowAtt(const Weapon* weapon, const MonsterPart* part) const override;
};

// Growth on a monster part whose monster is in the fight state Normal.
class SniperGift final : public Gift {
public:
    using Gift::Gift;
    Module::GameAttribute GetGrowAtt(const Weapon* weapon, const MonsterPart* part) const override;
};

// Growth for anything but the fire bottle while at least two monsters are alerted or fighting.
class Breakthrough final : public Gift {
public:
    using Gift::Gift;
    Module::GameAttribute GetGrowAtt(const Weapon* weapon, const MonsterPart* part) const override;
};

// Growth times the gloves' charge level; activation sets the gloves' charge maximum to arg1
// rounded half to even.
class FistCharge final : public Gift {
public:
    using Gift::Gift;
    void ActivateGife() override;
    Module::GameAttribute GetGrowAtt(const Weapon* weapon, const MonsterPart* part) const override;
};

// Energy after a stealth kill (arg1); the gloves play the absorbing stealth kill.
class EnergAbsorb final : public Gift {
public:
    using Gift::Gift;
    void ActivateGife() override;
    void ExitBattle() override;

private:
    Module::Subscription m_listener;
};

// Energy after an execution (arg1) with probability 0.5.
class SoulAbsoty final : public Gift {
public:
    using Gift::Gift;
    void ActivateGife() override;
    void ExitBattle() override;

private:
    Module::Subscription m_listener;
};

// A 300-second timer of game time, restarted by the hits the kind counts; growth while it runs.
class TimedBuff : public Gift {
public:
    static constexpr float Duration = 300;
    using Gift::Gift;
    ~TimedBuff() override;
    void ActivateGife() override;
    void ExitBattle() override;
    bool running() const { return m_timer && m_timer->isActive(); }
    const std::shared_ptr<Module::Clock>& timer() const { return m_timer; }

protected:
    void Restart();
    std::shared_ptr<Module::Clock> m_timer;
};

// Restarted by a hit on a monster part with anything but the gloves; no growth for the bottle.
class AttackConverted final : public TimedBuff {
public:
    using TimedBuff::TimedBuff;
    Module::GameAttribute GetGrowAtt(const Weapon* weapon, const MonsterPart* part) const override;
    void OnPlayerAttack(IHurtObject* hurt, const Module::Damage& damage) override;
};

// Restarted by a hit that killed the part's monster.
class DeathBefall final : public TimedBuff {
public:
    using TimedBuff::TimedBuff;
    Module::GameAttribute GetGrowAtt(const Weapon* weapon, const MonsterPart* part) const override;
    void OnPlayerAttack(IHurtObject* hurt, const Module::Damage& damage) override;
};

}  // namespace Game
