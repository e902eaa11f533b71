/*
 * Times a step of a skill with one clock that is restarted for each run. The clock's completion
 * calls End and so raises onEnd, while OnUpdate only reports progress; Break stops the clock and
 * raises onBreak instead.
 */
#include "framework/actor/TimeAction.h"

namespace Module::SkillAction {

TimeAction::TimeAction(float time, ISkillObject& owner) : m_timeClock(Clock::Create(time)), m_owner(&owner) {
    m_timeClock->SetOwner(&owner);
    m_timeClock->SetAutoKill(false);
    m_timeClock->onComplete.Add([this] { End(); });
}

TimeAction::~TimeAction() {
    // The running list may keep the shared clock a little longer: it must call nothing of ours.
    m_timeClock->SetAutoKill(true);
    m_timeClock->Stop();
    m_timeClock->SetOwner(nullptr);
}

void TimeAction::Start() {
    m_paused = false;
    m_timeClock->Restart();
}

void TimeAction::End() {
    // Cleared before onEnd, so callbacks that a handler adds for the next run are kept.
    m_callbacks.Clear();
    onEnd.Invoke(this);
}

void TimeAction::Break() {
    m_callbacks.Clear();
    m_paused = false;
    m_timeClock->Stop();
    onBreak.Invoke(this);
}

void TimeAction::Pause() {
    // Without this check, pausing an idle action would set m_paused, and Continue would then start
    // a clock that was not running.
    if (!m_timeClock->isActive()) return;
    m_paused = true;
    m_timeClock->Pause();
}

void TimeAction::Continue() {
    if (!m_paused) return;
    m_paused = false;
    m_timeClock->StartTick();
}

void TimeAction::Dispose() {
    m_callbacks.Clear();
    m_paused = false;
    m_timeClock->SetAutoKill(true);
    m_timeClock->Stop();
}

void TimeAction::OnUpdate() {
    // The clock's percent counts down: 0.25 left gives a progress of 0.75.
    const float value = progress();
    m_callbacks.Fire(value);
    onUpdate.Invoke(this, value);
}

void TimeAction::SetTimeCallback(float percent, std::function<void(float)> callback) {
    m_callbacks.Add(percent, std::move(callback));
}

}  // namespace Module::SkillAction
