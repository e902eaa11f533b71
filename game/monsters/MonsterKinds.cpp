/*
 * Implements what sets the monster kinds apart from AttackMonster, mostly as short overrides over
 * shared helpers and name tables. Born runs the base and then KeptSkills::Take, whose callback
 * fills raw skill pointers; RefreshReadySkill later reads those pointers to choose an attack. In
 * the bosses, AddStation reacts to HitParalysis by setting a flag that moves one special skill to
 * the front of that choice. Animation events pass through PlayFootstep and the idle-sound flags
 * before they reach the base. Delayed work, such as sound locks and weapon cleanup, runs as
 * routines started on the monster.
 */
#include "game/monsters/MonsterKinds.h"

#include <array>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/AudioCtrl.h"
#include "framework/actor/BehaviorCtrl.h"
#include "framework/actor/BuffCtrl.h"
#include "framework/actor/SkillCtrl.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/GameDebug.h"
#include "framework/core/RandomHelper.h"
#include "framework/time/Async.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/KindEvents.h"
#include "game/monsters/MonsterPart.h"
#include "game/monsters/ParalysisCtrl.h"
#include "game/monsters/skills/MonsterSkill.h"
#include "game/monsters/skills/RangedSkills.h"
#include "game/player/Player.h"

namespace Game {
namespace {

constexpr std::array<std::string_view, 3> kCorpseInstant = {"warrior_ass", "warrior_ass2", "warrior_exc"};
constexpr std::array<std::string_view, 3> kMummyInstant = {"mummy_ass", "mummy_ass2", "mummy_exc"};
constexpr std::array<std::string_view, 4> kGnollsInstant = {"ass1Dead", "ass2Dead", "ass_miss", "chujue"};

// A boss sees a living player wherever it is.
bool BossSees(const Monster& m) { return m.isAlive() && Player::player() != nullptr; }

// These name lists serve only the missing-skill log in KeptSkills::Take. The callback given to
// Take does its own lookups, so a new skill has to be added in both places.
constexpr std::array<std::string_view, 2> kGnollsNames = {"SpellBall", "Stick"};
// RotateBall is not listed because BossGnolls::TakeSkills checks and logs it separately.
constexpr std::array<std::string_view, 2> kBossGnollsNames = {"BossSpellBall", "BossStick"};
constexpr std::array<std::string_view, 4> kAnubisNames = {"AttackBall", "FollowBall", "LeftSweep", "RightSweep"};
constexpr std::array<std::string_view, 6> kPharaonicNames = {"ContinueStabbing", "ShockWave", "SprintContinueStabbing",
                                                             "SprintStabbing", "WhirlHit", "Stabbing"};
constexpr std::array<std::string_view, 2> kMummyNames = {"Claw", "Embrace"};
constexpr std::array<std::string_view, 2> kRemoteNames = {"Archery", "Boxing"};

// Animations that count as a walk for PlayFootstep; events of other animations make no step.
constexpr std::array<std::string_view, 1> kGnollsWalks = {"zou"};
constexpr std::array<std::string_view, 2> kPharaonicWalks = {"pao", "zou"};
constexpr std::array<std::string_view, 2> kMummyWalks = {"Mummy@walk", "Mummy@run"};
constexpr std::array<std::string_view, 2> kMeleeWalks = {"Melee_walk", "Melee_walk02"};
constexpr std::array<std::string_view, 2> kRemoteWalks = {"Remote_walk02", "Remote_walk"};

// The order is right1, right0, left1, left0, then the layer-0 flags for right and left. So
// hufa_walk4 and hufa_walk3 belong to the right foot, hufa_walk2 and hufa_walk1 to the left.
constexpr Footsteps kGnollsSteps{"hufa_walk4", "hufa_walk3", "hufa_walk2", "hufa_walk1", true, true};
constexpr Footsteps kPharaonicSteps{"falaowang_walk4", "falaowang_walk3", "falaowang_walk2", "falaowang_walk1", false, false};
constexpr Footsteps kMummySteps{"munaiyi_walk4", "munaiyi_walk3", "munaiyi_walk2", "munaiyi_walk1", false, false};
// Only the right foot is tied to layer 0; a left step sounds whatever that layer plays.
constexpr Footsteps kMeleeSteps{"shibing_walk4", "shibing_walk3", "shibing_walk2", "shibing_walk1", true, false};
constexpr Footsteps kRemoteSteps{"shibing_walk4", "shibing_walk3", "shibing_walk2", "shibing_walk1", true, true};

// Growl and moan locks, and the idle-sound window's end before a wait's end.
constexpr float kGrowlLock = 8;
constexpr float kMoanLock = 10;
// Subtracted from the wait in IdleWindow: a 5 s wait turns idle sounds off after 3 s.
constexpr float kIdleWindowMargin = 2;
// Seconds a dropped weapon keeps its body.
constexpr float kMeleeDropBody = 3;
constexpr float kRemoteDropBody = 2;

// After `seconds` of game time, `done` (while the component lives: the routine is its own).
engine::Routine After(float seconds, std::function<void()> done) {
    co_await Module::Async::WaitforSeconds(seconds);
    done();
}

// The kept skill of that name as T (null when missing or of another kind).
template <class T>
T* Kept(const Monster& m, std::string_view name) {
    // Find may return null; dynamic_cast passes null through, so no test is needed before it.
    return dynamic_cast<T*>(KeptSkills::Find(m, name));
}

// The fair coin between two ready skills.
MonsterSkill* Coin(MonsterSkill* first, MonsterSkill* second) { return Module::RandomHelper::RandomBool() ? first : second; }

// Gives `weapon` a body and lets it fall off the model; the body goes after `seconds`.
void DropWeapon(Monster& owner, const engine::Ref<engine::SceneObject>& weapon, bool toInactiveLayer, float seconds) {
    // An empty reference is what DestroyWeapon leaves behind, so an arm that breaks after
    // BeginRongjie drops nothing.
    if (!weapon) return;
    engine::SceneObject* o = weapon.Get();
    o->transform()->SetParent(nullptr, true);
    // A negative number is treated as having no such layer, and the weapon then keeps its own.
    if (toInactiveLayer && MaskLayer::unActiveThing() >= 0) o->SetLayer(MaskLayer::unActiveThing());
    // A body the weapon already carries is reused. Either way it is this body that the routine
    // below destroys.
    engine::Rigidbody* body = o->GetComponent<engine::Rigidbody>();
    if (!body) body = o->AddComponent<engine::Rigidbody>();
    // Held as a Ref because the whole weapon can be destroyed during the delay, for example by
    // BeginRongjie; the callback then finds it empty and does nothing.
    const engine::Ref<engine::Rigidbody> held(body);
    owner.StartRoutine(After(seconds, [held] {
        if (held) Module::AssetLoad::Destroy(held.Get());
    }));
    // Raised last, so listeners get an object that is already detached, on its final layer and has
    // its body.
    KindEvents::onWeaponDropped().Invoke(owner, *o);
}

// Clears the caller's reference as well, so BeginRongjie followed by OnDestroy does not destroy
// the same weapon twice.
void DestroyWeapon(engine::Ref<engine::SceneObject>& weapon) {
    if (weapon) Module::AssetLoad::Destroy(weapon.Get());
    weapon = {};
}

// Layer 0 is playing `animation`.
bool OnLayer0(const Monster& m, std::string_view animation) {
    const engine::Animator* animator = m.animator();
    // Without an animator the answer is false, which silences the footsteps tied to layer 0.
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsName(animation);
}

// Idle sounds are off from 2 s before a wait's end until the next wait.
void IdleWindow(Monster& m, bool& notIdleAudio, float seconds) {
    notIdleAudio = false;
    const engine::Ref<Monster> self(&m);
    // The flag is a field of the monster captured by reference, so it may be written only while
    // self still holds that monster.
    m.StartRoutine(After(seconds - kIdleWindowMargin, [&notIdleAudio, self] {
        if (self) notIdleAudio = true;
    }));
}

}  // namespace

// ---- kept skills ----

MonsterSkill* KeptSkills::Find(const Monster& owner, std::string_view name) {
    // Null comes back when the monster has no skill controller, when the list lacks the name, or
    // when the entry is not a MonsterSkill.
    Module::SkillCtrl* skills = owner.skillCtrl();
    return skills ? dynamic_cast<MonsterSkill*>((*skills)[name]) : nullptr;
}

// Null counts as not ready, so the RefreshReadySkill overrides can pass a missing skill without
// testing it first.
bool KeptSkills::Ready(const MonsterSkill* skill) { return skill && skill->isReadyRelease(); }

// The implicit upcast needs the full MonsterSkill definition, which the header only
// forward-declares.
Module::IActiveSkill* KeptSkills::Active(MonsterSkill* skill) { return skill; }

Module::IActiveSkill* KeptSkills::OrFirst(const Monster& owner, MonsterSkill* skill) {
    if (skill) return skill;
    Module::SkillCtrl* skills = owner.skillCtrl();
    // No controller or an empty list gives null, so RefreshReadySkill can return null too. The
    // test must also precede front(), which is undefined on an empty list.
    if (!skills || skills->allSkill().empty()) return nullptr;
    return dynamic_cast<Module::IActiveSkill*>(skills->allSkill().front().get());
}

void KeptSkills::Take(Monster& owner, std::span<const std::string_view> names, bool logMissing, std::function<void()> taken) {
    Module::SkillCtrl* skills = owner.skillCtrl();
    // Subscribes only while no subscription is active; otherwise a second Take would run the
    // callback twice per reload. The callback is copied into the handler because it is still
    // called directly below.
    if (!reloads.Active() && skills) reloads = skills->onSkillChanged.Subscribe([taken](const Module::SkillCtrl::SkillList&) { taken(); });
    // Runs even without a controller: the lookups then give null, so the kind's pointers are set
    // to null and do not keep old values.
    taken();
    // A reload runs the callback alone and never reaches this part, so it logs nothing here.
    if (!logMissing) return;
    for (std::string_view name : names)
        if (!Find(owner, name))
            Module::GameDebug::LogErrorFormat("{0}: no skill {1} in the skill list of its level", owner.logName(), std::string(name));
}

// A rejected event returns false before either counter changes, so it cannot disturb the
// alternation of the clips. Gnolls also uses the result to decide whether to stop its growl.
bool PlayFootstep(Monster& m, std::string_view animation, int32_t index, std::span<const std::string_view> walks,
                  const Footsteps& steps, int32_t& walkLeftIndex, int32_t& walkRightIndex) {
    bool walking = false;
    for (std::string_view w : walks) walking = walking || w == animation;
    if (!walking || (index != 0 && index != 1)) return false;
    const bool right = index == 1;
    if ((right ? steps.rightLayer0 : steps.leftLayer0) && !OnLayer0(m, animation)) return false;
    int32_t& counter = right ? walkRightIndex : walkLeftIndex;
    // From 0 the counter runs 1, 0, 1. A mummy's right foot therefore plays munaiyi_walk4,
    // munaiyi_walk3, then munaiyi_walk4 again.
    counter = counter == 1 ? 0 : 1;
    const char* clip = right ? (counter == 1 ? steps.right1 : steps.right0) : (counter == 1 ? steps.left1 : steps.left0);
    m.PlayAudio("Foot", clip);
    return true;
}

// Names must match exactly: with kMummyInstant, "mummy_exc" gives 0 while "Mummy@walk" gives 0.1.
float InstantFor(std::string_view name, std::span<const std::string_view> instant) {
    for (std::string_view n : instant)
        if (n == name) return 0;
    return 0.1f;
}

float MeleeCorpse::GetTranslateTime(std::string_view name) { return InstantFor(name, kCorpseInstant); }
// The AnimationTranslate argument is unused: the state name alone decides, as in GetTranslateTime.
float MeleeCorpse::GetLayerFadeTime(Module::AnimationTranslate, std::string_view name) { return InstantFor(name, kCorpseInstant); }
float RemoteCorpse::GetTranslateTime(std::string_view name) { return InstantFor(name, kCorpseInstant); }
float RemoteCorpse::GetLayerFadeTime(Module::AnimationTranslate, std::string_view name) { return InstantFor(name, kCorpseInstant); }
float MummyMonster::GetTranslateTime(std::string_view name) { return InstantFor(name, kMummyInstant); }
float MummyMonster::GetLayerFadeTime(Module::AnimationTranslate, std::string_view name) { return InstantFor(name, kMummyInstant); }
float Gnolls::GetTranslateTime(std::string_view name) { return InstantFor(name, kGnollsInstant); }
float Gnolls::GetLayerFadeTime(Module::AnimationTranslate, std::string_view name) { return InstantFor(name, kGnollsInstant); }

float MummyMonster::moveSpeed() const {
    const float base = AttackMonster::moveSpeed();
    // The factor applies to what the base returns at this call: a base of 1.5 gives 3 while
    // running and 1.5 otherwise.
    return _moveStyle == MoveStyle::Run ? base * 2 : base;
}

// Replaces the base sight test completely: BossSees looks at neither distance nor direction.
bool BossGnolls::isSeePlayer() const { return BossSees(*this); }
bool Anubis::isSeePlayer() const { return BossSees(*this); }
bool Pharaonic::isSeePlayer() const { return BossSees(*this); }

// The base version is not called, so a controller added there does not reach this kind by itself.
void Anubis::AddCtrl() {
    ctrlList.Add(std::make_unique<Module::AnimatorCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::AudioCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::BehaviorCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::SkillCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::BuffCtrl>(*this));
}

float Pharaonic::GetTranslateTime(std::string_view name) { return name == "shouji" ? 0.5f : 0.1f; }

float Pharaonic::moveSpeed() const {
    const float base = AttackMonster::moveSpeed();
    return _moveStyle == MoveStyle::Run ? base * 4 : base;
}

bool Pharaonic::canAddParalysis() const {
    // During an attack the base rule is not even asked; outside one it still has the final say.
    return !ContainStation(MonsterStation::Attack) && AttackMonster::canAddParalysis();
}

}  // namespace Game

