#pragma once
// StateMachineBehaviour: a hook placed on an animator state in the controller asset. Each animator
// gets its own instances (copies of the ones read with the asset, fields included), so a
// behaviour may keep per-animator state such as the sound it started.
//
// - OnStateEnter: when its state starts playing (a cross-fade towards it begins, a Play, or the
//   layer's default state at the animator's first update).
// - OnStateExit: when its state stops playing (the cross-fade away from it ends, a Play or a
//   cross-fade replaces it, the controller is swapped).
// Both run inside the animator's phase (or the swap), each guarded: a failure is logged and the
// frame goes on.
#include <cstdint>

namespace engine {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // The state started on `layerIndex`; stateInfo describes it at its start.
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int32_t layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    // The state stopped playing on `layerIndex`; stateInfo describes it as it ended.
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int32_t layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
};

}  // namespace engine
