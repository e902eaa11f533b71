/*
 * Runs the props that wait for a bag item or a press. Interacting with a locked basin or lever
 * opens the bag with the prop as argument, and MatchSuccess later removes the lock and marks the
 * spawner as taken. State changes travel as logical names: OnInitLogical puts the visuals into a
 * state directly, while OnRunPerformance plays the change with sound or tweens. The station flags
 * then decide whether the prop can be used again.
 */
#include "game/level/OpenBagMatch.h"

#include "engine/tween/Tweens.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/EnumNames.h"
#include "framework/ui/UIController.h"
#include "game/level/PropTweens.h"
#include "game/level/PropsCreator.h"
#include "game/level/RunLogicalName.h"

namespace Game {
namespace {

bool Is(const std::string& logical, RunLogicalName name) { return logical == Module::EnumToString(name); }

void OpenBagFor(PropsBase* prop) {
    Module::UIController::Instance().Open("BagUI", Module::UITweenType::None, {prop});
}

void MarkTaken(PropsCreator* creator) {
    // A prop without a spawner has nothing to mark.
    if (creator) creator->isGetFlag = true;
}

}  // namespace

// --- OpenBagMatch ---

bool OpenBagMatch::OnInteractive() {
    // Returning false refuses the interaction while the bag is open; once the lock is gone the
    // interaction is accepted without opening it.
    if (!ContainStation(PropsStation::Locked)) return true;
    OpenBagFor(this);
    return false;
}

// --- BloodPool ---

bool BloodPool::canInteractive() const { return ContainStation(PropsStation::Locked) && PropsBase::canInteractive(); }

bool BloodPool::isProgressShow() const { return PropsBase::isProgressShow() && canInteractive(); }

bool BloodPool::mapIsGet() const { return !ContainStation(PropsStation::Locked); }

void BloodPool::MatchSuccess() {
    // The lock goes first, then On fills the basin; a lever's MatchSuccess stops after the unlock,
    // because turning it takes a separate interaction.
    CommonRun(Module::EnumToString(RunLogicalName::RemoveLock));
    CommonRun(Module::EnumToString(RunLogicalName::On));
    MarkTaken(creator);
}

void BloodPool::ShowFull(bool on) {
    if (engine::SceneObject* f = full.Get()) f->SetActive(on);
    if (engine::SceneObject* e = empty.Get()) e->SetActive(!on);
}

void BloodPool::OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                              const std::vector<std::string>& args) {
    // Shows the state without the sound that OnRunPerformance plays. Logicals other than On and
    // Off leave both models as they are.
    if (Is(logical, RunLogicalName::On)) ShowFull(true);
    else if (Is(logical, RunLogicalName::Off)) ShowFull(false);
    PropsBase::OnInitLogical(logical, flag, senderArg, args);
}

void BloodPool::OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                                 const std::string& senderArg, const std::vector<std::string>& args) {
    if (Is(logical, RunLogicalName::On)) {
        ShowFull(true);
        Module::AudioPlay::Play(DoneSound, transform(), transform()->position());
    } else if (Is(logical, RunLogicalName::Off)) {
        ShowFull(false);
    }
    PropsBase::OnRunPerformance(logical, flag, sender, senderArg, args);
}

// --- PullRodBase ---

bool PullRodBase::canInteractive() const { return !isTween && PropsBase::canInteractive(); }

bool PullRodBase::showBiling() const { return isInit && ContainStation(PropsStation::Locked); }

bool PullRodBase::isProgressShow() const { return PropsBase::isProgressShow() && ContainStation(PropsStation::Locked); }

std::string PullRodBase::tips() const { return ContainStation(PropsStation::Locked) ? PropsBase::tips() : std::string(); }

bool PullRodBase::OnInteractive() {
    if (ContainStation(PropsStation::Locked)) {
        OpenBagFor(this);
        return false;
    }
    // The flag picks the opposite state: a rod holding Off is sent On, and one without it, even if
    // it holds neither flag, is sent Off.
    CommonRun(Module::EnumToString(ContainStation(PropsStation::Off) ? RunLogicalName::On : RunLogicalName::Off));
    return true;
}

