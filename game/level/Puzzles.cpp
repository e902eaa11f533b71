/*
 * Runs two statue puzzles, a collapsing floor and a pulsing material value. The statues read their
 * saved fields before calling PropsBase::Init, so the fields are ready when OnInitLogical poses
 * the model, and writeData joins them again with underscores. During play, commands reach
 * OnRunPerformance, which turns a part by whole steps and sends the prop its own On command once
 * the goal is met. A turn can outlast its statue, so the completion callbacks test a Ref before
 * touching it.
 */
#include "game/level/Puzzles.h"

#include <cmath>

#include "engine/core/Time.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/EnumNames.h"
#include "framework/core/ExtendUtil.h"
#include "game/level/PropContacts.h"
#include "game/level/PropTweens.h"
#include "game/level/PropsCreator.h"
#include "game/level/RunLogicalName.h"

namespace Game {
namespace {

bool Is(const std::string& logical, RunLogicalName name) { return logical == Module::EnumToString(name); }

// Looks for Locked among the removed flags, whatever else was removed with it: Locked and Off
// together (3) count, Off alone (2) does not. A prop without a spawner has nowhere to keep the
// mark.
void MarkTakenOnUnlock(PropsBase& prop, PropsStation flags) {
    if ((flags & PropsStation::Locked) == PropsStation::Locked && prop.creator) prop.creator->isGetFlag = true;
}

}  // namespace

// --- PharaohStatue ---

engine::Transform* PharaohStatue::TipsPoint(size_t i) const { return i < tipsPoint.size() ? tipsPoint[i].Get() : nullptr; }

void PharaohStatue::Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) {
    if (data && !data->empty()) {
        const std::vector<std::string> parts = PropContacts::Fields(*data);
        // Yields empty text for a missing field, so short data is not read past its end.
        const auto at = [&parts](size_t i) { return i < parts.size() ? parts[i] : std::string(); };
        leftArm.index = Module::ExtendUtil::ToInt(at(0));
        leftArm.isRemovelock = Module::ExtendUtil::ToBool(at(1));
        rightArm.index = Module::ExtendUtil::ToInt(at(2));
        rightArm.isRemovelock = Module::ExtendUtil::ToBool(at(3));
    }
    lastProgress = engine::Ref<engine::Transform>(TipsPoint(0));
    m_lastProgress = lastProgress;
    PropsBase::Init(logical, propEntity, data);
}

// The order is left index, left lock, right index, right lock. Init reads by position, so both
// must change together.
std::optional<std::string> PharaohStatue::writeData() const {
    return std::to_string(leftArm.index) + "_" + PropContacts::BoolText(leftArm.isRemovelock) + "_" +
           std::to_string(rightArm.index) + "_" + PropContacts::BoolText(rightArm.isRemovelock);
}

// The left arm wins when both are complete. While neither is, the point found last is returned,
// which Init sets to the first one.
engine::Transform* PharaohStatue::progressTipsPoint() const {
    if (leftArm.isComplete()) m_lastProgress = engine::Ref<engine::Transform>(TipsPoint(0));
    else if (rightArm.isComplete()) m_lastProgress = engine::Ref<engine::Transform>(TipsPoint(1));
    return m_lastProgress.Get();
}

void PharaohStatue::OnRemoveStation(PropsStation flags) { MarkTakenOnUnlock(*this, flags); }

// Poses the arm at once, without a tween; only the x angle comes from the index, and y and z stay
// as they are.
void PharaohStatue::SetArm(const PharaohInfo& arm) const {
    engine::Transform* t = arm.arm.Get();
    if (!t) return;
    const engine::Vector3 now = t->eulerAngles();
    t->SetEulerAngles({static_cast<float>(arm.index * cellMove), now.y, now.z});
}

void PharaohStatue::OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                                  const std::vector<std::string>& args) {
    (void)logical;
    (void)flag;
    (void)senderArg;
    (void)args;
    SetArm(leftArm);
    SetArm(rightArm);
}