namespace Game {

// ---- MeleeCorpse ----

void MeleeCorpse::OnAnimationCallback(std::string_view animation, int32_t index, float percent) {
    // The result is ignored on purpose of the flow below: the base receives every event, whether
    // or not a step sounded.
    PlayFootstep(*this, animation, index, kMeleeWalks, kMeleeSteps, walkLeftIndex, walkRightIndex);
    AttackMonster::OnAnimationCallback(animation, index, percent);
}

void MeleeCorpse::BreakPart(MonsterPart* part) {
    AttackMonster::BreakPart(part);
    // The base has handled the break by now. Only an arm goes on to drop something; a null part or
    // another part type ends here.
    if (!part || part->partType() != MonsterPartType::Arm) return;
    if (part->partDir == MonsterDir::Right) DropWeapon(*this, dao, false, kMeleeDropBody);
    if (part->partDir == MonsterDir::Left) DropWeapon(*this, dun, true, kMeleeDropBody);
}

void MeleeCorpse::BeginRongjie() {
    // DropWeapon leaves dao and dun set, so this destroys a weapon lying on the ground as well as
    // one still held.
    DestroyWeapon(dao);
    DestroyWeapon(dun);
}

void MeleeCorpse::OnDestroy() {
    AttackMonster::OnDestroy();
    // A dropped weapon has no parent any more, so it would not go away together with the model.
    DestroyWeapon(dao);
    DestroyWeapon(dun);
}

// ---- RemoteCorpse ----

void RemoteCorpse::Born() {
    AttackMonster::Born();
    kept.Take(*this, kRemoteNames, true, [this] {
        // Kept with its concrete type because RefreshReadySkill reads minDistance from it.
        archery = Kept<Archery>(*this, "Archery");
        boxing = KeptSkills::Find(*this, "Boxing");
    });
}

Module::IActiveSkill* RemoteCorpse::RefreshReadySkill() {
    // With a minDistance of 5, a player at 5 gets archery even while it cools down, and a player
    // at 4.9 gets boxing.
    if (archery && toPlayerDistance >= archery->minDistance) return KeptSkills::Active(archery);
    return KeptSkills::OrFirst(*this, boxing);
}

void RemoteCorpse::OnAnimationCallback(std::string_view animation, int32_t index, float percent) {
    PlayFootstep(*this, animation, index, kRemoteWalks, kRemoteSteps, walkLeftIndex, walkRightIndex);
    AttackMonster::OnAnimationCallback(animation, index, percent);
}

void RemoteCorpse::BreakPart(MonsterPart* part) {
    AttackMonster::BreakPart(part);
    if (!part || part->partType() != MonsterPartType::Arm) return;
    // A hidden jian is not dropped and stays on the model; gong has no such condition.
    if (part->partDir == MonsterDir::Right && jian && jian->activeSelf()) DropWeapon(*this, jian, false, kRemoteDropBody);
    if (part->partDir == MonsterDir::Left) DropWeapon(*this, gong, true, kRemoteDropBody);
}

void RemoteCorpse::BeginRongjie() {
    DestroyWeapon(jian);
    DestroyWeapon(gong);
}

void RemoteCorpse::OnDestroy() {
    AttackMonster::OnDestroy();
    DestroyWeapon(jian);
    DestroyWeapon(gong);
}

// ---- MummyMonster ----

void MummyMonster::Born() {
    AttackMonster::Born();
    kept.Take(*this, kMummyNames, true, [this] {
        claw = KeptSkills::Find(*this, "Claw");
        embrace = KeptSkills::Find(*this, "Embrace");
    });
}

Module::IActiveSkill* MummyMonster::RefreshReadySkill() {
    // Only readiness counts here; the distance to the player plays no part.
    if (KeptSkills::Ready(embrace)) return KeptSkills::Active(embrace);
    return KeptSkills::OrFirst(*this, claw);
}

void MummyMonster::OnAnimationCallback(std::string_view animation, int32_t index, float percent) {
    PlayFootstep(*this, animation, index, kMummyWalks, kMummySteps, walkLeftIndex, walkRightIndex);
    // isIdleAuido is the lock since the last moan, notIdleAudio the closed end of a wait. After a
    // moan at 0 s, an idle event at 4 s is ignored and the first one after 10 s can moan again.
    if (animation == "Mummy@idle" && !isIdleAuido && !notIdleAudio) {
        PlayAudio("Head", "munaiyi_diyu1");
        isIdleAuido = true;
        StartRoutine(After(kMoanLock, [this] { isIdleAuido = false; }));
    }
    AttackMonster::OnAnimationCallback(animation, index, percent);
}

void MummyMonster::WaitWhile(float seconds, std::function<void()> callback) {
    // The callback is moved into the base call and must not be used after it; IdleWindow needs
    // only the duration.
    AttackMonster::WaitWhile(seconds, std::move(callback));
    IdleWindow(*this, notIdleAudio, seconds);
}

void MummyMonster::OnMosterEndTimeLine(Monster* monster, TimeLineType type) {
    AttackMonster::OnMosterEndTimeLine(monster, type);
    // The event carries a monster, and the comparison keeps this mummy from roaring for another
    // one.
    if (type == TimeLineType::GetOut && monster == this) Roar({});
}

// ---- Gnolls ----

void Gnolls::TakeSkills(bool logMissing) {
    kept.Take(*this, kGnollsNames, logMissing, [this] {
        spellBall = Kept<SpellBall>(*this, "SpellBall");
        stick = KeptSkills::Find(*this, "Stick");
    });
}

void Gnolls::Born() {
    AttackMonster::Born();
    // A virtual call: for a BossGnolls it reaches that class's own TakeSkills, so Born needs no
    // override there.
    TakeSkills(true);
}

Module::IActiveSkill* Gnolls::RefreshReadySkill() {
    // With a minDistance of 6, a ready spell is chosen at distance 8. At distance 4, or while the
    // spell cools down, the choice falls to stick.
    if (spellBall && toPlayerDistance >= spellBall->minDistance && spellBall->isReadyRelease()) return KeptSkills::Active(spellBall);
    return KeptSkills::OrFirst(*this, stick);
}

void Gnolls::StopGrowl() {
    // Stopped before the handle is released, since this class could not stop the sound without it.
    // The empty handle makes a repeated call do nothing.
    if (idleAudio) idleAudio->Stop();
    idleAudio.reset();
}

void Gnolls::OnAnimationCallback(std::string_view animation, int32_t index, float percent) {
    if (PlayFootstep(*this, animation, index, kGnollsWalks, kGnollsSteps, walkLeftIndex, walkRightIndex)) StopGrowl();
    // The coin comes last, so it is tossed only when a growl is allowed. A lost toss sets no lock,
    // and the next "daiji" event tosses again.
    if (animation == "daiji" && !isPlayAudio && !notIdleAudio && Module::RandomHelper::RandomBool()) {
        // Ends an earlier growl before its handle is overwritten.
        StopGrowl();
        idleAudio = PlayAudio("Head", "hufa_dihou");
        isPlayAudio = true;
        StartRoutine(After(kGrowlLock, [this] { isPlayAudio = false; }));
    }
    AttackMonster::OnAnimationCallback(animation, index, percent);
}

void Gnolls::WaitWhile(float seconds, std::function<void()> callback) {
    AttackMonster::WaitWhile(seconds, std::move(callback));
    IdleWindow(*this, notIdleAudio, seconds);
}

void Gnolls::Chase() {
    StopGrowl();
    AttackMonster::Chase();
}

bool Gnolls::OnDead(Module::ITarget* attacker, DeadType deadType, Module::Damage damage) {
    if (releaseBall) releaseBall->gameObject()->SetActive(false);
    return AttackMonster::OnDead(attacker, deadType, damage);
}

// ---- BossGnolls ----

void BossGnolls::TakeSkills(bool logMissing) {
    kept.Take(*this, kBossGnollsNames, logMissing, [this] {
        spellBall = Kept<SpellBall>(*this, "SpellBall");
        stick = KeptSkills::Find(*this, "Stick");
        // The plain names are taken first and the boss versions replace them when present: a list
        // with only "Stick" keeps it, one with both uses "BossStick".
        if (auto* boss = Kept<SpellBall>(*this, "BossSpellBall")) spellBall = boss;
        if (auto* boss = KeptSkills::Find(*this, "BossStick")) stick = boss;
        rotateBall = Kept<RotateBall>(*this, "RotateBall");
    });
    // Take has already run the callback, so null here means the list has no skill of that name and
    // type.
    if (logMissing && !rotateBall) Module::GameDebug::LogErrorFormat("{0}: no skill RotateBall in the skill list of its level", logName());
}

Module::IActiveSkill* BossGnolls::RefreshReadySkill() {
    // An armed but unready rotateBall is passed over, and the usual Gnolls choice applies.
    if (rotateBallSkill && KeptSkills::Ready(rotateBall)) return KeptSkills::Active(rotateBall);
    return Gnolls::RefreshReadySkill();
}

bool BossGnolls::AddStation(MonsterStation s) {
    const bool added = Gnolls::AddStation(s);
    // A stagger the base did not add arms nothing, and an already armed skill is not announced
    // again. If rotateBall is not ready at this moment, this stagger does not arm it later.
    if (added && s == MonsterStation::HitParalysis && !rotateBallSkill && KeptSkills::Ready(rotateBall)) {
        rotateBallSkill = true;
        // Invoked after the flag is set, so a listener asking for the next skill already sees it
        // armed.
        KindEvents::onStaggerAnswer().Invoke(*this, RotateBall::Name);
    }
    return added;
}

// ---- Anubis ----

void Anubis::Born() {
    AttackMonster::Born();
    kept.Take(*this, kAnubisNames, true, [this] {
        attackBall = KeptSkills::Find(*this, "AttackBall");
        followBall = KeptSkills::Find(*this, "FollowBall");
        leftSweep = KeptSkills::Find(*this, "LeftSweep");
        rightSweep = KeptSkills::Find(*this, "RightSweep");
    });
}

Module::IActiveSkill* Anubis::RefreshReadySkill() {
    // The order is the priority: with attackBall cooling down and both sweeps ready, leftSweep is
    // chosen. If nothing is ready, attackBall is still offered.
    if (isHit && KeptSkills::Ready(followBall)) return KeptSkills::Active(followBall);
    if (KeptSkills::Ready(attackBall)) return KeptSkills::Active(attackBall);
    if (KeptSkills::Ready(leftSweep)) return KeptSkills::Active(leftSweep);
    if (KeptSkills::Ready(rightSweep)) return KeptSkills::Active(rightSweep);
    return KeptSkills::OrFirst(*this, attackBall);
}

bool Anubis::AddStation(MonsterStation s) {
    const bool added = AttackMonster::AddStation(s);
    // Within this method isHit follows only an added HitParalysis with followBall ready, not every
    // hit.
    if (added && s == MonsterStation::HitParalysis && !isHit && KeptSkills::Ready(followBall)) {
        isHit = true;
        KindEvents::onStaggerAnswer().Invoke(*this, FollowBall::Name);
    }
    return added;
}

namespace {

engine::Transform* FindSweep(engine::Ref<engine::Transform>& held, std::string_view path) {
    // The search by path runs only while the reference is empty. A failed search stores nothing,
    // so the next call tries again.
    if (held) return held.Get();
    engine::World* world = engine::World::Current();
    if (engine::SceneObject* found = world ? world->Find(path) : nullptr) held = engine::Ref<engine::Transform>(found->transform());
    return held.Get();
}

}  // namespace

engine::Transform* Anubis::leftSweepAttack() { return FindSweep(_leftSweepAttack, "AnubisiSkill/leftSweep"); }
engine::Transform* Anubis::rightSweepAttack() { return FindSweep(_rightSweepAttack, "AnubisiSkill/rightSweep"); }

// ---- Pharaonic ----

std::function<bool()>& Pharaonic::developerPanel() {
    // One switch shared by every Pharaonic. As a local static it is built on the first call, so
    // setting it early does not depend on initialization order across files.
    static std::function<bool()> panel;
    return panel;
}

void Pharaonic::Born() {
    AttackMonster::Born();
    kept.Take(*this, kPharaonicNames, true, [this] {
        continueStabbing = KeptSkills::Find(*this, "ContinueStabbing");
        shockWave = KeptSkills::Find(*this, "ShockWave");
        sprintContinueStabbing = KeptSkills::Find(*this, "SprintContinueStabbing");
        sprintStabbing = KeptSkills::Find(*this, "SprintStabbing");
        whirlHit = KeptSkills::Find(*this, "WhirlHit");
        stabbing = KeptSkills::Find(*this, "Stabbing");
    });
}

Module::IActiveSkill* Pharaonic::RefreshReadySkill() {
    if (isWhirlHit && KeptSkills::Ready(whirlHit)) return KeptSkills::Active(whirlHit);
    const bool stab = KeptSkills::Ready(stabbing), cont = KeptSkills::Ready(continueStabbing);
    // The coin is tossed only when both stabs are ready; a single ready one is taken directly.
    if (stab && cont) return KeptSkills::Active(Coin(stabbing, continueStabbing));
    if (stab) return KeptSkills::Active(stabbing);
    if (cont) return KeptSkills::Active(continueStabbing);
    // The sprints are offered only as a pair: if one is ready and the other cools down, the choice
    // moves on to shockWave.
    if (KeptSkills::Ready(sprintStabbing) && KeptSkills::Ready(sprintContinueStabbing))
        return KeptSkills::Active(Coin(sprintStabbing, sprintContinueStabbing));
    if (KeptSkills::Ready(shockWave)) return KeptSkills::Active(shockWave);
    return KeptSkills::OrFirst(*this, stabbing);
}

bool Pharaonic::AddStation(MonsterStation s) {
    const bool added = AttackMonster::AddStation(s);
    if (added && s == MonsterStation::HitParalysis && !isWhirlHit && KeptSkills::Ready(whirlHit)) {
        isWhirlHit = true;
        KindEvents::onStaggerAnswer().Invoke(*this, "WhirlHit");
    }
    return added;
}

bool Pharaonic::chongciCD() const {
    // A missing skill counts as not cooling down, so with neither sprint loaded the result is
    // false.
    return (sprintStabbing && sprintStabbing->station() == Module::SkillStation::CD) ||
           (sprintContinueStabbing && sprintContinueStabbing->station() == Module::SkillStation::CD);
}

void Pharaonic::OnAnimationCallback(std::string_view animation, int32_t index, float percent) {
    // Both layer flags are off in kPharaonicSteps, so steps sound whatever state layer 0 is in.
    PlayFootstep(*this, animation, index, kPharaonicWalks, kPharaonicSteps, walkLeftIndex, walkRightIndex);
    AttackMonster::OnAnimationCallback(animation, index, percent);
}

void Pharaonic::FixedUpdate() {
#ifndef NDEBUG
    // The function itself is tested before it is called, because calling an empty std::function
    // throws.
    if (developerPanel() && developerPanel()() && engine::Input::GetKeyDown(engine::KeyCode::U)) OnPartFull(MonsterPartType::Head);
#endif
}

}  // namespace Game
