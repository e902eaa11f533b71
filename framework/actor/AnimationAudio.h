#pragma once
// AnimationAudio: a state behaviour of the animator assets that plays a sound of the agent while
// its state runs. At the state's entry it finds the IAgentAudioObject on the animator's object or
// above it and plays through that owner's AudioCtrl (PlayAudio, or PlayAudioOneShot), looping and
// 3D as set, marked with the owner's scene object; at the state's exit it stops that sound. An
// owner without an AudioCtrl is a configuration error: logged, nothing plays.
#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "framework/audio/AudioPlay.h"

namespace Module {

class AnimationAudio : public engine::StateMachineBehaviour {
public:
    // The key of the owner's source.
    std::string audioPart;
    // The clip name.
    std::string audioKey;
    bool isOneShot = false;
    bool isLoop = false;
    bool is3D = false;
    // The sound started at the state's entry (null when none came back).
    AudioPlayPtr play;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int32_t layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int32_t layerIndex) override;
};

}  // namespace Module
