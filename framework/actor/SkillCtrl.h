#pragma once
// The skill controller of an agent: loads clones of the owner's skill assets for its current
// form or level, lets at most one skill be active at a time, asks the owner which skill goes
// next, and breaks the active skill on demand. Diagnostics go to the owner's log.
//
// A skill is active from a successful TryRelease until its release ends (its callback runs
// first, while the controller is still busy) or a break succeeds. A skill whose Release does not
// begin (an empty chain) is refused. Loading another skill set breaks the active skill with both
// flags first: its clone goes with the reload.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/actor/AgentCtrlBase.h"
#include "framework/actor/IActiveSkill.h"
#include "framework/actor/ISkillObject.h"
#include "framework/actor/Skill.h"
#include "framework/core/Delegate.h"

namespace Module {

// Cache-line aligned: an update reads two whole lines of it.
class alignas(64) SkillCtrl : public AgentCtrlBase {
public:
    using SkillList = std::vector<std::shared_ptr<Skill>>;

    // The owner must outlive the controller.
    explicit SkillCtrl(ISkillObject& owner);
    ~SkillCtrl() override;

    // The loaded clones.
    const SkillList& allSkill() const { return _allSkill; }
    // Unloads the loaded skills, then loads clones of `assets` (empty: none); raises onSkillChanged.
    void allSkill(SkillList assets);
    // The first loaded skill named key, or null.
    Skill* operator[](std::string_view key) const;

    // The active skill, or null.
    IActiveSkill* currActive() const { return _currActive; }
    bool isBusy() const { return _currActive != nullptr; }
    // The owner's choice of the next skill, asked anew.
    IActiveSkill* readyRelease() const { return owner->RefreshReadySkill(); }

    // The skill is given, the owner alive and willing, no skill active and the skill ready.
    bool CanReleaseSkill(ISkill* skill) const;
    bool CanReleaseSkill() const { return CanReleaseSkill(readyRelease()); }
    // Releases the skill and makes it the active one; callback(complete) at its end.
    bool TryRelease(IActiveSkill* skill, std::function<void(bool)> callback);
    // Releases the ready skill; the skill, or null when none was released.
    IActiveSkill* TryRelease(std::function<void(bool)> callback);
    // Breaks the active skill; false when none is active or the owner is not alive.
    bool BreakSkill(BreakSkillFlag flag);
    // Every loaded skill in its cool-down is ready again (the cool-down actions run on).
    void ClearCD();
    // UpdateCheck of the ready skill.
    void UpdateCheck();
    // Whether a loaded passive skill could be released now (it releases nothing).
    bool TriggerPassive();

    // Life cycle.
    void OnBorn() override;
    void OnUpdate() override;
    void Pause() override;
    void Continue() override;
    void OnDestroy() override;
    void OnTransform(int32_t index) override;
    void OnGUI() override;
    // The developer overlay's line: the active skill, else the ready one.
    std::string GUIText() const;

    // Raised with the controller's list after every load.
    Delegate<SkillList> onSkillChanged;
    ISkillObject* const owner;

private:
    void Unload();

    IActiveSkill* _currActive = nullptr;
    SkillList _allSkill;
    // Counts ended releases, so TryRelease sees a release that ended inside Release.
    uint64_t _releaseEnds = 0;
};

}  // namespace Module
