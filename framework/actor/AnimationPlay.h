#pragma once
// One play of a clip on an animation layer (AnimatorCtrl::Play answers it): its time, its passes,
// its station, one-shot pause / continue / complete triggers and timed frame callbacks. It is an
// IProcess and an enumerator, so a routine can await it (`co_await Async::WaitProcess(play)`).
//
// Update (once per frame while it is its layer's current play), in this order:
//   1. Playing: a listener answering true completes it; else the time grows by the owner's frame
//      time (unscaled when the animator runs on unscaled time); on a pass that is not the last
//      (or endless, or a clip looping by itself) a passed completion test starts the next pass
//      (time 0; a clip that does not loop restarts); on the last pass it completes.
//   2. in every station: the pause, continue and complete triggers, in this order;
//   3. every frame callback whose time has been reached, in the order added, each once.
// Completion test: with a duration, 60% of it played; without one (a blend tree), the layer not
// in a transition. Below 100% the animator must also have left the state.
//
// Station changes go to onStationChange; the layer's own handler is the first subscriber. A break
// is announced only when asked for.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/actor/AgentArgs.h"
#include "framework/actor/AnimationFlag.h"
#include "framework/actor/AnimationInfo.h"
#include "framework/core/Delegate.h"
#include "framework/time/IProcess.h"

namespace Module {

class AnimatorCtrl;

class AnimationPlay : public IProcess, public std::enable_shared_from_this<AnimationPlay> {
public:
    // Built by the layer (AnimationLayer::Play, always as a shared object); `ctrl` must outlive
    // the play's updates.
    AnimationPlay(AnimatorCtrl& ctrl, std::shared_ptr<AnimationInfo> playInfo);
    AnimationPlay(const AnimationPlay&) = delete;
    AnimationPlay& operator=(const AnimationPlay&) = delete;

    // Number of passes; -1 endless.
    AnimationPlay& SetLoop(int32_t loop);
    // The clip's duration / speed (shared by every play of the clip; see AnimationInfo).
    AnimationPlay& SetDuationTime(float time);
    AnimationPlay& SetDuationSpeed(float speed);
    // Triggers that run Pause, Continue or Complete once, in the first update in which the
    // listener answers true (each replaces an earlier one of its kind).
    AnimationPlay& SetPause(std::function<bool()> listener);
    AnimationPlay& SetContinue(std::function<bool()> listener);
    AnimationPlay& SetComplete(std::function<bool()> listener);
    // Calls `callback` once, in the first update whose play time has reached `time` seconds.
    AnimationPlay& SetFrameCallback(float time, std::function<void()> callback);

    // Playing -> Pause (speed parameter 0); announced.
    void Pause();
    // Pause -> Playing; announced.
    void Continue();
    // Any station but Complete -> Complete (time 0); announced.
    void Complete();
    // Playing -> Break (announced only with sendEvent; time 0); false from any other station.
    bool Break(bool sendEvent);
    // One frame (see above); false when the play completed in it.
    bool OnUpdate();

    // Play time / duration; 0 for a duration below 0.001.
    float percent() const;
    float playTime() const { return _playTime; }
    int32_t loop() const { return _loop; }
    int32_t currentLoop() const { return _currentLoop; }
    AnimationPlayStation station() const { return _station; }
    AnimatorCtrl& ctrl() const { return *_ctrl; }
    const std::shared_ptr<AnimationInfo>& playInfo() const { return _playInfo; }
    // The clip.
    const std::shared_ptr<AnimationInfo>& Current() const { return _playInfo; }
    // The animator's hash of the clip's name, taken at creation.
    int32_t shotNameHash() const { return _shotNameHash; }
    // True while the play is its layer's current one (a play leaving its layer still reads true
    // until every subscriber has heard of its end).
    bool isCurrent() const { return _isCurrent; }

    // IProcess: Complete or Break.
    bool isComplete() const override;
    // Enumerator step: true while Playing or Paused.
    bool MoveNext() override;
    // Play time back to 0.
    void Reset() override { _playTime = 0; }

    // Raised with the play at every station change.
    Delegate<AnimationPlay*> onStationChange;

private:
    friend class AnimationLayer;

    bool isCompletePlay() const;
    void SetStation(AnimationPlayStation station);
    void RunFrameCallbacks();

    float _playTime = 0;
    int32_t _loop = 1;
    int32_t _currentLoop = 1;
    AnimationPlayStation _station = AnimationPlayStation::Playing;
    int32_t _shotNameHash = 0;
    std::optional<AgentArgs<bool>> _pause;
    std::optional<AgentArgs<bool>> _continue;
    std::optional<AgentArgs<bool>> _complete;
    std::vector<AgentArgs<float>> _frameCallback;
    AnimatorCtrl* _ctrl;
    std::shared_ptr<AnimationInfo> _playInfo;
    bool _isCurrent = false;
    bool _leaving = false;  // its layer let go of it while announcing its end
};

}  // namespace Module
