#pragma once
// AttackMonster: the base of every fighting monster. It adds the controllers of a fighter, the
// sight and hearing rules that move it between Normal, Alert and Fight, the remembered player
// position, losing the player, the alarm tick and the stealth-kill test.
//
// Frame order: the eyes update before the monsters (AgentSee's execution order), so a point seen
// in a frame counts in that frame's step.
#include <memory>
#include <vector>

#include "game/monsters/Monster.h"

namespace Game {

class MonsterPart;

class AttackMonster : public Monster {
public:
    // Seconds without sight of the player before the chase is given up.
    float missPlayerDelayTime = 5;
    std::vector<engine::Ref<MonsterPart>> monsterParts;
    engine::Ref<engine::Transform> excPoint;
    bool breakPart = false;

    float seePlayerTime() const { return _seePlayerTime; }
    float missPlayerTime() const { return _missPlayerTime; }

    // 0.1 s within 5 units of the player, else 1 s.
    virtual float seePlayerFightTime() const;
    bool SwitchFightState(FightState state) override;
    // Into Fight: leaves patrol, wait and look-around, runs "Chase".
    virtual void Chase();
    // Out of Fight (not while attacking) into Alert, running "CheckTarget" at the remembered point.
    virtual void LosePlayer();
    void OnHearTarget(engine::Vector3 point, const Module::AgentHear::Args& args) override;
    bool canAss() override;

protected:
    void AddCtrl() override;
    void Update() override;

    float _seePlayerTime = 0;
    float _missPlayerTime = 0;
    float senserTime = 0;

private:
    void Perceive();
};

}  // namespace Game
