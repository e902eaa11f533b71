#pragma once
// AttackMonster: the base of every fighting monster. It adds the controllers of a fighter, the
// sight and hearing rules that move it between Normal, Alert and Fight, the remembered player
// position, losing the player, the alarm tick and the stealth-kill test.
//
// Frame order: the eyes update before the monsters (AgentSee's execution order), so a point seen
// in a frame counts in that frame's step.
#include <memory>
#include <vector>

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/monsters/Monster.h"

namespace Game {

class MonsterPart;

class AttackMonster : public Monster {
public:
    // Seconds without sight of the player before the chase is given up.
    float missPlayerDelayTime = 5;
    // The renderers whose "_Alpha" the dissolve writes.
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinRender;
    std::vector<engine::Ref<MonsterPart>> monsterParts;
    engine::Ref<engine::Transform> excPoint;
    // Limbs may break at death.
    bool breakPart = false;

    // The first part of that type, or null.
    MonsterPart* FirstPart(MonsterPartType type) const;

    // ---- hits, paralysis, death ----
    using Monster::OnHurt;
    // The monster's health damage, then the turn to fight while it stays hurtable.
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override;
    // Passed to the first Body part's monster hit (no paralysis points).
    Module::Damage OnHurt(Module::Damage damage) override;
    // The electric paralysis, then the turn to fight.
    void Paralysis(float time) override;
    void Fire(float interval, Module::Damage damage) override;
    // Kills when the row's assKill is 1 or the damage reaches the health; counted by the daily
    // task "AssDailyTask".
    bool Ass(Module::Damage damage) override;
    void AssEnd(Module::Damage damage, int32_t kind) override;
    void ExcEnd(Module::Damage damage) override;
    // The death in its steps; false unless the monster was Normal.
    bool OnDead(Module::ITarget* attacker, DeadType deadType, Module::Damage damage) override;
    // Also hides every part object sharing the limb's model piece.
    void BreakPart(MonsterPart* part) override;
    // The corpse's dissolve: after `rongjieWaitSecond`, "_Alpha" grows by the game delta at each
    // end of frame; past 1 the object is destroyed (`deadDestroy`) or hidden.
    virtual void RongJie();
    // The dissolve begins (a hook for the kinds).
    virtual void BeginRongjie() {}
    // A reset stops a running dissolve and writes "_Alpha" 0 back.
    void ResetToBorn() override;
    using Monster::ResetToBorn;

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
    // The first head part (logged when there is none).
    MonsterPart* HeadForKill() const;
    // The death animation's end: the bag, then Dead (only while still PreDead).
    void DeathPlayEnded();
    void SetAlpha(float value);

    engine::RoutineHandle rongjieRoutine;
};

}  // namespace Game