void PharaohStatue::OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                                     const std::string& senderArg, const std::vector<std::string>& args) {
    (void)flag;
    (void)sender;
    (void)args;
    // On removes Off, so a solved statue ignores every later command.
    if (!ContainStation(PropsStation::Off)) return;
    // Any argument other than "1", an empty one included, means the left arm.
    PharaohInfo& arm = senderArg == "1" ? rightArm : leftArm;
    if (Is(logical, RunLogicalName::RotateMatch)) {
        if (arm.isRotate) return;
        RotateArm(arm);
        // RotateArm moves the index at once, so On can run while the arm is still visibly turning.
        if (leftArm.isComplete() && rightArm.isComplete()) CommonRun(Module::EnumToString(RunLogicalName::On));
    } else if (Is(logical, RunLogicalName::On)) {
        RemoveStation(PropsStation::Off);
    } else if (Is(logical, RunLogicalName::RemoveLock)) {
        arm.isRemovelock = true;
        // Each arm has its own lock, and the prop's Locked flag goes only when both are released.
        if (leftArm.isRemovelock && rightArm.isRemovelock) RemoveStation(PropsStation::Locked);
    }
}

// A complete arm no longer turns, so further commands cannot spoil a solved side. The index wraps
// to 0 after the last position.
void PharaohStatue::RotateArm(PharaohInfo& arm) {
    if (arm.isComplete()) return;
    if (Module::Audio* source = audio.Get()) Module::AudioPlay::PlayOneShot(TurnSound, source);
    arm.isRotate = true;
    arm.index = (arm.index + 1) % Positions;
    const float x = arm.index == 0 ? -180.0F : static_cast<float>(arm.index * cellMove);
    engine::Transform* t = arm.arm.Get();
    if (!t) {
        // No tween will run to clear the flag, and leaving it set would block this arm for good.
        arm.isRotate = false;
        return;
    }
    const engine::Vector3 now = t->eulerAngles();
    engine::Tween turn = PropTweens::Rotate(t, {x, now.y, now.z}, static_cast<float>(tweenTime), gameObject()->Id());
    turn.SetEase(engine::Ease::Linear);
    // Points into the statue itself, so it may be used only after self has proved that the statue
    // still exists.
    PharaohInfo* turning = &arm;
    engine::Ref<PharaohStatue> self(this);
    turn.OnComplete([self, turning] {
        if (self.Get()) turning->isRotate = false;
    });
}

// --- AnubisStatue ---

int32_t AnubisStatue::Cacalute(int32_t value) const {
    // The number of steps in a full turn, with a zero angle kept out of the division. For 90
    // degrees it is 4: stepping -1 from 0 gives 3, and stepping +1 from 4 gives 1, because 4 is
    // the same pose as 0.
    const int32_t n = rotateAngle == 0 ? 0 : 360 / rotateAngle;
    if (value == -1 && currInedex == 0) return n - 1;
    if (currInedex == n && value == 1) return 1;
    return currInedex + value;
}

// Restores the step index and the number of unlock events still awaited, in the order writeData
// joins them.
void AnubisStatue::Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) {
    if (data && !data->empty()) {
        const std::vector<std::string> parts = PropContacts::Fields(*data);
        currInedex = Module::ExtendUtil::ToInt(parts[0]);
        receiveEventRemoveUnlock = Module::ExtendUtil::ToInt(parts.size() > 1 ? parts[1] : std::string());
    }
    PropsBase::Init(logical, propEntity, data);
}

std::optional<std::string> AnubisStatue::writeData() const {
    return std::to_string(currInedex) + "_" + std::to_string(receiveEventRemoveUnlock);
}

void AnubisStatue::OnRemoveStation(PropsStation flags) { MarkTakenOnUnlock(*this, flags); }

void AnubisStatue::OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                                 const std::vector<std::string>& args) {
    (void)logical;
    (void)flag;
    (void)senderArg;
    (void)args;
    if (engine::Transform* t = rotateObj.Get()) t->SetLocalEulerAngles({0, static_cast<float>(currInedex * rotateAngle), 0});
}

