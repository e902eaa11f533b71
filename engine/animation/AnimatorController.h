#pragma once
// AnimatorController: the state machine an Animator runs, read from a ".controller" file.
// The asset is shared: animators keep their own parameter values, clocks and state behaviours.
//
// File form (every key but those marked required is optional; unknown keys are refused):
//   {"parameters": [{"name": "Fire", "type": "trigger"},            // float | int | bool | trigger
//                   {"name": "ReloadCount", "type": "int", "default": 0}],
//    "layers": [{"name": "Base Layer",                               // required
//                "weight": 1,                  // start weight (layer 0 is always 1; others 0 by default)
//                "defaultState": "Idle",       // default: the first state
//                "anyState": [transition, ...],   // tested before the current state's own
//                "states": [{"name": "Idle",   // required, unique in the layer
//                            "clip": {"name": "Idle", "length": 1.0, "loop": true},  // name: the state's
//                            "speed": 1,       // multiplies the animator's speed
//                            "speedParameter": "Idle",   // a float parameter multiplying it too
//                            "events": [{"time": 0.5, "function": "Attack",          // function required
//                                        "string": "", "int": 0, "float": 0}],
//                            "behaviours": [{"type": "AnimationAudio", "fields": {...}}],
//                            "transitions": [transition, ...]},
//                           {"name": "Move",   // a 1D blend tree instead of a clip
//                            "blendTree": {"parameter": "MoveSpeed",   // a float parameter
//                                          "children": [{"threshold": 0, "clip": {...}, "events": [...]}]}}]}]}
//   transition: {"to": "Shot",                                       // required
//                "conditions": [{"parameter": "Fire", "mode": "if"}], // if, ifNot (bool, trigger),
//                                                    // greater, less (float, int; "threshold"), equals, notEqual (int)
//                "exitTime": 0.9,        // normalised time of the source; absent: no exit time
//                "duration": 0.1, "fixedDuration": true,   // seconds, or (false, default) a fraction of
//                                                          // the source state's length
//                "offset": 0}            // normalised start time of the destination
// A transition needs conditions or an exit time; an any-state transition takes no exit time.
// The clip list holds the clips in order of first appearance; states naming one clip share it
// (they must agree on its length and looping). A behaviour of an unregistered type is logged and
// left out, as unknown component types are in object trees.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/Asset.h"

namespace engine {

enum class AnimatorControllerParameterType : uint8_t { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    int32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    int32_t parameter = -1;  // index in the controller's parameters
    float threshold = 0;
};

struct AnimatorStateTransition {
    int32_t destination = -1;  // state index in the layer
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;
    bool hasFixedDuration = false;
    float duration = 0;  // seconds, or a fraction of the source state's length
    float offset = 0;    // normalised time of the destination at its start
};

// One clip of a state (a blend tree has one per child), with the events marked on it.
struct AnimatorMotion {
    int32_t clip = -1;      // index in the controller's clip list
    float threshold = 0;    // blend-tree children only
    std::vector<AnimationEvent> events;  // sorted by time
};

// A behaviour as read with the asset: every animator gets its own copy.
struct AnimatorStateBehaviour {
    std::string type;
    std::shared_ptr<const StateMachineBehaviour> prototype;
    std::function<std::unique_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)> clone;
};

struct AnimatorState {
    std::string name;
    int32_t nameHash = 0;  // StringToHash(name)
    float speed = 1;
    int32_t speedParameter = -1;  // float parameter index, or -1
    int32_t blendParameter = -1;  // float parameter index of a blend tree, or -1 for one clip
    std::vector<AnimatorMotion> motions;  // one clip, or the blend tree's children by threshold
    std::vector<AnimatorStateBehaviour> behaviours;
    std::vector<AnimatorStateTransition> transitions;
    // Of the transitions: the lowest exit time (infinity for none), and whether any waits on
    // conditions alone (the phase skips the tests until one could hold).
    float earliestExitTime = std::numeric_limits<float>::infinity();
    bool anyWithoutExitTime = false;

    bool isBlendTree() const { return blendParameter >= 0; }
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 0;
    int32_t defaultState = 0;
    std::vector<AnimatorStateTransition> anyStateTransitions;
    std::vector<AnimatorState> states;

    // The index of the state with that name, or -1.
    int32_t FindState(std::string_view stateName) const;
};

class AnimatorController final : public Asset {
public:
    explicit AnimatorController(std::string address) : Asset(std::move(address)) {}

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    // The clips, in order of first appearance in the file.
    const std::vector<AnimationClip>& animationClips() const { return clips_; }
    // The index of the parameter with that name, or -1.
    int32_t FindParameter(std::string_view name) const;

    static std::shared_ptr<AnimatorController> Read(std::string address, std::string_view bytes, std::string& error);

private:
    friend class AnimatorControllerReader;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
    std::vector<AnimationClip> clips_;
};

}  // namespace engine
