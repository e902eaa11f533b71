/*
 * Runs the plays of one animator layer and decides when the layer's weight rises and falls. Play
 * subscribes OnStation to each new play, so an end or an announced break comes back here and
 * usually leads to FadeOutLayer, which may itself break the current play and so be entered a
 * second time. Because such reports arrive in the middle of a call, methods hold the play in a
 * local pointer and compare it with _currentPlay again before letting go of it.
 */
#include "framework/actor/AnimationLayer.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "framework/actor/AnimatorCtrl.h"

namespace Module {

std::shared_ptr<AnimationPlay> AnimationLayer::Play(std::shared_ptr<AnimationInfo> info, float translateTime,
                                                    StationCallback callback, AnimationFlag flag) {
    // BreakStep has no effect on a paused play, so Forget is what detaches that one. For a playing
    // one the station handler has normally let go already.
    if (std::shared_ptr<AnimationPlay> previous = _currentPlay) {
        BreakStep(true, previous);
        Forget(previous);
    }
    // Comes after the break, whose handler may have started fading the layer out; the fade-in
    // stops that tween.
    FadeInLayer(info->name, flag);

    auto play = std::make_shared<AnimationPlay>(*ctrl, info);
    LogFormat(*ctrl, "播放动画{0}", info->name);
    info->Play(layer, translateTime, 0);
    // A weak pointer, since the layer holds the play and the play holds this handler: a shared one
    // would keep both alive in a circle, and a play kept by others may outlive its layer.
    std::weak_ptr<AnimationLayer> self = weak_from_this();
    auto handler = [self, flag, callback = std::move(callback)](AnimationPlay* changed) {
        if (std::shared_ptr<AnimationLayer> owner = self.lock()) owner->OnStation(*changed, flag, callback);
    };
    play->onStationChange.Add(handler);
    handler(play.get());
    _currentPlay = play;
    play->_isCurrent = true;
    return play;
}

void AnimationLayer::OnStation(AnimationPlay& play, AnimationFlag flag, const StationCallback& callback) {
    const AnimationPlayStation station = play.station();
    if (station != AnimationPlayStation::Complete && station != AnimationPlayStation::Break) return;
    if (!ctrl->isAlive() || _currentPlay.get() != &play) return;
    // The play is still current here, but its station is no longer Playing, so the break step
    // inside FadeOutLayer does nothing and no second report goes out.
    if (!HasFlag(flag, AnimationFlag::NotAutoOut)) FadeOutLayer(true, flag, play.playInfo()->name);
    if (callback) callback(station);
    // Checked again because the callback may have started another play, which must stay current.
    if (_currentPlay.get() == &play) {
        _currentPlay.reset();
        play._leaving = true;  // reads as current until every subscriber heard of the end
    }
}

bool AnimationLayer::BreakPlay(bool sendEvent) {
    const std::shared_ptr<AnimationPlay> play = _currentPlay;
    if (!BreakStep(sendEvent, play)) return false;
    Forget(play);
    return true;
}

// Callers pass their own copy of the pointer, not _currentPlay: the handler run by Break may reset
// that member while `play` is still needed below.
bool AnimationLayer::BreakStep(bool sendEvent, const std::shared_ptr<AnimationPlay>& play) {
    if (!play || !play->Break(sendEvent)) return false;
    IAnimatorObject& owner = *ctrl->owner;
    const std::string name = play->playInfo()->name;
    owner.OnBreakAnamition(layer, name, sendEvent);
    const std::string stateName = owner.GetLayerDefaultAnimation(layer);
    if (!stateName.empty()) {
        LogFormat(*ctrl, "打断{0}层动画到,播放{1}", layer, stateName);
        if (engine::Animator* animator = ctrl->animator())
            animator->CrossFade(stateName, owner.getBreakTranslation(layer, name), layer);
    }
    LogFormat(*ctrl, "打断动画层级{0} 是否发送事件{1},当前正在播放{2}", layer, sendEvent, name);
    return true;
}

void AnimationLayer::Forget(const std::shared_ptr<AnimationPlay>& play) {
    if (!play || _currentPlay != play) return;
    play->_isCurrent = false;
    _currentPlay.reset();  // `play` may be this very pointer
}

void AnimationLayer::FadeInLayer(const std::string& name, AnimationFlag flag) {
    if (layer == 0) return;
    // A name is held once however often its clip is replayed, so a single release is enough.
    if (std::find(_fadeList.begin(), _fadeList.end(), name) == _fadeList.end()) _fadeList.push_back(name);
    _fadeIn.Kill(false);
    _isPlaying = true;
    if (HasFlag(flag, AnimationFlag::NotFadeIn)) {
        FadeWeight(1, 0);
    } else {
        FadeWeight(1, ctrl->owner->GetLayerFadeTime(AnimationTranslate::Enter, name));
    }
    LogFormat(*ctrl, "为了播放{0}动画,打开{1}动画层", name, layer);
}

// Even when this returns false, the name has been released and a running play broken. Example: "a"
// played with NotAutoOut stays in the list after it completes; when "b" then completes, the list
// still holds "a" and the layer stays up, unless ForceFadeOut is set.
bool AnimationLayer::FadeOutLayer(bool sendEvent, AnimationFlag flag, std::string name) {
    if (name.empty()) {
        if (!_currentPlay) return false;
        name = _currentPlay->playInfo()->name;
    }
    std::erase(_fadeList, name);
    _fadeIn.Kill(false);

    // The break can re-enter this method through OnStation. A changed counter shows that the
    // nested call took the layer down; if it did not, this call goes on with its own flags, which
    // may include ForceFadeOut.
    const uint64_t fadeOutsBefore = _fadeOuts;
    const std::shared_ptr<AnimationPlay> play = _currentPlay;
    if (BreakStep(sendEvent, play)) Forget(play);
    // The break's station handler may have taken the layer down already.
    if (_fadeOuts != fadeOutsBefore) return true;

    if ((!HasFlag(flag, AnimationFlag::ForceFadeOut) && !_fadeList.empty()) || layer == 0) return false;
    if (HasFlag(flag, AnimationFlag::NotFadeOut)) {
        FadeWeight(0, 0);
    } else {
        FadeWeight(0, ctrl->owner->GetLayerFadeTime(AnimationTranslate::Exit, name));
    }
    _isPlaying = false;
    ++_fadeOuts;
    if (ctrl->isAlive()) ctrl->onFadeOutLayer.Invoke(layer);
    _fadeList.clear();
    LogFormat(*ctrl, "关闭{0}动画层", layer);
    return true;
}

void AnimationLayer::FadeWeight(float target, float seconds) {
    engine::Animator* animator = ctrl->animator();
    if (!animator) return;
    // Callers have already killed the running tween, so nothing overwrites a weight set directly.
    if (seconds <= 0) {
        animator->SetLayerWeight(layer, target);
        return;
    }
    // The tween may run on after the animator is destroyed; the reference then tests false and the
    // step is skipped.
    const engine::Ref<engine::Animator> ref(animator);
    const int32_t index = layer;
    _fadeIn = engine::Tweens::To([ref, index] { return ref ? ref->GetLayerWeight(index) : 0.0f; },
                                 [ref, index](float weight) {
                                     if (ref) ref->SetLayerWeight(index, weight);
                                 },
                                 target, seconds);
    _fadeIn.SetTarget(animator);
}

void AnimationLayer::Reset() {
    _fadeIn.Kill(false);
    if (engine::Animator* animator = ctrl->animator(); animator && layer < animator->layerCount())
        animator->SetLayerWeight(layer, 0);
    // Dropped without a break: the play keeps its station, and neither its subscribers nor the
    // owner hear of it.
    Forget(_currentPlay);
    _isPlaying = false;
    _fadeList.clear();
}

void AnimationLayer::PauseLayer() {
    if (const std::shared_ptr<AnimationPlay> play = _currentPlay) play->Pause();
}

void AnimationLayer::ContinueLayer() {
    if (const std::shared_ptr<AnimationPlay> play = _currentPlay) play->Continue();
}

void AnimationLayer::OnUpdate() {
    // The local copy keeps the play alive while it updates, as completing makes the handler reset
    // _currentPlay.
    if (const std::shared_ptr<AnimationPlay> play = _currentPlay) play->OnUpdate();
}

}  // namespace Module
