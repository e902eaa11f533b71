#pragma once
// The animator's per-layer run-time records (internal to Animator's sources).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"

namespace engine {

// One playing state of a layer.
struct Animator::Clock {
    int32_t state = -1;
    const AnimatorState* def = nullptr;  // the state in the controller
    const AnimationClip* clip = nullptr; // its clip (a blend tree: its first child's)
    double invLength = 0;                // 1 / the clip's length (one-clip states; 0 for none)
    float speed = 1;                     // the state's speed, times *speedValue (its parameter or 1)
    const float* speedValue = nullptr;
    double testFrom = 0;                 // normalised time before which no transition can hold
    int64_t pass = 0;                    // one-clip states: the pass of a looping clip, the next
    size_t cursor = 0;                   // event of the list not yet fired and where it lies
    double nextEventAt = 0;              // (seconds of the clock; infinity: none left)
    double normalizedTime = 0;
    bool entered = false;  // OnStateEnter ran
    bool updated = false;  // advanced at least once: its start time no longer fires
    // The latest phase's movement (exit times are tested on it).
    double from = 0;
    double to = 0;
    bool fromIncluded = false;
};

// A Play or cross-fade asked since the last phase.
struct Animator::Pending {
    bool set = false;
    bool instant = false;  // Play: no cross-fade
    int32_t state = -1;
    double duration = 0;
    bool fixed = false;
    double offset = 0;  // normalised
};

struct Animator::Layer {
    const AnimatorControllerLayer* def = nullptr;  // the layer in the controller
    float weight = 0;
    Clock current;
    Clock next;  // the destination, while in transition
    bool inTransition = false;
    double duration = 0;              // seconds, or normalised time of the measured state
    double elapsed = 0;
    bool fixed = false;
    bool measureDestination = false;  // a cross-fade call: its length is the destination's
    Pending pending;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // by state index
};

}  // namespace engine
