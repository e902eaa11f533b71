#pragma once
// The seven fighting kinds. Each is the component on its model and names its animator's default
// state and its cross-fade and layer-fade times; the bosses see the player wherever it is, turn
// to Fight at once and cannot be killed by stealth or executed. A kind keeps the skills it knows
// by name (taken after birth and again at every reload of its skill list; a missing one logs an
// error at birth), chooses the skill it offers (RefreshReadySkill: its rules in order, the
// fallback offered even when not ready; a missing skill is skipped and the list's first stands
// in), answers a stagger (bosses), plays footsteps and idle sounds from its animation events,
// and drops weapons when an arm breaks (the corpses).
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/Delegate.h"
#include "game/monsters/AttackMonster.h"

namespace Game {

class Archery;
class MonsterSkill;
class RotateBall;
class SpellBall;

// The kind's kept skills: looked up by kind name after birth and at every reload of the list.
class KeptSkills {
public:
    // Listens to the monster's skill reloads (once) and takes the skills now; with `logMissing`
    // each name the list lacks logs an error.
    void Take(Monster& owner, std::span<const std::string_view> names, bool logMissing, std::function<void()> taken);
    // The loaded skill of that kind name, or null.
    static MonsterSkill* Find(const Monster& owner, std::string_view name);
    // The skill when it may be released now.
    static bool Ready(const MonsterSkill* skill);
    // `skill`, or the list's first when it is missing.
    static Module::IActiveSkill* OrFirst(const Monster& owner, MonsterSkill* skill);
    // A skill as the toolkit's active skill.
    static Module::IActiveSkill* Active(MonsterSkill* skill);

private:
    Module::Subscription reloads;
};

// Footsteps: a counter per foot flipping between 1 and 0; the sound of the new value plays on
// "Foot", so the first step of each foot plays the first sound of its pair.
struct Footsteps {
    const char* right1;
    const char* right0;
    const char* left1;
    const char* left0;
    // The right and the left foot count only for layer 0's current state.
    bool rightLayer0, leftLayer0;
};
// Plays the step of `index` (1 right, 0 left) when `animation` is a walk; true when it did.
bool PlayFootstep(Monster& m, std::string_view animation, int32_t index, std::span<const std::string_view> walks,
                  const Footsteps& steps, int32_t& walkLeftIndex, int32_t& walkRightIndex);

// Cross-fades and layer fades of 0 for the kind's stealth-kill and execution states, 0.1 otherwise.
float InstantFor(std::string_view name, std::span<const std::string_view> instant);

class MeleeCorpse : public AttackMonster {
public:
    engine::Ref<engine::Transform> attackPoint;
    engine::Ref<engine::SceneObject> dao, dun;
    int32_t walkLeftIndex = 0, walkRightIndex = 0;

    std::string GetLayerDefaultAnimation(int32_t) override { return "Melee_Normal"; }
    float GetTranslateTime(std::string_view name) override;
    float GetLayerFadeTime(Module::AnimationTranslate type, std::string_view name) override;
    void OnAnimationCallback(std::string_view animation, int32_t index, float percent) override;
    // The right arm drops the sword, the left the shield (onto the inactive layer); 3 s of body.
    void BreakPart(MonsterPart* part) override;
    void BeginRongjie() override;

protected:
    void OnDestroy() override;
};

class RemoteCorpse : public AttackMonster {
public:
    engine::Ref<engine::SceneObject> tweenArrow;
    engine::Ref<engine::Transform> boxPoint;
    engine::Ref<engine::SceneObject> jian, gong;
    int32_t walkLeftIndex = 0, walkRightIndex = 0;

    Archery* archery = nullptr;
    MonsterSkill* boxing = nullptr;

    std::string GetLayerDefaultAnimation(int32_t) override { return "Remote_Normal"; }
    float GetTranslateTime(std::string_view name) override;
    float GetLayerFadeTime(Module::AnimationTranslate type, std::string_view name) override;
    void Born() override;
    // At or beyond the bow's minimum distance the bow, ready or not; otherwise the punch.
    Module::IActiveSkill* RefreshReadySkill() override;
    void OnAnimationCallback(std::string_view animation, int32_t index, float percent) override;
    // The right arm drops the shown arrow, the left the bow (onto the inactive layer); 2 s of body.
    void BreakPart(MonsterPart* part) override;
    void BeginRongjie() override;

protected:
    void OnDestroy() override;

private:
    KeptSkills kept;
};

class MummyMonster : public AttackMonster {
public:
    engine::Ref<engine::Transform> clawPoint;
    int32_t walkLeftIndex = 0, walkRightIndex = 0;
    bool notIdleAudio = false, isIdleAuido = false;

    MonsterSkill* embrace = nullptr;
    MonsterSkill* claw = nullptr;

    std::string GetLayerDefaultAnimation(int32_t) override { return "Mummy_normal"; }
    float GetTranslateTime(std::string_view name) override;
    float GetLayerFadeTime(Module::AnimationTranslate type, std::string_view name) override;
    // Twice the speed while running.
    float moveSpeed() const override;
    void Born() override;
    // The embrace when ready, else the claw.
    Module::IActiveSkill* RefreshReadySkill() override;
    // Footsteps; "Mummy@idle" moans unless locked (10 s) or idle sounds are off.
    void OnAnimationCallback(std::string_view animation, int32_t index, float percent) override;
    // The base wait; idle sounds allowed until 2 s before its end.
    void WaitWhile(float seconds, std::function<void()> callback) override;
    // After the base: roars when the player broke free from this mummy.
    void OnMosterEndTimeLine(Monster* monster, TimeLineType type) override;

private:
    KeptSkills kept;
};

class Gnolls : public AttackMonster {
public:
    engine::Ref<engine::Transform> releaseBall;
    engine::Ref<engine::Transform> attackBounds;
    int32_t walkLeftIndex = 0, walkRightIndex = 0;
    bool isPlayAudio = false, notIdleAudio = false;
    Module::AudioPlayPtr idleAudio;

