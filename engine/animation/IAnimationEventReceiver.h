#pragma once
// What a component implements to receive the events of its object's animator: each event goes to
// every live component of the animator's object that implements it, in component order.
#include "engine/animation/AnimationClip.h"

namespace engine {

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    // Runs the handler named event.functionName; false when this receiver has none of that name.
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
