/*
 * Supplies the close-combat kinds with their hit-box transforms, sounds and extra readiness rules
 * on top of MeleeAttack and SprintSkill. The overrides of the release and action hooks call the
 * base first and then add their own step. Most kinds leave the hit test to the animation event;
 * WhirlHit instead lets the event open a window and tests the box on later updates. The pats and
 * sweeps look up their damage points once at load, while the other kinds read them from the
 * monster through PointOf.
 */
#include "game/monsters/skills/MeleeSkills.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/timeline/PlayableDirector.h"
#include "framework/actor/AgentSee.h"
#include "framework/actor/SkillCtrl.h"
#include "framework/core/GameDebug.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/MonsterKinds.h"
#include "game/player/Player.h"

namespace Game {
namespace {

// The point of a kind's field on its monster, or null for another owner.
template <class Kind, class Field>
const engine::Transform* PointOf(const Monster* monster, Field Kind::*field) {
    // The cast gives null both for a null monster and for one of another class, so a skill placed
    // on the wrong kind has no damage point and never becomes ready.
    const auto* kind = dynamic_cast<const Kind*>(monster);
    return kind ? (kind->*field).Get() : nullptr;
}

// Plays the release sound on the monster's channel; null without a monster.
Module::AudioPlayPtr PlaySound(Monster* monster, std::string_view channel, std::string_view clip) {
    return monster ? monster->PlayAudio(channel, clip) : nullptr;
}

// Stops a kept sound.
void StopSound(Module::AudioPlayPtr& sound) {
    // The holder is emptied before Stop, so a second break finds nothing left to stop.
    if (Module::AudioPlayPtr held = std::exchange(sound, nullptr)) held->Stop();
}

// A transform found by path below the monster, else in the loaded scenes.
engine::Transform* FindPoint(const Monster& monster, std::string_view path) {
    // The monster's own child wins over an object at the same path elsewhere in the world.
    if (engine::Transform* below = monster.transform()->Find(path)) return below;
    const engine::World* world = engine::World::Current();
    engine::SceneObject* found = world ? world->Find(path) : nullptr;
    return found ? found->transform() : nullptr;
}

}  // namespace

bool SprintStabCooling(const Monster& monster) {
    const Module::SkillCtrl* skills = monster.skillCtrl();
    // Without a skill controller nothing counts as cooling, so this does not block a sprint stab.
    if (!skills) return false;
    for (const auto& skill : skills->allSkill()) {
        // Matched by class, not by name or id, so a subclass of either stab would count too.
        const bool sprintStab = dynamic_cast<const SprintStabbing*>(skill.get()) || dynamic_cast<const SprintContinueStabbing*>(skill.get());
        if (sprintStab && skill->station() == Module::SkillStation::CD) return true;
    }
    return false;
}

// ---- Slash, Boxing, Claw, Stick ----

const engine::Transform* Slash::damagePoint() const { return PointOf(monster(), &MeleeCorpse::attackPoint); }

void Slash::OnReleaseStart() {
    MeleeAttack::OnReleaseStart();
    // The handle is kept for OnBreak. A release that ends without a break does not stop the sound
    // here, so it can play out.
    attaudio = PlaySound(monster(), "Attack", "dunbing_attact");
}

void Slash::OnBreak(bool withAnimation) {
    MeleeAttack::OnBreak(withAnimation);
    StopSound(attaudio);
}

const engine::Transform* Boxing::damagePoint() const { return PointOf(monster(), &RemoteCorpse::boxPoint); }

void Boxing::OnReleaseStart() {
    MeleeAttack::OnReleaseStart();
    attaudio = PlaySound(monster(), "Head", "waste_zhuaji");
}

void Boxing::OnBreak(bool withAnimation) {
    MeleeAttack::OnBreak(withAnimation);
    StopSound(attaudio);
}

const engine::Transform* Claw::damagePoint() const { return PointOf(monster(), &MummyMonster::clawPoint); }

void Claw::OnReleaseStart() {
    MeleeAttack::OnReleaseStart();
    attaudio = PlaySound(monster(), "Attack", "attact");
}

void Claw::OnBreak(bool withAnimation) {
    MeleeAttack::OnBreak(withAnimation);
    StopSound(attaudio);
}

const engine::Transform* Stick::damagePoint() const { return PointOf(monster(), &Gnolls::attackBounds); }

void Stick::OnReleaseStart() {
    MeleeAttack::OnReleaseStart();
    attaudio = PlaySound(monster(), "Attack", "hufa_attact");
}

void Stick::OnBreak(bool withAnimation) {
    MeleeAttack::OnBreak(withAnimation);
    StopSound(attaudio);
}

// ---- Stabbing, ContinueStabbing ----

const engine::Transform* Stabbing::damagePoint() const { return PointOf(monster(), &Pharaonic::stabPoint); }

void Stabbing::OnReleaseStart() {
    MeleeAttack::OnReleaseStart();
    // Clears the progress of the previous release, which attackPercent would otherwise report
    // until the first update.
    _percent = 0;
    PlaySound(monster(), "Attack", "falaowang_tuci");
}

void Stabbing::OnActionUpdate(Module::ISkillAction* action, float percent) {
    MeleeAttack::OnActionUpdate(action, percent);
    // Takes the progress of whichever action is updating; the action itself is not checked.
    _percent = percent;
}

const engine::Transform* ContinueStabbing::damagePoint() const { return PointOf(monster(), &Pharaonic::continuePoint); }

bool ContinueStabbing::isReadyRelease() const {
    if (!MeleeAttack::isReadyRelease()) return false;
    const AttackMonster* m = monster();
    const Player* player = Player::player();
    if (!m || !player) return false;
    const Module::AgentSee* eye = m->eye.Get();
    // A monster without an eye looks from its own transform position instead.
    const engine::Vector3 from = eye ? eye->transform()->position() : m->transform()->position();
    const engine::Vector3 to = player->CenterPostion() - from;
    // Only what stands between the eye and the player counts: a wall behind the player within
    // maxDistance does not hide it.
    const float length = std::min(maxDistance, to.magnitude());
    // The ray reports a hit when something blocks the view, hence the negation. With maxDistance
    // 5, a player's centre 3 away gives a ray of 3, and one 8 away gives a ray of 5.
    return !engine::Physics::Raycast(from, to, length, static_cast<uint32_t>(MaskLayer::obstacal()));
}

void ContinueStabbing::OnReleaseStart() {
    MeleeAttack::OnReleaseStart();
    _percent = 0;
    PlaySound(monster(), "Attack", "falaowang_sanlian");
}

void ContinueStabbing::OnActionUpdate(Module::ISkillAction* action, float percent) {
    MeleeAttack::OnActionUpdate(action, percent);
    _percent = percent;
}

// ---- WhirlHit ----

const engine::Transform* WhirlHit::damagePoint() const { return PointOf(monster(), &Pharaonic::lunjiPoint); }

// Replaces the inherited test of animation name and running state, so events of the monster's
// other animations also move the window. Equal indices mean that the window is open.
void WhirlHit::OnAnimationCallback(std::string_view, int32_t index) {
    actionIndex = index;
    hurtPlayerIndex = index;
}

void WhirlHit::OnReleaseStart() {
    MeleeAttack::OnReleaseStart();
    // Must be cleared at each start: an event that came between releases has already set both
    // indices, and its window would otherwise be open on the first update.
    actionIndex = -1;
    hurtPlayerIndex = -1;
    if (auto* pharaonic = dynamic_cast<Pharaonic*>(monster())) pharaonic->isWhirlHit = false;
    ShowEffect(true);
    PlaySound(monster(), "Attack", "falaowang_lunji");
}

void WhirlHit::OnActionUpdate(Module::ISkillAction* action, float percent) {
    MeleeAttack::OnActionUpdate(action, percent);
    // Event 0 sets both indices to 0. The first update with the player in the box hits and raises
    // hurtPlayerIndex to 1, so later updates stop here until event 1 sets both to 1 and allows a
    // second hit. An event with index 2 closes the window without a hit.
    if (actionIndex < 0 || actionIndex > 1 || actionIndex != hurtPlayerIndex) return;
    if (!PlayerInBox(damageBounds, damagePoint())) return;
    isHurtPlayer = true;
    ++hurtPlayerIndex;
    // Uses actionIndex because hurtPlayerIndex has already moved past the event being paid out.
    HurtPlayer(GetDamage(actionIndex), 0, false);
}

void WhirlHit::OnReleaseEnd(bool complete) {
    MeleeAttack::OnReleaseEnd(complete);
    // Runs for completed and broken releases alike, so the effect does not stay visible after
    // either.
    ShowEffect(false);
}

void WhirlHit::ShowEffect(bool show) {
    auto* pharaonic = dynamic_cast<Pharaonic*>(monster());
    engine::PlayableDirector* effect = pharaonic ? pharaonic->lunjiEffect.Get() : nullptr;
    if (!effect) return;
    // The object is activated before Play; hiding relies on deactivation alone and makes no call
    // to the director.
    effect->gameObject()->SetActive(show);
    if (show) effect->Play();
}

// ---- LeftPat, RightPat ----

bool PatAttack::isReadyRelease() const {
    // The distance window alone is not enough for a pat: the box is tested before the release as
    // well as at the event, where the player may have left it.
    return MeleeAttack::isReadyRelease() && PlayerInBox(damageBounds, damagePoint());
}

void PatAttack::OnLoadToOwner(Module::ISkillObject& owner) {
    MeleeAttack::OnLoadToOwner(owner);
    const Monster* m = monster();
    // An empty path is not searched for. It leaves the reference null, as does a path that is not
    // found, and the pat then stays unready.
    engine::Transform* point = m && !damagePointPath.empty() ? m->transform()->Find(damagePointPath) : nullptr;
    _damagePoint1 = engine::Ref<engine::Transform>(point);
}

// ---- RightSweep, LeftSweep ----

SkillRange* RightSweep::Range() const {
    SkillRange* range = _range.Get();
    // exchange returns the old flag, so the first miss logs and later ones stay silent although
    // readiness asks again and again.
    if (!range && !std::exchange(_rangeMissingLogged, true)) {
        Module::GameDebug::LogErrorFormat("{0}: no SkillRange on \"{1}\"", name(), sweepPath());
    }
    return range;
}

const engine::Transform* RightSweep::damagePoint() const {
    // Reads the reference directly rather than through Range(), so asking for the point never
    // logs.
    const SkillRange* range = _range.Get();
    return range ? range->transform() : nullptr;
}

void RightSweep::OnLoadToOwner(Module::ISkillObject& owner) {
    MeleeAttack::OnLoadToOwner(owner);
    const Monster* m = monster();
    engine::Transform* point = m ? FindPoint(*m, sweepPath()) : nullptr;
    SkillRange* range = point ? point->gameObject()->GetComponent<SkillRange>() : nullptr;
    _range = engine::Ref<SkillRange>(range);
    // The box of the SkillRange replaces any authored damageBounds. Calling Range() here also
    // reports a missing one at load rather than at the first readiness test.
    if (SkillRange* found = Range()) damageBounds = found->bounds;
}

bool RightSweep::isReadyRelease() const {
    // Returns before the base test, so a missing range is not examined a second time as a missing
    // damage point.
    if (!Range()) return false;
    return MeleeAttack::isReadyRelease() && PlayerInBox(damageBounds, damagePoint());
}

void RightSweep::OnReleaseStart() {
    MeleeAttack::OnReleaseStart();
    PlaySound(monster(), "Head", "anu_sao");
}

// ---- Embrace, SprintStabbing, SprintContinueStabbing ----

const engine::Transform* Embrace::damagePoint() const { return PointOf(monster(), &MummyMonster::clawPoint); }

void Embrace::OnHitPlayer(int32_t index) {
    // The inherited OnHitPlayer is not called, so the flag has to be set here as well.
    isHurtPlayer = true;
    HurtPlayer(GetDamage(index), 1, false);
}

const engine::Transform* SprintStabbing::damagePoint() const { return PointOf(monster(), &Pharaonic::stabPoint); }

bool SprintStabbing::isReadyRelease() const {
    const Monster* m = monster();
    // The scan covers this skill too, so its own cool-down and that of SprintContinueStabbing both
    // block it. It runs last, after the cheaper null test.
    return SprintSkill::isReadyRelease() && m && !SprintStabCooling(*m);
}

void SprintStabbing::OnActionEnter(Module::ISkillAction* action) {
    SprintSkill::OnActionEnter(action);
    // The sound waits for the attack action; entering another action of the skill, such as one
    // before the stab, starts none here.
    if (action == attaction) PlaySound(monster(), "Attack", "falaowang_tuci");
}

const engine::Transform* SprintContinueStabbing::damagePoint() const { return PointOf(monster(), &Pharaonic::continuePoint); }

bool SprintContinueStabbing::isReadyRelease() const {
    const Monster* m = monster();
    // The same scan as in SprintStabbing, which is what makes the cool-down shared; changing the
    // rule in one place only would let the two stabs follow each other.
    return SprintSkill::isReadyRelease() && m && !SprintStabCooling(*m);
}

void SprintContinueStabbing::OnActionEnter(Module::ISkillAction* action) {
    SprintSkill::OnActionEnter(action);
    // Compared by pointer, so the sound belongs to this skill's own attack action and not to
    // others that reach the hook.
    if (action == attaction) PlaySound(monster(), "Attack", "falaowang_sanlian");
}

}  // namespace Game
