#pragma once
// One clip of an agent's animator as the animation controller lists it, shared by every play of
// that clip: its duration at the current speed, its optional speed parameter (a float parameter
// of the animator named after the clip) and the layer it is bound to once first played.
//
// Speed and duration follow each other: setting the speed (only with a speed parameter) sets the
// duration to clip length / speed; setting the duration sets the speed to clip length / duration,
// so without a speed parameter only the recorded duration changes. A speed or duration within
// 1e-4 of 0 changes nothing.
#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"

namespace Module {

class AnimationInfo {
public:
    // Layer -1; duration and clip length `length`; speed 1.
    AnimationInfo(engine::Animator* animator, std::string fullName, float length, bool isLoop);

    // Seconds of a play at the current speed.
    float durationTime() const { return _duationTime; }
    void durationTime(float value);
    // The speed the parameter multiplies the state by (1 without a parameter).
    float animationSpeed() const { return _animationSpeed; }
    void animationSpeed(float value);
    // Paused: the speed parameter reads 0; resumed: the speed again.
    bool isPause() const { return _isPause; }
    void isPause(bool value);

    // Binds the clip to `layer` and cross-fades the animator there to it over `translateTime`
    // (a fraction of the state's length), starting at normalised time `offset`.
    void Play(int32_t layer, float translateTime, float offset);
    // The record is unbound or bound to `layer`.
    bool isSameLayer(int32_t layer) const { return this->layer == layer || this->layer == -1; }
    // Whether the animator has the clip's speed parameter.
    bool haveParamater() const { return _haveParamater; }
    float clipLength() const { return _clipLength; }
    engine::Animator* animator() const { return _animator.Get(); }
    // The clip's name.
    const std::string& ToString() const { return fullName; }

    const std::string fullName;
    int32_t layer = -1;  // -1 until first played
    const std::string name;
    const bool isLoop;

private:
    void WriteSpeedParameter(float value) const;

    bool _haveParamater = false;
    engine::Ref<engine::Animator> _animator;
    std::string _speedParamater;
    float _duationTime = 0;
    float _clipLength = 0;
    float _animationSpeed = 1;
    bool _isPause = false;
};

}  // namespace Module