void PullRodBase::MatchSuccess() {
    CommonRun(Module::EnumToString(RunLogicalName::RemoveLock));
    MarkTaken(creator);
}

void PullRodBase::OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                                const std::vector<std::string>& args) {
    // Any logical except Lock shows the handle, so a rod initialised straight to On or Off has it
    // in place.
    if (engine::SceneObject* handle = gan.Get()) handle->SetActive(!Is(logical, RunLogicalName::Lock));
    PropsBase::OnInitLogical(logical, flag, senderArg, args);
}

void PullRodBase::OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                                   const std::string& senderArg, const std::vector<std::string>& args) {
    PropsBase::OnRunPerformance(logical, flag, sender, senderArg, args);
    if (engine::SceneObject* handle = gan.Get()) handle->SetActive(!Is(logical, RunLogicalName::Lock));
    // Lock, RemoveLock and the rest only change the handle's visibility; the pivot turns for On
    // and Off alone.
    if (!Is(logical, RunLogicalName::On) && !Is(logical, RunLogicalName::Off)) return;
    engine::Transform* pivot = rotateGan.Get();
    if (!pivot) return;
    // Blocks canInteractive until the turn completes. It is set only after the pivot check, since
    // without a pivot no tween would run to clear it again.
    isTween = true;
    // The callback holds a Ref instead of this, so a rod destroyed during the turn is found
    // missing rather than written to.
    engine::Ref<PullRodBase> self(this);
    // A target beyond 360 degrees takes the long way, so the angles are followed as written.
    engine::Tween turn = PropTweens::LocalRotate(pivot, rotateTarget, tweenTime, true, gameObject()->Id());
    PropTweens::Ease(turn, tweenCurve).OnComplete([self] {
            if (PullRodBase* rod = self.Get()) rod->isTween = false;
        });
}

// --- SunMoonStarCat ---

void SunMoonStarCat::Awake() {
    // Taken before any press moves the symbol; On and None put it back at exactly this world
    // position.
    if (engine::Transform* g = graphic.Get()) orgionPostion = g->position();
}

// A pressed plate carries Off and refuses further presses until On or None removes the flag.
bool SunMoonStarCat::canInteractive() const { return !ContainStation(PropsStation::Off) && PropsBase::canInteractive(); }

bool SunMoonStarCat::isProgressShow() const { return PropsBase::isProgressShow() && !ContainStation(PropsStation::Off); }

bool SunMoonStarCat::OnInteractive() {
    CommonRun(Module::EnumToString(RunLogicalName::Off));
    return true;
}

void SunMoonStarCat::OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                                   const std::vector<std::string>& args) {
    if (engine::Transform* g = graphic.Get()) {
        if (Is(logical, RunLogicalName::Off)) {
            // Lowers the symbol at once, relative to where it stands: a local y of 0.30 becomes
            // 0.25 with a PressDepth of 0.05. No tween is started here.
            engine::Vector3 p = g->localPosition();
            p.y -= PressDepth;
            g->SetLocalPosition(p);
        } else if (Is(logical, RunLogicalName::On) || Is(logical, RunLogicalName::None)) {
            g->SetPosition(orgionPostion);
        }
    }
    PropsBase::OnInitLogical(logical, flag, senderArg, args);
}

void SunMoonStarCat::OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                                      const std::string& senderArg, const std::vector<std::string>& args) {
    PropsBase::OnRunPerformance(logical, flag, sender, senderArg, args);
    engine::Transform* g = graphic.Get();
    if (Is(logical, RunLogicalName::Off)) {
        // The flag is set before the movement starts, so a second press is refused even while the
        // symbol is still sinking.
        AddStation(PropsStation::Off);
        if (g) PropTweens::LocalMoveY(g, -PressDepth, tweenTime, gameObject()->Id());
    } else if (Is(logical, RunLogicalName::On) || Is(logical, RunLogicalName::None)) {
        RemoveStation(PropsStation::Off);
        if (g) {
            // The press tween was started under this object's id. It must be stopped before the
            // position is restored, or a press still in progress would pull the symbol down again.
            engine::Tweens::KillById(gameObject()->Id());
            g->SetPosition(orgionPostion);
        }
    }
}

}  // namespace Game
