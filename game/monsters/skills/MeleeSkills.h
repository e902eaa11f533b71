#pragma once
// The close-combat kinds: each fixes its row id, its animation key, the transform of its
// monster that carries its hit box, and the sound it starts with (on the named channel through
// Monster::PlayAudio), plus a few rules of its own. A kind's name is its class name, a constant.
//
//   kind                    base         id     animation        damage point
//   Slash                   MeleeAttack  26001  "Melee_attack"   MeleeCorpse.attackPoint
//   Boxing                  MeleeAttack  26003  "Remote_attack02" RemoteCorpse.boxPoint
//   Claw                    MeleeAttack  26004  "Mummy@attack"   MummyMonster.clawPoint
//   Stick / BossStick       MeleeAttack  26006 / 26021 "zhangji" Gnolls.attackBounds
//   Stabbing                MeleeAttack  26010  "zougongji"      Pharaonic.stabPoint
//   ContinueStabbing        MeleeAttack  26008  "sanlianci"      Pharaonic.continuePoint
//   WhirlHit                MeleeAttack  26013  "lunji"          Pharaonic.lunjiPoint
//   LeftPat / RightPat      MeleeAttack  26016 / 26017 "beat_left" / "beat_right" _damagePoint1
//   RightSweep / LeftSweep  MeleeAttack  26019 / 26018 "sweep_right" / "sweep_left"
//                                        "AnubisiSkill/rightSweep" / "AnubisiSkill/leftSweep"
//   Embrace                 SprintSkill  26005  "Mummy@qinbao"   MummyMonster.clawPoint
//   SprintStabbing          SprintSkill  26011  "zougongji"      Pharaonic.stabPoint
//   SprintContinueStabbing  SprintSkill  26009  "sanlianci"      Pharaonic.continuePoint
//
// A skill asset stores no references, so a pat names its damage point by its path below the
// monster ("_damagePoint1"), found at load.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "framework/audio/AudioPlay.h"
#include "game/monsters/skills/MeleeAttack.h"
#include "game/monsters/skills/SkillRange.h"
#include "game/monsters/skills/SprintSkill.h"

namespace Game {

// Either sprint stab of the monster is cooling down (the Pharaonic's chongciCD).
bool SprintStabCooling(const Monster& monster);

// ---- the melee kinds whose sound is kept and stopped when the skill is broken ----

class Slash : public MeleeAttack {
public:
    static constexpr const char* Name = "Slash";
    Module::AudioPlayPtr attaudio;

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26001; }
    std::string_view animation() const override { return "Melee_attack"; }
    const engine::Transform* damagePoint() const override;

protected:
    void OnReleaseStart() override;
    void OnBreak(bool withAnimation) override;
};

class Boxing : public MeleeAttack {
public:
    static constexpr const char* Name = "Boxing";
    Module::AudioPlayPtr attaudio;

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26003; }
    std::string_view animation() const override { return "Remote_attack02"; }
    const engine::Transform* damagePoint() const override;

protected:
    void OnReleaseStart() override;
    void OnBreak(bool withAnimation) override;
};

class Claw : public MeleeAttack {
public:
    static constexpr const char* Name = "Claw";
    Module::AudioPlayPtr attaudio;

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26004; }
    std::string_view animation() const override { return "Mummy@attack"; }
    const engine::Transform* damagePoint() const override;

protected:
    void OnReleaseStart() override;
    void OnBreak(bool withAnimation) override;
};

class Stick : public MeleeAttack {
public:
    static constexpr const char* Name = "Stick";
    Module::AudioPlayPtr attaudio;

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26006; }
    std::string_view animation() const override { return "zhangji"; }
    const engine::Transform* damagePoint() const override;

protected:
    void OnReleaseStart() override;
    void OnBreak(bool withAnimation) override;
};

// The boss gnoll's staff: Stick with its own id.
class BossStick : public Stick {
public:
    static constexpr const char* Name = "BossStick";

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26021; }
};

// ---- the pharaoh's stabs and whirl ----

class Stabbing : public MeleeAttack {
public:
    static constexpr const char* Name = "Stabbing";

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26010; }
    std::string_view animation() const override { return "zougongji"; }
    const engine::Transform* damagePoint() const override;
    // The attack animation's progress in this release.
    virtual float attackPercent() const { return _percent; }

protected:
    void OnReleaseStart() override;
    void OnActionUpdate(Module::ISkillAction* action, float percent) override;

    float _percent = 0;
};

// The triple stab: ready only with a clear line from the eye to the player's centre.
class ContinueStabbing : public MeleeAttack {
public:
    static constexpr const char* Name = "ContinueStabbing";

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26008; }
    std::string_view animation() const override { return "sanlianci"; }
    const engine::Transform* damagePoint() const override;
    // The base readiness and no static obstacle between the eye and the player's centre (the
    // ray stops at the player's centre, or at maxDistance if that is nearer).
    bool isReadyRelease() const override;
    virtual float attackPercent() const { return _percent; }

