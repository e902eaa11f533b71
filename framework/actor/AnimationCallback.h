#pragma once
// The component on an agent's animated model that takes the clips' "OnAnimationCallback" events
// and passes them (text, int and float parameters) to the agent found on its object or its
// parents when it wakes, while the agent's canReceiveEvent holds.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/actor/IAnimatorObject.h"

namespace Module {

// A named animation callback an owner may keep: the event's text and index, and what it calls.
struct AnimationCallbackInfo {
    std::string name;
    int32_t index = 0;
    std::function<void(float)> callback;
};

class AnimationCallback : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    // The event function the clips call.
    static constexpr const char* kFunction = "OnAnimationCallback";

    // The agent the events go to (none when the model has no agent above it).
    IAnimatorObject* agent() const { return m_agent.Get(); }
    // Passes the event on while the agent receives events.
    void OnAnimationCallback(const engine::AnimationEvent& animationEvent);
    // IAnimationEventReceiver: takes "OnAnimationCallback" only.
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    void Awake() override;

private:
    engine::Ref<IAnimatorObject> m_agent;
};

}  // namespace Module
