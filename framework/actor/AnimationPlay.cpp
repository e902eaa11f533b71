/*
 * Follows one run of a clip by its own clock and turns it into stations. The layer calls OnUpdate,
 * which adds the controller's delta time, replays or completes the clip, then runs the pause,
 * continue, complete and frame triggers. Station changes go to subscribers through SetStation,
 * except for a silent break. Speed, duration and the pause state live in the shared AnimationInfo,
 * so changing them here affects other plays of the same clip.
 */
#include "framework/actor/AnimationPlay.h"

#include <cmath>
#include <utility>

#include "engine/animation/Animator.h"
#include "framework/actor/AnimatorCtrl.h"

namespace Module {

namespace {

constexpr float kNoDuration = 0.001f;
// The share of the duration after which a play may count as finished early, once the animator has
// left its state.
constexpr float kCompleteShare = 0.6f;

}  // namespace

// The hash is later compared with the animator's short state name, so a clip has to carry the same
// name as its state.
AnimationPlay::AnimationPlay(AnimatorCtrl& ctrl, std::shared_ptr<AnimationInfo> playInfo)
    : _shotNameHash(engine::Animator::StringToHash(playInfo->fullName)), _ctrl(&ctrl), _playInfo(std::move(playInfo)) {}

AnimationPlay& AnimationPlay::SetLoop(int32_t loop) {
    _loop = loop;
    return *this;
}

AnimationPlay& AnimationPlay::SetDuationTime(float time) {
    _playInfo->durationTime(time);
    return *this;
}

AnimationPlay& AnimationPlay::SetDuationSpeed(float speed) {
    _playInfo->animationSpeed(speed);
    return *this;
}

AnimationPlay& AnimationPlay::SetPause(std::function<bool()> listener) {
    _pause.emplace(true, std::move(listener), [this] { Pause(); });
    return *this;
}

AnimationPlay& AnimationPlay::SetContinue(std::function<bool()> listener) {
    // A second call replaces the earlier trigger. OnUpdate runs these triggers while paused too,
    // otherwise a paused play could not resume this way.
    _continue.emplace(true, std::move(listener), [this] { Continue(); });
    return *this;
}

AnimationPlay& AnimationPlay::SetComplete(std::function<bool()> listener) {
    _complete.emplace(true, std::move(listener), [this] { Complete(); });
    return *this;
}

AnimationPlay& AnimationPlay::SetFrameCallback(float time, std::function<void()> callback) {
    // The time is in seconds of play, not a percent. The clock returns to 0 on a replay or
    // completion before the callbacks run, so the time must be reached in an earlier update.
    _frameCallback.emplace_back(time, [this, time] { return _playTime >= time; }, std::move(callback));
    return *this;
}

void AnimationPlay::Pause() {
    if (_station != AnimationPlayStation::Playing) return;
    _playInfo->isPause(true);
    SetStation(AnimationPlayStation::Pause);
}

void AnimationPlay::Continue() {
    if (_station != AnimationPlayStation::Pause) return;
    _playInfo->isPause(false);
    SetStation(AnimationPlayStation::Playing);
}

void AnimationPlay::Complete() {
    if (_station == AnimationPlayStation::Complete) return;
    // Reset before the report, so subscribers read percent 0 on completion; Break resets
    // afterwards, and its subscribers still see how far the play got.
    _playTime = 0;
    SetStation(AnimationPlayStation::Complete);
}

bool AnimationPlay::Break(bool sendEvent) {
    if (_station != AnimationPlayStation::Playing) return false;
    if (sendEvent) {
        SetStation(AnimationPlayStation::Break);
    } else {
        // Nobody is told, so the layer's handler does not run and the caller has to let go of the
        // play itself.
        _station = AnimationPlayStation::Break;
    }
    _playTime = 0;
    return true;
}

void AnimationPlay::SetStation(AnimationPlayStation station) {
    // A subscriber (the layer's handler) may drop the last other hold on this play.
    const std::shared_ptr<AnimationPlay> keep = weak_from_this().lock();
    _station = station;
    onStationChange.Invoke(this);
    // Set by the layer's handler during Invoke; clearing isCurrent only now lets later subscribers
    // still see the play as current.
    if (_leaving) {
        _leaving = false;
        _isCurrent = false;
    }
}

bool AnimationPlay::OnUpdate() {
    if (_station == AnimationPlayStation::Playing) {
        if (ListenerSaysComplete()) {
            Complete();
            return false;
        }
        const engine::Animator* animator = _ctrl->animator();
        const bool unscaled = animator && animator->updateMode == engine::AnimatorUpdateMode::UnscaledTime;
        _playTime += unscaled ? _ctrl->GetUnscaleDelatime(false) : _ctrl->GetDelatime(false);
        // The loop count is the number of replays: with 2, the ends at _currentLoop 0 and 1
        // restart the clip and the third end completes it. With -1, or with a clip that loops by
        // itself, this branch never completes the play.
        if (_currentLoop < _loop || _loop == -1 || _playInfo->isLoop) {
            if (isCompletePlay()) {
                if (_loop != -1) ++_currentLoop;
                _playTime = 0;
                // A looping clip goes on in the animator by itself; others are started again
                // without a blend.
                if (!_playInfo->isLoop) _playInfo->Play(_playInfo->layer, 0, 0);
            }
        } else if (isCompletePlay()) {
            Complete();
            return false;
        }
    }
    if (_pause) _pause->OnUpdate();
    if (_continue) _continue->OnUpdate();
    if (_complete) _complete->OnUpdate();
    RunFrameCallbacks();
    return true;
}

void AnimationPlay::RunFrameCallbacks() {
    if (_frameCallback.empty()) return;
    // A callback may add more (they run in this update when due) or end the play.
    for (size_t i = 0; i < _frameCallback.size(); ++i) _frameCallback[i].OnUpdate();
    // Entries without a listener are removed only after the loop, so the indices above stay valid.
    std::erase_if(_frameCallback, [](const AgentArgs<float>& trigger) { return !trigger.listener; });
}

float AnimationPlay::percent() const {
    const float duration = _playInfo->durationTime();
    if (std::fabs(duration) < kNoDuration) return 0;
    return _playTime / duration;
}

// With a 2 s duration, 1.0 s (0.5) is never complete, even though the animator may still show the
// previous state while blending in. At 1.3 s (0.65) it is complete only if the layer's current
// state is another one, and from 2.0 s on in either case. Without a usable duration percent stays
// 0, so the end needs a layer that is not in transition and shows another state.
bool AnimationPlay::isCompletePlay() const {
    const engine::Animator* animator = _ctrl->animator();
    const float done = percent();
    const bool reached = std::fabs(_playInfo->durationTime()) > kNoDuration
                             ? done >= kCompleteShare
                             : !(animator && animator->IsInTransition(_playInfo->layer));
    if (done >= 1.0f) return reached;
    const int32_t playing = animator ? animator->GetCurrentAnimatorStateInfo(_playInfo->layer).shortNameHash : 0;
    return reached && playing != _shotNameHash;
}

bool AnimationPlay::isComplete() const {
    return _station == AnimationPlayStation::Complete || _station == AnimationPlayStation::Break;
}

// Advances nothing: it only tells a waiting caller whether the play, running or paused, has yet to
// end.
bool AnimationPlay::MoveNext() {
    return _station == AnimationPlayStation::Playing || _station == AnimationPlayStation::Pause;
}

}  // namespace Module
