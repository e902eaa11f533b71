#pragma once
// The animator's per-layer run-time records (internal to Animator's sources).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"

namespace engine {

// One playing state of a layer. The fields the phase reads every frame come first, so that with
// the layer's two flags they fill one cache line.
struct Animator::Clock {
    bool entered = false;       // OnStateEnter ran
    bool updated = false;       // advanced at least once: its start time no longer fires
    bool fromIncluded = false;  // the latest movement was its first (its start time counted)
    bool blend = false;         // a blend tree
    float speed = 1;            // the state's speed, times *speedValue (its parameter or 1)
    const float* speedValue = nullptr;
    double invLength = 0;       // 1 / the clip's length (one-clip states; 0 for none)
    double normalizedTime = 0;
    double from = 0;            // where the latest phase's movement began (exit times test it)
    double fireAt = 0;          // the normalised time from which the next event is due
    double testFrom = 0;        // normalised time before which no transition can hold

    int32_t state = -1;
    const AnimatorState* def = nullptr;   // the state in the controller
    const AnimationClip* clip = nullptr;  // its clip (a blend tree: its first child's)
    int64_t pass = 0;                     // one-clip states: the pass of a looping clip, the next
    size_t cursor = 0;                    // event of the list not yet fired and where it lies
    double nextEventAt = 0;               // (seconds of the clock; infinity: none left)
};

// A Play or cross-fade asked since the last phase.
struct Animator::Pending {
    bool instant = false;  // Play: no cross-fade
    int32_t state = -1;
    double duration = 0;
    bool fixed = false;
    double offset = 0;  // normalised
};

struct alignas(64) Animator::Layer {
    bool inTransition = false;
    bool asked = false;  // `pending` holds a call
    Clock current;
    Pending pending;
    const AnimatorControllerLayer* def = nullptr;  // the layer in the controller
    float weight = 0;
    Clock next;  // the destination, while in transition
    double duration = 0;              // seconds, or normalised time of the measured state
    double elapsed = 0;
    bool fixed = false;
    bool measureDestination = false;  // a cross-fade call: its length is the destination's
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;  // by state index
};

}  // namespace engine
