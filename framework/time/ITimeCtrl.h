#pragma once
// The time-owner interface: agents, their controllers and effects answer it, and a clock may run
// on its owner's time instead of the game clock.
#include <memory>

#include "framework/time/ITimeScaleTween.h"

namespace Module {

class ITimeCtrl {
public:
    virtual ~ITimeCtrl() = default;
    virtual float timeScale() const = 0;
    // The owner's frame delta without / with its time scale; 0 while paused unless ignorePause.
    virtual float GetUnscaleDelatime(bool ignorePause) const = 0;
    virtual float GetDelatime(bool ignorePause) const = 0;
    virtual void SetTimescale(float timeScale) = 0;
    // Animated change of the scale over `time` seconds; returns the animation's handle.
    virtual std::shared_ptr<ITimeScaleTween> SetTimescale(float timeScale, float time) = 0;
};

}  // namespace Module
