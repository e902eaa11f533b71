#pragma once
// One step of a skill (a timed wait, an animation, a condition, a cut-scene track). The skill
// subscribes to onEnd and onUpdate; an action never calls its skill directly.
#include <functional>

#include "framework/core/Delegate.h"

namespace Module {

class ISkillAction {
public:
    ISkillAction() = default;
    ISkillAction(const ISkillAction&) = delete;
    ISkillAction& operator=(const ISkillAction&) = delete;
    virtual ~ISkillAction() = default;

    // The step finished normally.
    Delegate<ISkillAction*> onEnd;
    // The step's progress, whenever it is updated.
    Delegate<ISkillAction*, float> onUpdate;

    // Begins the step.
    virtual void Start() = 0;
    // Finishes the step normally (raises onEnd).
    virtual void End() = 0;
    // Cuts the step short.
    virtual void Break() = 0;
    virtual void Pause() = 0;
    virtual void Continue() = 0;
    // Lets go of everything the step holds; it is not started again.
    virtual void Dispose() = 0;
    // One frame of the running step.
    virtual void OnUpdate() = 0;
    // Calls `callback` with `percent` once, in the first update whose progress reaches it.
    virtual void SetTimeCallback(float percent, std::function<void(float)> callback) = 0;
};

}  // namespace Module
