/*
 * Keeps a clip's recorded speed and duration in step and mirrors the speed into the animator's
 * parameter. Every write goes through WriteSpeedParameter, which does nothing without the
 * parameter or once the animator is gone.
 */
#include "framework/actor/AnimationInfo.h"

#include <cmath>
#include <utility>

namespace Module {

namespace {

constexpr float kNearZero = 1e-4f;

// A parameter with the clip's name but another type does not count, so SetFloat is never called
// for it.
bool HasFloatParameter(const engine::Animator* animator, const std::string& name) {
    if (!animator || !animator->controller()) return false;
    const int32_t index = animator->controller()->FindParameter(name);
    return index >= 0 && animator->controller()->parameters()[static_cast<size_t>(index)].type ==
                             engine::AnimatorControllerParameterType::Float;
}

}  // namespace

AnimationInfo::AnimationInfo(engine::Animator* animator, std::string fullName, float length, bool isLoop)
    : fullName(std::move(fullName)), name(this->fullName), isLoop(isLoop), _animator(animator),
      _speedParamater(this->fullName), _duationTime(length), _clipLength(length) {
    // Must come before animationSpeed, which returns at once while this flag is false.
    _haveParamater = HasFloatParameter(animator, _speedParamater);
    animationSpeed(1);
}

void AnimationInfo::durationTime(float value) {
    if (std::fabs(value) <= kNearZero) return;
    // Stored before the speed is set, because animationSpeed returns early without the parameter.
    // With it, a 2 s clip and value 4 give speed 0.5, and the duration is computed again as 2 /
    // 0.5 = 4.
    _duationTime = value;
    animationSpeed(_clipLength / value);
}

void AnimationInfo::animationSpeed(float value) {
    if (!_haveParamater || std::fabs(value) <= kNearZero) return;
    _animationSpeed = value;
    _duationTime = _clipLength / value;
    // A speed set during a pause is only recorded; isPause(false) writes it later.
    WriteSpeedParameter(_isPause ? 0.0f : value);
}

void AnimationInfo::isPause(bool value) {
    _isPause = value;
    WriteSpeedParameter(value ? 0.0f : _animationSpeed);
}

void AnimationInfo::Play(int32_t layer, float translateTime, float offset) {
    this->layer = layer;
    if (engine::Animator* a = _animator.Get()) a->CrossFade(fullName, translateTime, layer, offset);
}

void AnimationInfo::WriteSpeedParameter(float value) const {
    // Without the parameter the real speed stays as it is.
    if (!_haveParamater) return;
    if (engine::Animator* a = _animator.Get()) a->SetFloat(_speedParamater, value);
}

}  // namespace Module
