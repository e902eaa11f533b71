/*
 * Runs an agent's skills from loading to unloading. allSkill swaps the loaded set for fresh
 * clones; TryRelease starts one of them and hands it an end function that clears _currActive once
 * the release is over. OnUpdate, Pause and Continue are passed on to the active skill alone.
 * _releaseEnds lets TryRelease notice a release that was already over when Release returned.
 */
#include "framework/actor/SkillCtrl.h"

#include "framework/actor/IPassiveSkill.h"
#include "framework/actor/SkillRegistry.h"

namespace Module {

SkillCtrl::SkillCtrl(ISkillObject& owner) : AgentCtrlBase(owner), owner(&owner) {}

SkillCtrl::~SkillCtrl() = default;

void SkillCtrl::allSkill(SkillList assets) {
    // The active skill goes with the reload: it is broken while its actions can still end it.
    if (IActiveSkill* active = _currActive) {
        active->Break(BreakSkillFlag::WithAnimation | BreakSkillFlag::BreakAction);
        if (_currActive == active) _currActive = nullptr;
    }
    Unload();
    for (const auto& asset : assets) {
        if (!asset) continue;
        std::shared_ptr<Skill> clone = SkillRegistry::Clone(*asset);
        if (!clone) continue;
        // Listed before the hooks run, so they can already find the skill by name. OnLoadToOwner
        // precedes OnSkillLoad, so the owner is told of a skill that has had its chance to push
        // actions and a cool-down.
        _allSkill.push_back(clone);
        clone->OnLoadToOwner(*owner);
        owner->OnSkillLoad(*clone);
    }
    onSkillChanged.Invoke(_allSkill);
}

void SkillCtrl::Unload() {
    if (_allSkill.empty()) return;
    // Moved out first: the unload hooks may read the list.
    SkillList unloaded = _allSkill;
    for (const auto& skill : unloaded) {
        owner->OnSkillUnLoad(*skill);
        skill->OnUnload();
    }
    _allSkill.clear();
}

Skill* SkillCtrl::operator[](std::string_view key) const {
    for (const auto& skill : _allSkill)
        if (skill->name() == key) return skill.get();
    return nullptr;
}

bool SkillCtrl::CanReleaseSkill(ISkill* skill) const {
    return skill && owner->isAlive() && owner->canReleaseSkill() && !_currActive && skill->isReadyRelease();
}

bool SkillCtrl::TryRelease(IActiveSkill* skill, std::function<void(bool)> callback) {
    if (!owner->isAlive() || !CanReleaseSkill(skill)) return false;
    // If the count is 4 here and the chain ends at once, the end function makes it 5. The call
    // then returns true without setting _currActive, which would otherwise keep pointing at a
    // finished skill and block every later release.
    const uint64_t ends = _releaseEnds;
    // Without a callback the end fits in the function object itself (no allocation).
    std::function<void(bool)> end;
    if (callback) {
        end = [this, skill, callback = std::move(callback)](bool complete) {
            ++_releaseEnds;
            callback(complete);
            if (_currActive == skill) _currActive = nullptr;
        };
    } else {
        end = [this, skill](bool) {
            ++_releaseEnds;
            if (_currActive == skill) _currActive = nullptr;
        };
    }
    skill->Release(std::move(end));
    // A chain that ended inside Release leaves nothing to record; one that never began is refused.
    if (_releaseEnds != ends) return true;
    if (skill->station() != SkillStation::OnRelease) return false;
    _currActive = skill;
    return true;
}

IActiveSkill* SkillCtrl::TryRelease(std::function<void(bool)> callback) {
    IActiveSkill* skill = readyRelease();
    if (!skill || _currActive) return nullptr;
    return TryRelease(skill, std::move(callback)) ? skill : nullptr;
}

bool SkillCtrl::BreakSkill(BreakSkillFlag flag) {
    if (!_currActive || !owner->isAlive()) return false;
    IActiveSkill* active = _currActive;
    // The end function may have cleared _currActive during Break, so it is compared again and a
    // skill started meanwhile is left alone. A refused break leaves the skill active, yet the
    // result is still true: it means a break was tried.
    if (active->Break(flag) && _currActive == active) _currActive = nullptr;
    return true;
}

void SkillCtrl::ClearCD() {
    const SkillList skills = _allSkill;
    // CdEnd ignores a skill outside CD, so the station needs no check here. The copied list stays
    // valid if a hook loads another set.
    for (const auto& skill : skills)
        if (skill->cd()) skill->CdEnd();
}

void SkillCtrl::UpdateCheck() {
    if (IActiveSkill* skill = readyRelease()) skill->UpdateCheck();
}

bool SkillCtrl::TriggerPassive() {
    if (!owner->isAlive()) return false;
    for (const auto& skill : _allSkill) {
        // CanReleaseSkill refuses while any skill is active, so a busy controller answers false
        // here.
        if (!dynamic_cast<IPassiveSkill*>(skill.get()) || !CanReleaseSkill(skill.get())) continue;
        Module::LogFormat(*owner, "{0} 触发被动技能 {1}", owner->logName(), skill->name());
        return true;
    }
    return false;
}

void SkillCtrl::OnBorn() {
    if (!owner->isAlive() || _allSkill.empty()) return;
    const SkillList skills = _allSkill;
    for (const auto& skill : skills) skill->isActive(true);
}

void SkillCtrl::OnUpdate() {
    // The owner's agent part directly: no step through the skill-owner interface's virtual base.
    if (agent().isAlive() && _currActive) _currActive->OnUpdate();
}

void SkillCtrl::Pause() {
    // Read before SetPause, so a second Pause in a row does not reach the skill again.
    const bool wasPaused = isPause();
    SetPause(true);
    if (owner->isAlive() && _currActive && !wasPaused) _currActive->Pause();
}

void SkillCtrl::Continue() {
    SetPause(false);
    // Passed on even if the controller was not paused, so a skill must accept a Continue without a
    // matching Pause.
    if (owner->isAlive() && _currActive) _currActive->Continue();
}

// An empty list breaks the active skill, unloads the rest and still raises onSkillChanged.
void SkillCtrl::OnDestroy() { allSkill(SkillList()); }

void SkillCtrl::OnTransform(int32_t index) { allSkill(owner->GetSkills(index)); }

void SkillCtrl::OnGUI() {}

std::string SkillCtrl::GUIText() const {
    if (_currActive) return logName() + "正在释放: " + _currActive->name();
    // Asks the owner to choose again, so each call for this text runs its selection.
    IActiveSkill* ready = readyRelease();
    return logName() + "准备释放: " + (ready ? ready->name() : std::string());
}

}  // namespace Module
