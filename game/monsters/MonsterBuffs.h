#pragma once
// The two buffs that act on monsters: the electric paralysis of the charged gloves and the
// burning of the fire bottle. Both take their owner as a Monster; the owner gives their schedule
// (Monster::GetBuffTotalTime / GetBuffInterval).
#include <any>
#include <string_view>
#include <vector>

#include "framework/actor/Buff.h"
#include "framework/actor/Damage.h"
#include "framework/audio/AudioPlay.h"

namespace Game {

class Monster;

class MonsterBuff : public Module::Buff {
public:
    // The owner as a monster, once initialised.
    Monster* monster() const;
};

// Holds Paralysis while it runs: "paralysis" loops on layer 1, the electric effect shows and
// "enemy_electric" sounds; at its end "paralysisEnd" plays, then the flag goes.
class ParalysisBuff : public MonsterBuff {
public:
    static constexpr std::string_view buffName = "Paralysis";
    std::string_view name() const override { return buffName; }

    // The time factor it was started with (argument 0).
    float totalTime = 1;
    Module::AudioPlayPtr audio;

    void OnInit(Module::IBuffObject& owner, Module::BuffType type, const std::vector<std::any>& args) override;
    void OnAdd() override;
    void OnRemove() override;
};

// Burning: the fire effect shows; every tick hits the monster's body with the whole damage.
class FireBuff : public MonsterBuff {
public:
    static constexpr std::string_view buffName = "fire";
    std::string_view name() const override { return buffName; }

    // The burning damage (argument 0).
    Module::Damage damage;

    void OnInit(Module::IBuffObject& owner, Module::BuffType type, const std::vector<std::any>& args) override;
    void OnAdd() override;
    void OnInterval(int32_t index) override;
    void OnRemove() override;
};

}  // namespace Game
