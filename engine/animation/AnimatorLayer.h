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