    SpellBall* spellBall = nullptr;
    MonsterSkill* stick = nullptr;

    std::string GetLayerDefaultAnimation(int32_t) override { return "Gnolls_Normal"; }
    float GetTranslateTime(std::string_view name) override;
    float GetLayerFadeTime(Module::AnimationTranslate type, std::string_view name) override;
    void Born() override;
    // The spell at or beyond its minimum distance when ready, else the staff.
    Module::IActiveSkill* RefreshReadySkill() override;
    // Footsteps (stopping the growl); "daiji" growls by the fair coin unless locked (8 s) or off.
    void OnAnimationCallback(std::string_view animation, int32_t index, float percent) override;
    // The base wait; idle sounds allowed until 2 s before its end.
    void WaitWhile(float seconds, std::function<void()> callback) override;
    // Stops the growl, then the base chase.
    void Chase() override;
    // Hides the spell's spawn point, then the base death.
    bool OnDead(Module::ITarget* attacker, DeadType deadType, Module::Damage damage) override;

protected:
    // The names kept: "SpellBall", "Stick", and the boss's.
    virtual void TakeSkills(bool logMissing);
    KeptSkills kept;

private:
    void StopGrowl();
};

class BossGnolls : public Gnolls {
public:
    engine::Ref<engine::Transform> rotateBallCreatPoint;
    bool rotateBallSkill = false;
    RotateBall* rotateBall = nullptr;

    std::string GetLayerDefaultAnimation(int32_t) override { return "BossGnolls_Normal"; }
    // The spiral first while a stagger armed it and it is ready.
    Module::IActiveSkill* RefreshReadySkill() override;
    // A stagger arms the spiral while it is ready.
    bool AddStation(MonsterStation s) override;
    bool isSeePlayer() const override;
    float seePlayerFightTime() const override { return 0; }
    bool canAss() override { return false; }
    bool canExc() const override { return false; }

protected:
    void TakeSkills(bool logMissing) override;
};

class Anubis : public AttackMonster {
public:
    std::string attackBallTransform;
    engine::Ref<engine::Transform> followCreatePoint;
    engine::Ref<engine::SceneObject> faqiuJuji;
    bool isHit = false;
    MonsterSkill* attackBall = nullptr;
    MonsterSkill* followBall = nullptr;
    MonsterSkill* leftSweep = nullptr;
    MonsterSkill* rightSweep = nullptr;

    std::string GetLayerDefaultAnimation(int32_t) override { return "idle"; }
    void Born() override;
    Module::IActiveSkill* RefreshReadySkill() override;
    // A stagger arms the following ball while it is ready.
    bool AddStation(MonsterStation s) override;
    // "AnubisiSkill/leftSweep" and "AnubisiSkill/rightSweep", found on first use.
    engine::Transform* leftSweepAttack();
    engine::Transform* rightSweepAttack();
    bool isSeePlayer() const override;
    float seePlayerFightTime() const override { return 0; }
    bool canAss() override { return false; }
    bool canExc() const override { return false; }
    // Never moves, never turns.
    float moveSpeed() const override { return 0; }
    void LookAtPoint(engine::Vector3) override {}

protected:
    // Animator, audio, behaviour, skill and buff controllers: no navigation.
    void AddCtrl() override;

private:
    KeptSkills kept;
    engine::Ref<engine::Transform> _leftSweepAttack, _rightSweepAttack;
};

class Pharaonic : public AttackMonster {
public:
    bool isWhirlHit = false;
    engine::Ref<engine::Transform> stabPoint, continuePoint, lunjiPoint, wavePoint;
    engine::Ref<engine::SceneObject> daoguang;
    // The whirl effect: its object is shown and its timeline played while the whirl runs.
    engine::Ref<engine::PlayableDirector> lunjiEffect;
    int32_t walkLeftIndex = 0, walkRightIndex = 0;
    MonsterSkill* shockWave = nullptr;
    MonsterSkill* continueStabbing = nullptr;
    MonsterSkill* stabbing = nullptr;
    MonsterSkill* sprintContinueStabbing = nullptr;
    MonsterSkill* sprintStabbing = nullptr;
    MonsterSkill* whirlHit = nullptr;

    std::string GetLayerDefaultAnimation(int32_t) override { return "PharaonicNormal"; }
    void Born() override;
    Module::IActiveSkill* RefreshReadySkill() override;
    // A stagger arms the whirl while it is ready.
    bool AddStation(MonsterStation s) override;
    void OnAnimationCallback(std::string_view animation, int32_t index, float percent) override;
    // Either sprint skill cools down.
    bool chongciCD() const;
    // The entry's developer panel switch (set by the entry; off without one).
    static std::function<bool()>& developerPanel();
    // 0.5 into "shouji", 0.1 otherwise.
    float GetTranslateTime(std::string_view name) override;
    bool isSeePlayer() const override;
    float seePlayerFightTime() const override { return 0; }
    bool canAss() override { return false; }
    bool canExc() const override { return false; }
    // Four times the speed while running.
    float moveSpeed() const override;
    // Not while attacking.
    bool canAddParalysis() const override;

protected:
    // Debug builds with the developer panel on: U makes the head's gauge full.
    void FixedUpdate() override;

private:
    KeptSkills kept;
};

}  // namespace Game
