#pragma once
// Monster: the base component of every monster of a level. It owns the monster's agent
// controllers and drives them, holds its flag set, fight state and move style, its current level
// (data row and designer record), its perception counters and patrol state, and answers the
// commands (alarm, roar, look around, wait, move, back to the spawn point) and the predicates
// that the trees, skills, weapons and the player ask.
//
// The class is split over Monster.cpp (creation, birth, levels, frame, cut-scenes),
// MonsterStations.cpp (flags, states, derived values) and MonsterCommands.cpp (animations,
// sounds, timed commands, movement, resets, patrol). Timed work (waits, look-around, tiredness,
// pushes) runs on clocks keyed by the monster's object and the game clock; turns are tweens
// targeted at its object; its sounds carry its object as their id. All of it ends with the object.
//
// Without a spawner (tests, authored scenes) a monster uses `defaultLevel` and the pose it had at
// creation as its spawn point; without the level's monster system it takes no avoidance priority.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/tween/Tween.h"
#include "framework/actor/AgentAudio.h"
#include "framework/actor/AgentBehaviorTree.h"
#include "framework/actor/AgentCtrlList.h"
#include "framework/actor/AgentHear.h"
#include "framework/actor/AgentSee.h"
#include "framework/actor/Damage.h"
#include "framework/actor/AnimationKeyValue.h"
#include "framework/actor/AnimationPlay.h"
#include "framework/actor/IAgentAudioObject.h"
#include "framework/actor/IAnimatorObject.h"
#include "framework/actor/IBehaviorObject.h"
#include "framework/actor/IBuffObject.h"
#include "framework/actor/INavMoveObject.h"
#include "framework/actor/ISkillObject.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/Delegate.h"
#include "framework/time/Clock.h"
#include "game/level/MonsterLeveEditor.h"
#include "game/level/TimeLineType.h"
#include "game/monsters/DeadType.h"
#include "game/monsters/IHurtObject.h"
#include "game/monsters/IParalysis.h"
#include "game/monsters/MonsterLevel.h"
#include "game/monsters/MonsterModelName.h"
#include "game/monsters/MonsterStation.h"

namespace Module {
class AnimatorCtrl;
class AudioCtrl;
class BehaviorCtrl;
class BuffCtrl;
class NavMoveCtrl;
class SkillCtrl;
}  // namespace Module

