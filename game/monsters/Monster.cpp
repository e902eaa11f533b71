/*
 * Carries a monster from creation through birth, level changes and frame updates to its
 * destruction, leaving most of the work to the controllers in ctrlList. OnCreat must come before
 * Born, and _initStation enforces this: each step returns unless the monster is in the state the
 * step expects. The active level sits in _currentLevel, whose record supplies the animator, sight,
 * hp and stations. Sense and cut-scene events arrive through subscriptions, which live until
 * OnDestroy.
 */
#include "game/monsters/Monster.h"

#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/AudioCtrl.h"
#include "framework/actor/BehaviorCtrl.h"
#include "framework/actor/BuffCtrl.h"
#include "framework/actor/NavMoveCtrl.h"
#include "framework/actor/SkillCtrl.h"
#include "framework/core/EnumNames.h"
#include "framework/core/StringFormat.h"
#include "framework/events/EventCenter.h"
#include "framework/time/TimeHelper.h"
#include "game/level/EventKey.h"
#include "game/monsters/MonsterCreator.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/monsters/MonsterNarration.h"
#include "game/monsters/ParalysisCtrl.h"
#include "game/player/Player.h"
#include "game/player/PlayerSensorPoint.h"

namespace Game {

Monster::Monster() = default;

Monster::~Monster() = default;

Monster::DeadEvent& Monster::OnMonsterDead() {
    static DeadEvent event;
    return event;
}

// Mirrors the state into the spawner, so every change has to go through this setter to keep the
// two equal.
void Monster::initStation(Module::InitStation value) {
    _initStation = value;
    if (MonsterCreator* spawner = _creator.Get()) spawner->initStation = value;
}

MonsterCreator* Monster::creator() const { return _creator.Get(); }

std::string Monster::logName() const {
    // No spawner: the id part stays empty.
    const std::string id = _creator ? std::to_string(_creator->id) : std::string();
    return Module::StringFormat::Format("{0} : {1}", id, Module::EnumToString(modelName));
}

// The spawner's levels win over defaultLevel while the spawner exists. The result is a reference
// into its owner, so do not keep it beyond that owner's life.
const std::vector<MonsterLeveEditor>& Monster::levelEditor() const {
    if (MonsterCreator* spawner = _creator.Get()) return spawner->levelEditor;
    return defaultLevel;
}

void Monster::LogFormat(std::string_view, std::span<const Module::FormatArg>) {
    // Monsters print nothing.
}

void Monster::OnDrawGizmos() {}

float Monster::timeScale() const { return Module::TimeHelper::timeScale(); }
float Monster::GetUnscaleDelatime(bool ignorePause) const {
    return ignorePause ? Module::TimeHelper::unscaledDeltaTimeIgnorePause() : Module::TimeHelper::unscaledDeltaTime();
}
float Monster::GetDelatime(bool ignorePause) const {
    return ignorePause ? Module::TimeHelper::deltaTimeIgnorePause() : Module::TimeHelper::deltaTime();
}
void Monster::SetTimescale(float scale) { Module::TimeHelper::SetTimeScale(scale); }
std::shared_ptr<Module::ITimeScaleTween> Monster::SetTimescale(float scale, float seconds) {
    return Module::TimeHelper::SetTimeScale(scale, seconds);
}

// These lookups can give null, since each kind picks its controllers in AddCtrl; an EscapeMonster,
// for one, adds no skill or buff controller.
Module::SkillCtrl* Monster::skillCtrl() const { return GetAgentCtrl<Module::SkillCtrl>(); }
Module::AnimatorCtrl* Monster::animatorCtrl() const { return GetAgentCtrl<Module::AnimatorCtrl>(); }
Module::BehaviorCtrl* Monster::behaviorCtrl() const { return GetAgentCtrl<Module::BehaviorCtrl>(); }
Module::NavMoveCtrl* Monster::navMoveCtrl() const { return GetAgentCtrl<Module::NavMoveCtrl>(); }
Module::AudioCtrl* Monster::audioCtrl() const { return GetAgentCtrl<Module::AudioCtrl>(); }
Module::BuffCtrl* Monster::buffCtrl() const { return GetAgentCtrl<Module::BuffCtrl>(); }

// ---- creation, birth, levels ----

void Monster::OnCreat(MonsterCreator* spawner) {
    // Stored first because OnCreat() reads the spawner's id and notNav and writes the new state
    // back to it.
    _creator = spawner;
    OnCreat();
}

void Monster::OnCreat() {
    // A second call stops here, so controllers and subscriptions are not added twice.
    if (_initStation != Module::InitStation::UnActive) return;
    initStation(Module::InitStation::OnlyCreat);
    if (MonsterCreator* spawner = _creator.Get()) {
        // Either side can switch navigation off. This has to be settled before AddCtrl, where
        // EscapeMonster reads notNav to decide on a navigation controller.
        notNav = notNav || spawner->notNav;
        spawner->ReceiveEvent();
    }
    // The pose at creation, not at birth, is the one ResetValue returns the monster to.
    _bornPosition = transform()->position();
    _bornRotation = transform()->rotation();
    AddCtrl();
    ctrlList.OnCreat();
    // The callbacks hold this Ref rather than a bare pointer and test it, so one that fires after
    // the monster is gone does nothing.
    const engine::Ref<Monster> self(this);
    if (Module::AgentSee* e = eye.Get()) {
        subscriptions.push_back(e->onFousTarget.Subscribe([self](Module::ISensorTarget* t) {
            if (self) self->OnEyeFousTarget(t);
        }));
        subscriptions.push_back(e->onLoseTarget.Subscribe([self](Module::ISensorTarget* t) {
            if (self) self->OnEyeLoseTarget(t);
        }));
        subscriptions.push_back(e->onSenserTarget.Subscribe([self](Module::ISensorTarget* t) {
            if (self) self->OnEyeSenserTarget(t);
        }));
    }
    if (Module::AgentHear* h = ear.Get()) {
        subscriptions.push_back(h->onHearTarget.Subscribe([self](engine::Vector3 point, Module::AgentHear::Args args) {
            if (self) self->OnHearTarget(point, args);
        }));
    }
    const std::string id = _creator ? std::to_string(_creator->id) : std::string();
    // Spawner 7 gives "Monster7Dead" and "Monster7Destroy"; monsters without a spawner share
    // "MonsterDead" and "MonsterDestroy".
    deadTweenerId = "Monster" + id + "Dead";
    destroyTweenerId = "Monster" + id + "Destroy";
    if (engine::NavMeshAgent* agent = _navmesh.Get()) {
        if (MonsterCtrl* monsters = MonsterCtrl::Current()) agent->avoidancePriority = monsters->GetMonsterProperty(monsterType);
    }
}

void Monster::Born() {
    if (_initStation != Module::InitStation::OnlyCreat) return;
    // The order matters from here: ResetValue returns in any state but Normal, and it takes hp
    // from the level that TransformBody sets.
    initStation(Module::InitStation::Normal);
    // Passing true skips the isAlive() test, as hp is not filled in until the next line.
    TransformBody(true);
    ResetValue(ResetFlag::Hp | ResetFlag::Position);
    MonsterNarration::Line("monster {0}: born", logName());
}

bool Monster::CanTransform(bool ignoreUnactive) const {
    if (!isAlive() && !ignoreUnactive) return false;
    // With 3 levels, index 1 may still advance and index 2 may not. The cast to a signed type
    // keeps an empty list at -1 instead of wrapping to a huge count. With no level yet the answer
    // is true, and OnTransform deals with an empty list.
    return !_currentLevel || _currentLevel->index < static_cast<int32_t>(levelEditor().size()) - 1;
}

void Monster::TransformBody(bool ignoreUnactive) {
    if (!CanTransform(ignoreUnactive)) return;
    OnTransform(_currentLevel ? _currentLevel->index + 1 : 0);
}

// The first call enters level 0 whatever nextLevel says. Later calls with the current index apply
// the same record again, and an index out of range leaves everything unchanged.
void Monster::OnTransform(int32_t nextLevel) {
    const auto& levels = levelEditor();
    if (!_currentLevel) {
        if (levels.empty()) return;
        _currentLevel = std::make_shared<MonsterLevel>(0, levels[0]);
    } else if (_currentLevel->index != nextLevel) {
        if (nextLevel < 0 || nextLevel >= static_cast<int32_t>(levels.size())) return;
        _currentLevel = std::make_shared<MonsterLevel>(nextLevel, levels[static_cast<size_t>(nextLevel)]);
    }
    const MonsterLeveEditor& record = _currentLevel->editorData;
    if (Module::AnimatorCtrl* anim = animatorCtrl()) {
        engine::Animator* animatorNow = _animator.Get();
        // The controller is replaced just when it differs, and AnimatorCtrl is told straight after
        // the swap.
        if (record.animatorController && animatorNow && animatorNow->controller() != record.animatorController) {
            animatorNow->SetController(record.animatorController);
            anim->ChangeController(*this);
        }
        for (const std::string& name : record.blendInfo) anim->AddBlendTree(name);
    }
    AddStation(record.bornStation.bornStation);
    // Without database data for the level the eye keeps its previous angle and distance.
    if (Module::AgentSee* e = eye.Get(); e && _currentLevel->dbData) {
        e->viewAngle = static_cast<float>(_currentLevel->dbData->visualRange);
        e->viewDistance = _currentLevel->dbData->visualDistance;
    }
    // Comes last, so the controllers find the new level, animator and sight values already in
    // place.
    ctrlList.OnTransform(_currentLevel->index);
}

// Used at birth and for later resets. The flags select hp and position; the stations, move style,
// fight state, controllers and buffs are reset on each call that passes the state check.
void Monster::ResetValue(ResetFlag flags) {
    if (_initStation != Module::InitStation::Normal) return;
    if (HasFlag(flags, ResetFlag::Position)) {
        MoveToPoint(_bornPosition);
        // The earlier turn is stopped before turnTween is overwritten, so two rotations do not
        // compete for the transform.
        StopTurn();
        turnTween = engine::Tweens::Rotate(transform().Get(), _bornRotation, 0.5f);
        transform()->SetLocalScale(engine::Vector3::one());
    }
    RemoveStation(MonsterStation::Paraller);
    SwitchMoveStyle(MoveStyle::None);
    SwitchFightState(FightState::Normal);
    if (HasFlag(flags, ResetFlag::Hp)) {
        if (_currentLevel) _hp = _currentLevel->attribute.hp;
        if (ParalysisCtrl* paralysis = GetAgentCtrl<ParalysisCtrl>()) paralysis->ClearPara();
    }
    ctrlList.OnBorn();
    // At birth this follows the bornStation that OnTransform added, so the resetStation is applied
    // after it.
    if (_currentLevel) SwitchStation(_currentLevel->editorData.resetStation.bornStation);
    if (Module::BuffCtrl* buffs = buffCtrl()) buffs->ClearBuff();
}

std::shared_ptr<Module::AgentBehaviorTree> Monster::GetBehaviorTree(std::string_view name) const {
    // "None" stands for the default, the first tree in the list. Any other name gives the first
    // tree that bears it, or null.
    if (name == "None") return behaviorTree.empty() ? nullptr : behaviorTree.front();
    for (const auto& tree : behaviorTree) {
        if (tree && tree->name() == name) return tree;
    }
    return nullptr;
}

Module::BehaviorOption Monster::GetBehaviorOption(int32_t index) const {
    const auto& levels = levelEditor();
    if (index < 0 || index >= static_cast<int32_t>(levels.size())) return {};
    const BornStation& born = levels[static_cast<size_t>(index)].bornStation;
    // The behaviour travels as its enum member's name, together with the arguments of that level.
    return Module::BehaviorOption(Module::EnumToString(born.behavior), born.Args);
}

std::vector<std::shared_ptr<Module::Skill>> Monster::GetSkills(int32_t index) {
    const auto& levels = levelEditor();
    if (index < 0 || index >= static_cast<int32_t>(levels.size())) return {};
    return levels[static_cast<size_t>(index)].skills;
}

// This version does no choosing: it takes the first skill in the list, and gives null when that
// skill is not an active one.
Module::IActiveSkill* Monster::RefreshReadySkill() {
    Module::SkillCtrl* skills = skillCtrl();
    if (!skills || skills->allSkill().empty()) return nullptr;
    return dynamic_cast<Module::IActiveSkill*>(skills->allSkill().front().get());
}

// ---- frame ----

void Monster::Start() {
    const engine::Ref<Monster> self(this);
    subscriptions.push_back(Module::EventCenter::Subscribe(EventKey::MonsterTimeLine, [self](Monster* m, TimeLineType type) {
        if (self) self->OnMosterTimeLine(m, type);
    }));
    subscriptions.push_back(Module::EventCenter::Subscribe(EventKey::MonsterEndTimeLine, [self](Monster* m, TimeLineType type) {
        if (self) self->OnMosterEndTimeLine(m, type);
    }));
}

void Monster::Update() {
    // A monster in PreDead still updates its controllers. The player values below are refreshed in
    // every state.
    if ((_initStation == Module::InitStation::Normal || _initStation == Module::InitStation::PreDead) && !ctrlList.Empty()) {
        ctrlList.OnUpdate();
    }
    ToPlayerValues();
}

// Without a player the last values stay. Subclasses read them after Monster::Update, as
// Cat::canAss does.
void Monster::ToPlayerValues() {
    Player* player = Player::player();
    if (!player) return;
    const engine::Vector3 own = transform()->position();
    const engine::Vector3 theirs = player->transform()->position();
    toPlayerDistance = engine::Vector3::Distance(own, theirs);
    // Flattening both forwards onto the ground keeps pitch out of the angle. 0 means both face the
    // same way, as when the player follows behind; 180 means opposite directions.
    const engine::Vector3 a = engine::Vector3::ProjectOnPlane(player->transform()->forward(), engine::Vector3::up());
    const engine::Vector3 b = engine::Vector3::ProjectOnPlane(transform()->forward(), engine::Vector3::up());
    toPlayerAnger = engine::Vector3::Angle(a, b);
}

void Monster::OnDestroy() {
    if (MonsterCtrl* monsters = MonsterCtrl::Current()) monsters->TryRemoveMonster(this);
    // The key is taken while the object is still there; it identifies both the clocks to kill and
    // the sounds to mute.
    const Module::ObjectKey key(gameObject());
    Module::Clock::Kill(key);
    StopTurn();
    engine::Tweens::KillByTarget(transform()->Id());
    Module::AudioPlay::MuteAudio([key](const Module::AudioPlay& p) { return p.ID() == key; }, true);
    // Subscriptions go before the controllers, so no event can reach the monster while its
    // controller list is being torn down.
    subscriptions.clear();
    ctrlList.OnDestroy();
    ctrlList.Clear();
}

// ---- cut-scenes ----

void Monster::OnMosterTimeLine(Monster* monster, TimeLineType type) {
    if (!isAlive()) return;
    StopTurn();
    // The event reaches every living monster. All of them are put into the TimeLine station and
    // muted, but only the one it names breaks off its action, and not for GetOut.
    if (monster == this && type != TimeLineType::GetOut) BreakAction();
    // Layer 2 exists only from three layers up. It has full weight during the cut-scene and goes
    // back to 0 at its end.
    if (engine::Animator* anim = _animator.Get(); anim && anim->layerCount() > 2) anim->SetLayerWeight(2, 1);
    AddStation(MonsterStation::TimeLine);
    StopAllAudio();
    const Module::ObjectKey key(gameObject());
    Module::AudioPlay::MuteAudio([key](const Module::AudioPlay& p) { return p.ID() == key; }, true);
}

// Undoes the station, layer weight and muting for every living monster, whichever one the
// cut-scene was about.
void Monster::OnMosterEndTimeLine(Monster*, TimeLineType) {
    if (!isAlive()) return;
    RemoveStation(MonsterStation::TimeLine);
    if (engine::Animator* anim = _animator.Get(); anim && anim->layerCount() > 2) anim->SetLayerWeight(2, 0);
    const Module::ObjectKey key(gameObject());
    Module::AudioPlay::MuteAudio([key](const Module::AudioPlay& p) { return p.ID() == key; }, false);
}

// ---- perception hooks ----

void Monster::OnHearTarget(engine::Vector3, const Module::AgentHear::Args&) {}
// Empty defaults for the senses subscribed in OnCreat; a kind overrides those it reacts to, as
// EscapeMonster does with hearing.
void Monster::OnEyeSenserTarget(Module::ISensorTarget*) {}
void Monster::OnEyeFousTarget(Module::ISensorTarget*) {}
void Monster::OnEyeLoseTarget(Module::ISensorTarget*) {}

// Counts the player's check points in the eye's view; 0 without a player or an eye.
int32_t Monster::seePlayerPointCount() const {
    const Player* player = Player::player();
    const Module::AgentSee* e = eye.Get();
    if (!player || !e) return 0;
    int32_t count = 0;
    for (const auto& point : player->CheckPoins()) {
        if (const auto* p = point.Get(); p && e->InView(p)) ++count;
    }
    return count;
}

bool Monster::isSeePlayer() const {
    const Player* player = Player::player();
    if (!isAlive() || !player || player->ContainStation(Player::Station::Stealth)) return false;
    // Needs more than half of the points, with integer division: 3 of 5 (over 2), and also 3 of 4
    // (over 2). With no points, 0 > 0 is false.
    return seePlayerPointCount() > static_cast<int32_t>(player->CheckPoins().size()) / 2;
}

// Listeners get the animation and index; the float argument is not passed on.
void Monster::OnAnimationCallback(std::string_view animation, int32_t index, float) {
    onAnimationCallback.Invoke(animation, index);
}

float Monster::GetTranslateTime(std::string_view) { return 0.1f; }

float Monster::GetLayerFadeTime(Module::AnimationTranslate, std::string_view) { return 0.1f; }

}  // namespace Game
