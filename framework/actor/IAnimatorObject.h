#pragma once
// The owner of an animation controller: its engine animator, the fade and cross-fade lengths it
// wants, the states to return to, and the notices of broken plays and clip events.
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/actor/AnimationFlag.h"
#include "framework/actor/IAgentObject.h"
#include "framework/actor/ISwitchEventObject.h"

namespace engine {
class Animator;
}

namespace Module {

class IAnimatorObject : public virtual IAgentObject, public virtual ISwitchEventObject {
public:
    // The engine animator (null when the owner has none).
    virtual engine::Animator* animator() const = 0;
    // Whether clip events are passed on now.
    virtual bool canReceiveEvent() const = 0;
    // The animator's speed when not paused.
    virtual float animatorSpeed() const = 0;
    // Cross-fade length for starting `name`, a fraction of the target state's length.
    virtual float GetTranslateTime(std::string_view name) = 0;
    // Seconds to fade a layer's weight in (Enter) or out (Exit) for `name`.
    virtual float GetLayerFadeTime(AnimationTranslate type, std::string_view name) = 0;
    // Cross-fade length (fraction of the state's length) when a play of `name` on `layer` breaks.
    virtual float getBreakTranslation(int32_t layer, std::string_view name) = 0;
    // The state a broken play on `layer` returns to; empty for none.
    virtual std::string GetLayerDefaultAnimation(int32_t layer) = 0;
    // A play of `name` on `layer` was broken.
    virtual void OnBreakAnamition(int32_t layer, std::string_view name, bool sendEvent) = 0;
    // A clip's animation event "OnAnimationCallback" (text, int and float parameters).
    virtual void OnAnimationCallback(std::string_view animation, int32_t index, float percent) = 0;
};

}  // namespace Module