namespace Game {

class Drop;
class IdleStyle;
class MonsterCreator;
class MonsterPart;
enum class MonsterPartType : int32_t;

class Monster : public engine::Behaviour,
                public virtual Module::INavMoveObject,
                public virtual Module::IBehaviorObject,
                public virtual Module::IAgentAudioObject,
                public virtual Module::IBuffObject,
                public virtual Module::ISkillObject,
                public virtual Module::IAnimatorObject,
                public IHurtObject,
                public IParalysis {
public:
    using MoveCallback = std::function<void(engine::NavMeshPathStatus, bool)>;

    Monster();
    ~Monster() override;

    // Raised once per death, the monster already PreDead: the monster, the part that took the
    // killing hit (the head for stealth kills and executions, the body for burning and part-less
    // hits), how it died and the killing damage (zero for stealth kills and executions).
    using DeadEvent = Module::Delegate<Monster*, MonsterPart*, DeadType, Module::Damage>;
    static DeadEvent& OnMonsterDead();

    // ---- designer settings ----
    MonsterType monsterType = MonsterType::Normal;
    MonsterModelName modelName = MonsterModelName::MeleeCorpse;
    std::vector<MonsterLeveEditor> defaultLevel;
    std::vector<Module::AnimationKeyValue> animationKey;
    std::vector<std::shared_ptr<Module::AgentBehaviorTree>> behaviorTree;
    std::vector<engine::Ref<Module::AgentAudio>> _agentAudio;
    engine::Ref<Module::AgentSee> eye;
    engine::Ref<Module::AgentHear> ear;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::NavMeshAgent> _navmesh;
    engine::Ref<engine::BehaviorTree> _behaviorTree;
    engine::Ref<engine::Transform> progressPoint;
    engine::Ref<IdleStyle> idleStyle;
    engine::Ref<engine::SceneObject> fireEff;
    engine::Ref<engine::SceneObject> eleEff;
    engine::Ref<engine::Transform> assPoint;
    std::array<int32_t, 2> idleRange{0, 0};
    bool deadDestroy = true;
    float rongjieWaitSecond = 30;
    // The navigation controller is left out (a spawner's notNav).
    bool notNav = false;

    // ---- state ----
    FightState fightState() const { return _fightState; }
    MoveStyle moveStyle() const { return _moveStyle; }
    MonsterStation station() const { return _station; }
    // Sets the life state (and the spawner's mirror of it).
    void initStation(Module::InitStation value);
    float hp() const { return _hp; }
    // The spawner that created the monster, or null.
    MonsterCreator* creator() const;
    // The loot of the death, once dead.
    Drop* drop() const { return _drop.get(); }
    // Burn requests handed to the monster (started or ignored).
    int32_t fireCount = 0;
    const std::shared_ptr<MonsterLevel>& currentLevel() const { return _currentLevel; }
    Module::ITarget* target() const { return _target; }
    // The levels in use: the spawner's, or defaultLevel without one.
    const std::vector<MonsterLeveEditor>& levelEditor() const;
    // The spawn point: the spawner's pose, or the pose at creation.
    engine::Vector3 bornPosition() const { return _bornPosition; }
    engine::Quaternion bornRotation() const { return _bornRotation; }

    int32_t seePlayerPointCount() const;
    float toPlayerDistance = std::numeric_limits<float>::max();
    float toPlayerAnger = 0;
    engine::Vector3 memeryPosition;
    bool patrolforward = true;
    bool isTired = false;
    bool isLogOn = false;
    std::string deadTweenerId, destroyTweenerId;

    Module::Delegate<Module::ITarget*> onSwitchTarget;
    Module::Delegate<std::string_view, int32_t> onAnimationCallback;

    // ---- stations ----
    bool ContainStation(MonsterStation s) const;
    virtual bool AddStation(MonsterStation s);
    bool RemoveStation(MonsterStation s);
    bool SwitchStation(MonsterStation s);
    virtual bool SwitchFightState(FightState state);
    bool SwitchMoveStyle(MoveStyle style);
    bool SwitchTarget(Module::ITarget* tar) override;

    // ---- predicates and derived values ----
    bool isAlive() const override;
    bool canReceiveEvent() const override { return isAlive(); }
    bool canReleaseSkill() const override;
    bool isParalysis() const;
    virtual bool canAddParalysis() const;
    bool canHear() const;
    bool canSee() const;
    bool canHurt() const;
    virtual bool canExc() const;
    virtual bool canAss();
    bool canParalysis() const;
    bool canFire() const { return true; }
    virtual bool isSeePlayer() const;
    float moveSpeed() const override;
    float rotateSpeed() const override;
    float stopMoveDistance() const override;
    float rotateToMove() const override { return 360; }
    float animatorSpeed() const override { return 1; }
    engine::Vector3 progressPos() const;
    virtual bool isProgressComplete() const { return !isAlive(); }

    // ---- hits, paralysis, death ----
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Meat; }
    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Component::transform(); }
    // The health damage of a hit through `attacker` (a part, or null): only while alive, outside
    // cut-scenes and above 0 (else a zero damage); a damage reaching the health kills (Shot).
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override;
    // A hit without a part: returned unchanged here; fighting monsters pass it to their body.
    virtual Module::Damage OnHurt(Module::Damage damage);
    // Whether the damage (or the value) reaches the current health.
    bool CanDead(const Module::Damage& damage) const;
    bool CanDead(int32_t value) const;
    // The electric paralysis for `time` times the row's paralysis time.
    void Paralysis(float time) override;
    // Burning with `damage` (fire-bottle damage only); `interval` is not used.
    virtual void Fire(float interval, Module::Damage damage);
    // The stealth-kill test: whether the kill kills (counted by the daily task).
    virtual bool Ass(Module::Damage damage);
    // The stealth kill's end: kind 0 or 1 kills through the head, or the monster is hurt.
    virtual void AssEnd(Module::Damage damage, int32_t kind);
    // The execution's end: kills through the head, or the monster is hurt.
    virtual void ExcEnd(Module::Damage damage);
    // A part's paralysis counter is full: the stagger of that part.
    virtual void OnPartFull(MonsterPartType part);
    // The death; false (and nothing) here: monsters that do not override it cannot die.
    virtual bool OnDead(Module::ITarget* attacker, DeadType deadType, Module::Damage damage);
    // Breaks the part's limb at death: its model piece hidden, the limb-break effect played.
    virtual void BreakPart(MonsterPart* part);

    // ---- commands ----
    std::shared_ptr<Module::AnimationPlay> PlayAnimation(std::string_view key, int32_t layer, Module::AnimationFlag flag);
    Module::AudioPlayPtr PlayAudio(std::string_view key, std::string_view clip);
    void StopAllAudio();
    virtual bool Alarm();
    virtual bool Roar(std::function<void()> callback);
    void Check(std::function<void()> callback);
    void StopCheck();
    virtual void WaitWhile(float seconds, std::function<void()> callback);
    void Idle(int32_t type);
    virtual bool MoveTo(MoveStyle style, engine::Vector3 point, MoveCallback callback);
    virtual bool MoveTo(engine::Vector3 point, MoveCallback callback);
    void MoveToPoint(engine::Vector3 point);
    virtual void LookAtPoint(engine::Vector3 point);
    // Stops the running turn.
    void StopTurn();
    Module::IActiveSkill* BreakAction();
    void ResetToBorn(bool addTired, std::function<void()> callback);
    virtual void ResetToBorn();
    void RoarAndReset();
    void ResetValue(ResetFlag flags);
    engine::Vector3 GetPatrolPoint(int32_t& index);
    void Push(engine::Vector3 direction, float strength);

    // ---- life ----
    // Creation by the spawner (none in tests): once; controllers made and created, eye and ear heard.
    virtual void OnCreat();
    // Creation by `spawner`: its levels and spawn pose are used from then on.
    void OnCreat(MonsterCreator* spawner);
    virtual void Born();
    void TransformBody(bool ignoreUnactive);
    virtual bool CanTransform(bool ignoreUnactive) const;
    void OnTransform(int32_t nextLevel) override;
    virtual void OnHearTarget(engine::Vector3 point, const Module::AgentHear::Args& args);
    virtual void OnMosterTimeLine(Monster* monster, TimeLineType type);
    virtual void OnMosterEndTimeLine(Monster* monster, TimeLineType type);
    virtual void OnEyeSenserTarget(Module::ISensorTarget* tar);
    virtual void OnEyeFousTarget(Module::ISensorTarget* tar);
    virtual void OnEyeLoseTarget(Module::ISensorTarget* tar);

    // ---- controllers ----
    Module::IAgentCtrl* GetAgentCtrlByType(std::type_index type) const override { return ctrlList.Find(type); }
    Module::SkillCtrl* skillCtrl() const;
    Module::AnimatorCtrl* animatorCtrl() const;
    Module::BehaviorCtrl* behaviorCtrl() const;
    Module::NavMoveCtrl* navMoveCtrl() const;
    Module::AudioCtrl* audioCtrl() const;
    Module::BuffCtrl* buffCtrl() const;

    // ---- roles ----
    Module::InitStation initStation() const override { return _initStation; }
    std::string logName() const override;
    bool isLog() const override { return isLogOn; }
    void LogFormat(std::string_view obj, std::span<const Module::FormatArg> args) override;
    void OnDrawGizmos() override;
    void OnGUI() override {}
    float timeScale() const override;
    float GetUnscaleDelatime(bool ignorePause) const override;
    float GetDelatime(bool ignorePause) const override;
    void SetTimescale(float scale) override;
    std::shared_ptr<Module::ITimeScaleTween> SetTimescale(float scale, float seconds) override;
    engine::Ref<engine::Transform> transform() const override { return engine::Component::transform(); }
    Module::Delegate<>& onSwitchStation() override { return m_onSwitchStation; }
    engine::Ref<engine::NavMeshAgent> navmesh() const override { return _navmesh; }
    engine::BehaviorTree* behaviourTree() const override { return _behaviorTree.Get(); }
    std::shared_ptr<Module::AgentBehaviorTree> GetBehaviorTree(std::string_view name) const override;
    Module::BehaviorOption GetBehaviorOption(int32_t index) const override;
    std::span<const engine::Ref<Module::AgentAudio>> allAudio() const override { return _agentAudio; }
    Module::AgentAudio* GetAudio(std::string_view name) const override;
    float GetAudioVolume(const Module::AgentAudio& tar) const override;
    bool GetAudioActive(const Module::AgentAudio* tar) const override;
    int32_t GetMaxBuffLayer(Module::Buff&) override { return 1; }
    // The electric paralysis: the "Paralysis" row's time x the row's paralysisTime x the pulse's
    // factor; burning 5 s; other buffs 0.
    float GetBuffTotalTime(Module::Buff& buff) override;
    // Every monster buff ticks every 0.1 s.
    std::vector<float> GetBuffInterval(Module::Buff& buff) override;
    void OnAddBuff(Module::Buff&) override {}
    void OnRemoveBuff(Module::Buff&) override {}
    void OnSkillLoad(Module::Skill&) override {}
    void OnSkillUnLoad(Module::Skill&) override {}
    std::vector<std::shared_ptr<Module::Skill>> GetSkills(int32_t index) override;
    Module::IActiveSkill* RefreshReadySkill() override;
    engine::Animator* animator() const override { return _animator.Get(); }
    float GetTranslateTime(std::string_view name) override;
    float GetLayerFadeTime(Module::AnimationTranslate type, std::string_view name) override;
    float getBreakTranslation(int32_t, std::string_view) override { return 0; }
    std::string GetLayerDefaultAnimation(int32_t layer) override = 0;
    void OnBreakAnamition(int32_t, std::string_view, bool) override {}
    void OnAnimationCallback(std::string_view animation, int32_t index, float percent) override;