protected:
    void OnReleaseStart() override;
    void OnActionUpdate(Module::ISkillAction* action, float percent) override;

    float _percent = 0;
};

// The whirl: every animation event of the monster opens a window (indices 0 and 1 only) in which
// the first update that finds the player inside the box hits once. Both indices are cleared at
// the release start (-1: no window), so an event before the whirl opens none.
class WhirlHit : public MeleeAttack {
public:
    static constexpr const char* Name = "WhirlHit";
    int32_t actionIndex = -1;
    int32_t hurtPlayerIndex = -1;

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26013; }
    float stopMoveDistance() const override { return 100; }
    std::string_view animation() const override { return "lunji"; }
    const engine::Transform* damagePoint() const override;
    // Any event of the monster sets both indices; no hit here.
    void OnAnimationCallback(std::string_view animation, int32_t index) override;

protected:
    void OnReleaseStart() override;
    void OnActionUpdate(Module::ISkillAction* action, float percent) override;
    void OnReleaseEnd(bool complete) override;

private:
    void ShowEffect(bool show);
};

// ---- the Anubis's pats and sweeps ----

// The rules both pats share: ready only with the player's centre inside the box at the damage
// point; standing while not ready; the stopping distance set on the asset.
class PatAttack : public MeleeAttack {
public:
    // Authored: "stopMoveDistance", "_damagePoint1" (the point's path below the monster).
    float stopDistance = 0;
    std::string damagePointPath;

    float stopMoveDistance() const override { return stopDistance; }
    const engine::Transform* damagePoint() const override { return _damagePoint1.Get(); }
    bool isReadyRelease() const override;
    void UpdateCheck() override {}
    void OnLoadToOwner(Module::ISkillObject& owner) override;

protected:
    engine::Ref<engine::Transform> _damagePoint1;
};

class LeftPat : public PatAttack {
public:
    static constexpr const char* Name = "LeftPat";

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26016; }
    std::string_view animation() const override { return "beat_left"; }
};

class RightPat : public PatAttack {
public:
    static constexpr const char* Name = "RightPat";

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26017; }
    std::string_view animation() const override { return "beat_right"; }
};

// The right arm sweep: the box is the SkillRange on the sweep transform, taken at load; ready
// only with the player's centre inside it; the monster neither turns nor moves for it.
class RightSweep : public MeleeAttack {
public:
    static constexpr const char* Name = "RightSweep";
    // Authored: "stopMoveDistance".
    float stopDistance = 0;

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26019; }
    float stopMoveDistance() const override { return stopDistance; }
    std::string_view animation() const override { return "sweep_right"; }
    const engine::Transform* damagePoint() const override;
    bool isReadyRelease() const override;
    void UpdateCheck() override {}
    void OnLoadToOwner(Module::ISkillObject& owner) override;
    void LookAtPlayer() override {}
    // The sweep transform's path below the monster.
    virtual std::string_view sweepPath() const { return "AnubisiSkill/rightSweep"; }

protected:
    void OnReleaseStart() override;

    // Found on the damage point at first use and kept.
    engine::Ref<SkillRange> _range;

private:
    SkillRange* Range() const;
    mutable bool _rangeMissingLogged = false;
};

class LeftSweep : public RightSweep {
public:
    static constexpr const char* Name = "LeftSweep";

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26018; }
    std::string_view animation() const override { return "sweep_left"; }
    std::string_view sweepPath() const override { return "AnubisiSkill/leftSweep"; }
};

// ---- the sprint kinds ----

// The mummy's grab: a hit passes zhengtuo 1, which starts the player's break-free sequence when
// the player survives.
class Embrace : public SprintSkill {
public:
    static constexpr const char* Name = "Embrace";

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26005; }
    std::string_view attackAnimation() const override { return "Mummy@qinbao"; }
    const engine::Transform* damagePoint() const override;

protected:
    void OnHitPlayer(int32_t index) override;
};

// The sprint stabs share one cool-down: neither is ready while either cools down.
class SprintStabbing : public SprintSkill {
public:
    static constexpr const char* Name = "SprintStabbing";

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26011; }
    std::string_view attackAnimation() const override { return "zougongji"; }
    const engine::Transform* damagePoint() const override;
    bool isReadyRelease() const override;

protected:
    void OnActionEnter(Module::ISkillAction* action) override;
};

class SprintContinueStabbing : public SprintSkill {
public:
    static constexpr const char* Name = "SprintContinueStabbing";

    std::string name() const override { return Name; }
    int32_t dbId() const override { return 26009; }
    std::string_view attackAnimation() const override { return "sanlianci"; }
    const engine::Transform* damagePoint() const override;
    bool isReadyRelease() const override;

protected:
    void OnActionEnter(Module::ISkillAction* action) override;
};

}  // namespace Game
