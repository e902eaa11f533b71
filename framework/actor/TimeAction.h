#pragma once
// A timed wait: a framework clock of `time` seconds on the owner's time (scaled, standing still
// while the game is paused). The clock's own tick ends it, so a time action used as a cool-down
// (which the skill never updates) still ends. Its progress is the elapsed fraction, 0 to 1.
#include <functional>
#include <memory>

#include "framework/actor/FrameCallbacks.h"
#include "framework/actor/ISkillAction.h"
#include "framework/actor/ISkillObject.h"
#include "framework/core/Delegate.h"
#include "framework/time/Clock.h"

namespace Module::SkillAction {

// Cache-line aligned: an update reads two whole lines of it.
class alignas(64) TimeAction : public ISkillAction {
public:
    // The owner must outlive the action.
    TimeAction(float time, ISkillObject& owner);
    // Stops and kills the clock first.
    ~TimeAction() override;

    // Restarts the clock from 0.
    void Start() override;
    // Drops the frame callbacks, raises onEnd.
    void End() override;
    // Drops the frame callbacks, stops the clock, raises onBreak.
    void Break() override;
    // Pauses the running clock.
    void Pause() override;
    // Resumes a clock paused by Pause.
    void Continue() override;
    // Drops the frame callbacks, stops the clock and lets go of its handlers.
    void Dispose() override;
    // Fires the due frame callback, then raises onUpdate, with the elapsed fraction.
    void OnUpdate() override;
    void SetTimeCallback(float percent, std::function<void(float)> callback) override;

    // The elapsed fraction of the clock: 0 at the start, 1 at the end.
    float progress() const { return 1.0f - m_timeClock->percent(); }
    const Clock& timeClock() const { return *m_timeClock; }
    ISkillObject& owner() const { return *m_owner; }

    // Raised by Break (the skill does not subscribe to it).
    Delegate<ISkillAction*> onBreak;

private:
    std::shared_ptr<Clock> m_timeClock;
    ISkillObject* m_owner;
    FrameCallbacks m_callbacks;
    bool m_paused = false;
};

}  // namespace Module::SkillAction