void AnubisStatue::OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                                    const std::string& senderArg, const std::vector<std::string>& args) {
    if (!ContainStation(PropsStation::Off)) return;
    // A request that arrives during a turn or while the statue is locked is dropped, not queued.
    if (Is(logical, RunLogicalName::RotateMatch) && !isRotate && !ContainStation(PropsStation::Locked)) {
        isRotate = true;
        currInedex = Cacalute(Module::ExtendUtil::ToInt(senderArg));
        if (Module::Audio* source = audio.Get()) play = Module::AudioPlay::PlayOneShot(TurnSound, source);
        engine::Ref<AnubisStatue> self(this);
        engine::Tween turn = PropTweens::LocalRotate(rotateObj.Get(), {0, static_cast<float>(currInedex * rotateAngle), 0},
                                                     rotateTime, false, gameObject()->Id());
        if (turn.IsActive()) {
            PropTweens::Ease(turn, curve);
            turn.OnComplete([self] {
                AnubisStatue* statue = self.Get();
                if (!statue) return;
                statue->isRotate = false;
                // The turning sound is kept in play so that it can be cut off as the turn ends.
                if (statue->play) statue->play->Stop();
                statue->play.reset();
            });
        } else {
            // Without an active tween no completion callback would come, and the statue would
            // refuse every later turn.
            isRotate = false;
        }
        // Compares the new index straight away, so On is sent as the last turn begins, not when it
        // ends.
        if (currInedex == targetRotateIndex) CommonRun(Module::EnumToString(RunLogicalName::On));
    }
    // Counts down the awaited unlock events; the base class sees no command until the count
    // reaches 0. With 2 awaited, the first RemoveLock leaves 1 and is held back, and the second
    // leaves 0 and is passed on.
    if (Is(logical, RunLogicalName::RemoveLock)) --receiveEventRemoveUnlock;
    if (receiveEventRemoveUnlock <= 0) PropsBase::OnRunPerformance(logical, flag, sender, senderArg, args);
}

// --- StoneGround ---

void StoneGround::OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                                const std::vector<std::string>& args) {
    (void)flag;
    (void)senderArg;
    (void)args;
    // A floor restored as collapsed is gone.
    if (Is(logical, RunLogicalName::On)) Module::AssetLoad::Destroy(gameObject());
}

void StoneGround::OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                                   const std::string& senderArg, const std::vector<std::string>& args) {
    PropsBase::OnRunPerformance(logical, flag, sender, senderArg, args);
    if (!Is(logical, RunLogicalName::On)) return;
    if (engine::Animator* a = animator.Get()) a->SetTrigger("On");
    // Switches off the whole object that carries the collider, not just the component.
    if (engine::BoxCollider* box = collider.Get()) box->gameObject()->SetActive(false);
    if (Module::Audio* source = audio.Get()) Module::AudioPlay::Play(BreakSound, source);
}

// --- BilingBiling ---

engine::AnimationCurve BilingBiling::DefaultCurve() {
    // Rises from 0 to 1 at half time and returns to 0, so repeated periods join without a jump.
    return engine::AnimationCurve{{0, 0, 1.5F, 1.5F}, {0.5F, 1, 3, -3}, {1, 0, -1.5F, -1.5F}};
}

// The argument lets the search find the owning prop even while its object is inactive.
void BilingBiling::Awake() { bilingObject = engine::Ref<PropsBase>(GetComponentInParent<PropsBase>(true)); }

void BilingBiling::OnBecameInvisible() {
    inCamera = false;
    renderTar = engine::Ref<engine::Renderer>(GetComponent<engine::Renderer>());
}

void BilingBiling::SetValue(float value) {
    engine::Renderer* renderer = renderTar.Get();
    if (!renderer) return;
    if (auto material = renderer->material()) material->SetFloat(field, value);
}

void BilingBiling::OnReset() { SetValue(0); }

void BilingBiling::Update() {
    const PropsBase* owner = bilingObject.Get();
    if (!owner || !inCamera || isStop) return;
    // Once the owner stops asking for the effect, the value is set back to 0 a single time and
    // isStop ends the work of later updates.
    if (!owner->showBiling()) {
        OnReset();
        isStop = true;
        return;
    }
    // Keeps a zero period out of the remainder and the division below.
    if (biliTime <= 0) return;
    // With a period of 2 at time 5 the remainder is 1 and the ratio 0.5, where the default curve
    // peaks, so the material gets maxValue.
    const float t = std::fmod(engine::Time::time(), biliTime);
    SetValue(minValue + curve.Evaluate(t / biliTime) * (maxValue - minValue));
}

}  // namespace Game
