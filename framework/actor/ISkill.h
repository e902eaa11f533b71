#pragma once
// A skill as its controller and its owner see it: a chain of actions released as one, then a
// cool-down.
#include <functional>
#include <memory>
#include <string>

#include "framework/actor/ILogObject.h"
#include "framework/actor/ISkillAction.h"
#include "framework/actor/ITextObject.h"
#include "framework/actor/IconObject.h"
#include "framework/actor/SkillStation.h"
#include "framework/core/Delegate.h"

namespace Module {

class ISkill : public virtual ILogObject, public virtual IconObject, public virtual ITextObject {
public:
    // The cool-down action (null: none).
    virtual ISkillAction* cd() const = 0;
    // Sets the cool-down action (never null).
    virtual void cd(std::unique_ptr<ISkillAction> action) = 0;
    // Active and Ready.
    virtual bool isReadyRelease() const = 0;
    virtual SkillStation station() const = 0;
    // The skill's registered class name.
    virtual std::string name() const = 0;
    virtual bool isActive() const = 0;
    // Setting false breaks a running release first.
    virtual void isActive(bool value) = 0;
    // Raised with (isActive, station) when either changes.
    Delegate<bool, SkillStation> onStationChanged;
    // A hook the owner's controller calls for the ready skill.
    virtual void UpdateCheck() = 0;
    // Releases the chain; callback(complete) when the release ends.
    virtual void Release(std::function<void(bool)> callback) = 0;
    virtual void Pause() = 0;
    virtual void Continue() = 0;
    // Cuts a running release short; false when nothing runs.
    virtual bool Break(BreakSkillFlag flag) = 0;
    // The skill leaves its owner.
    virtual void OnUnload() = 0;
    // One frame of the running action.
    virtual void OnUpdate() = 0;
};

}  // namespace Module
