#pragma once
// A state behaviour that marks a blend-tree state for the animation controller; it keeps the play
// started on it and does nothing of its own.
#include <memory>

#include "engine/animation/StateMachineBehaviour.h"

namespace Module {

class AnimationPlay;

class AnimationBlendTree : public engine::StateMachineBehaviour {
public:
    // The play on this state, set by whoever plays it (run-time only, not stored).
    std::shared_ptr<AnimationPlay> play;
};

}  // namespace Module
