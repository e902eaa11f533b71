#pragma once
// A clip as the animator knows it (length and looping; there is no pose headless) and the events
// marked on it.
#include <cstdint>
#include <string>

namespace engine {

// One clip of a controller, or a clip played over the state machine (Animator::PlayClip).
struct AnimationClip {
    std::string name;
    float length = 0;   // seconds
    bool loop = false;  // the clip repeats by itself
};

// A call marked at a time of a clip: delivered by function name to the animator's object.
struct AnimationEvent {
    float time = 0;  // seconds from the clip's start
    std::string functionName;
    std::string stringParameter;
    int32_t intParameter = 0;
    float floatParameter = 0;
};

}  // namespace engine
