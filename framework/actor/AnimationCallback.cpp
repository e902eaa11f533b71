/*
 * Routes clip events to the agent: Awake looks the agent up once, and OnAnimationEvent filters by
 * function name before OnAnimationCallback hands the parameters on.
 */
#include "framework/actor/AnimationCallback.h"

#include "engine/core/SceneObject.h"

namespace Module {

void AnimationCallback::Awake() { m_agent = GetComponentInParent<IAnimatorObject>(true); }

void AnimationCallback::OnAnimationCallback(const engine::AnimationEvent& animationEvent) {
    IAnimatorObject* target = agent();
    if (target && target->canReceiveEvent())
        target->OnAnimationCallback(animationEvent.stringParameter, animationEvent.intParameter, animationEvent.floatParameter);
}

bool AnimationCallback::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != kFunction) return false;
    OnAnimationCallback(event);
    // True means that the name matched, even when no agent received the event.
    return true;
}

}  // namespace Module
