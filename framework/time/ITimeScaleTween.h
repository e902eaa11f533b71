#pragma once
// The handle of a running time-scale animation, as TimeHelper and the time owners keep it. The
// engine's tween facility answers it (see TimeHelper::SetTimeScaleTweenFactory).
#include <functional>
#include <memory>

namespace Module {

class ITimeScaleTween {
public:
    virtual ~ITimeScaleTween() = default;
    // Not yet finished or killed.
    virtual bool IsActive() const = 0;
    // Active and not paused.
    virtual bool IsPlaying() const = 0;
    // Ends it where it stands (no completion).
    virtual void Kill() = 0;
    virtual void Pause() = 0;
    // Resumes a paused animation.
    virtual void Play() = 0;
};

// Starts an animation of a float from `from` to `to` over `duration` seconds of unscaled time,
// writing each step through `setter`.
using TimeScaleTweenFactory = std::function<std::shared_ptr<ITimeScaleTween>(
    float from, float to, float duration, std::function<void(float)> setter)>;

}  // namespace Module