protected:
    // Appends the controllers (nothing here).
    virtual void AddCtrl() {}
    // How close a running skill wants to come (the monster skills answer; 0 here).
    virtual float ActiveSkillStopDistance(Module::IActiveSkill& skill) const;
    // Layer changes of the whole model: dead to MaskLayer.deadMonster, else back to "Monster"
    // (or "PlayerBlock" for objects tagged "PLayerBlock").
    void SetLayer(bool dead);
    // Stops the running timed wait.
    void StopWait() { StopTimer(waitClock); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Module::AgentCtrlList ctrlList;
    Module::InitStation _initStation = Module::InitStation::UnActive;
    MonsterStation _station = MonsterStation::None;
    FightState _fightState = FightState::Normal;
    MoveStyle _moveStyle = MoveStyle::None;
    float _hp = 0;
    std::shared_ptr<MonsterLevel> _currentLevel;
    Module::ITarget* _target = nullptr;
    std::shared_ptr<Drop> _drop;

private:
    void ArrivalPolicy(engine::NavMeshPathStatus status, bool arrived, engine::Vector3 point);
    std::shared_ptr<Module::Clock> StartTimer(float seconds, std::function<void()> done);
    void StopTimer(std::shared_ptr<Module::Clock>& clock);
    void Changed(std::string_view format, int32_t value);
    void ToPlayerValues();

    engine::Vector3 _bornPosition;
    engine::Quaternion _bornRotation;
    Module::Delegate<> m_onSwitchStation;
    std::shared_ptr<Module::Clock> waitClock, checkClock;
    std::shared_ptr<Module::AnimationPlay> checkPlay;
    engine::Ref<MonsterCreator> _creator;
    engine::Tween turnTween;
    std::vector<Module::Subscription> subscriptions;
};

}  // namespace Game
