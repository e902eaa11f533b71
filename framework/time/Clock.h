#pragma once
// The framework's polled timer. A clock counts elapsed seconds towards a target and raises
// callbacks at interval marks, at each new whole second, minute and hour, on every advance and at
// completion. Running clocks sit in one static list that the system tick advances once per frame
// (Clock::Update); a clock is running exactly while it is in that list (isActive).
//
// Ownership: the creator keeps its clock (a member, or a shared pointer). A clock owned by a
// std::shared_ptr (Clock::Create, std::make_shared) is also kept alive by the running list while
// it runs, so it may be started and forgotten; any other clock leaves the list when it is
// destroyed. Clocks do not move.
//
// Arithmetic is single precision on purpose: a 5 s clock with 0.1 s marks has 50 of them.
// A clock with a target of 0 reads percent 1; a clock that is already at or past its target when
// the tick reaches it (a target of 0, a time set beyond it, a completed clock started again)
// leaves the running list without a callback and keeps its time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/DateTime.h"
#include "framework/core/Delegate.h"
#include "framework/core/IDMark.h"
#include "framework/core/ObjectKey.h"
#include "framework/time/IProcess.h"
#include "framework/time/ITimeCtrl.h"

namespace Module {

// Cache-line aligned: the bases fill the first line, what an advance reads the second.
class alignas(64) Clock : public IProcess, public IDMark<ObjectKey, Clock>, public std::enable_shared_from_this<Clock> {
public:
    // The target of an unlimited clock: the largest finite float.
    static constexpr float Unlimited = std::numeric_limits<float>::max();

    Clock() : Clock(Unlimited) {}
    // Not running; timeStamp = TimeHelper::now().
    explicit Clock(float time);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    // Leaves the running list.
    ~Clock() override;

    // A shared clock (the running list keeps it alive while it runs).
    static std::shared_ptr<Clock> Create(float time = Unlimited) { return std::make_shared<Clock>(time); }

    // The per-frame tick: every running clock advances once by its own frame delta. A clock
    // started during the tick is advanced in the same tick; one that leaves is not advanced again.
    // A failing callback is logged and the other clocks still advance.
    static void Update();
    // Empties the running list; no callback, no reset.
    static void KillAll();
    // Stop on every running clock whose ID is id.
    static void Kill(ObjectKey id);
    // The first running clock with this ID, else a new idle shared clock with it (and the target).
    // A found clock that is not shared comes as a non-owning pointer, valid while it lives.
    static std::shared_ptr<Clock> GetClockByID(ObjectKey id);
    static std::shared_ptr<Clock> GetClockByID(ObjectKey id, float time);
    static size_t RunningCount();

    // IDMark.
    const ObjectKey& ID() const override { return m_id; }
    void ID(ObjectKey id) override { m_id = id; }
    Clock& SetID(ObjectKey id, std::string_view tag) override;

    bool autoKill() const { return m_autoKill; }
    void SetAutoKill(bool v) { m_autoKill = v; }
    float targetTime() const { return m_targetTime; }
    void SetTargetTime(float v) { m_targetTime = v; }
    // An optional time source (must outlive its use by this clock).
    ITimeCtrl* owner() const { return m_owner; }
    void SetOwner(ITimeCtrl* owner) { m_owner = owner; }
    bool ignoreTimescale() const { return m_ignoreTimescale; }
    void SetIgnoreTimescale(bool v) { m_ignoreTimescale = v; }
    bool ignorePause() const { return m_ignorePause; }
    void SetIgnorePause(bool v) { m_ignorePause = v; }
    const std::vector<float>& intervalTime() const { return m_intervalTime; }
    void SetIntervalTime(std::vector<float> marks) {
        m_intervalTime = std::move(marks);
        m_nextMarkCheck = -Unlimited;
    }
    float currentTime() const { return m_currentTime; }
    void SetCurrentTime(float t) { m_currentTime = t; }
    int32_t currentIntervalIndex() const { return m_currentIntervalIndex; }
    int32_t currentSecond() const { return m_currentSecond; }
    int32_t currentMinute() const { return m_currentMinute; }
    int32_t currentHour() const { return m_currentHour; }
    DateTime timeStamp() const { return m_timeStamp; }

    bool isActive() const { return m_listed; }
    // currentTime >= targetTime (the listener does not enter it).
    bool isComplete() const override { return m_currentTime >= m_targetTime; }
    float remainTime() const { return m_targetTime - m_currentTime; }
    // The remaining fraction, 1 at the start and 0 at the end (1 for a target of 0).
    float percent() const {
        if (m_targetTime == 0) return 1.0f;
        return std::clamp((m_targetTime - m_currentTime) / m_targetTime, 0.0f, 1.0f);
    }
    float Current() const { return m_currentTime; }

    // Marks time, 2 time, ... n time with n = targetTime / time truncated; none unless time > 0
    // and n fits an int32. Does not reset the mark index.
    void SetInterval(float time);
    // Into (at the end) or out of the running list; no callback.
    void SetActive(bool active);
    void StartTick();
    void Restart();
    void Pause();
    // Out of the list, reset, onStop; then, with autoKill, every callback is removed.
    virtual void Stop();
    void Complete();
    // Elapsed time and the counters back to 0; running state unchanged.
    void Reset() override;
    // Advances this clock by its own frame delta.
    void OnUpdate();
    void DelatimeUpdate(float delatime);
    // The enumerator step: true while currentTime < targetTime (does not advance).
    bool MoveNext() override { return m_currentTime < m_targetTime; }
    // This clock's frame delta: its owner's, else the game clock's by the two ignore flags.
    float GetDelatime() const;
    // The creation time stamp in the stored date-time form.
    std::string ToString() const;

private:
    friend struct ClockList;

    // One advance by `delatime` (the caller holds the running list still).
    void Advance(float delatime);
    // The marks reached at time t: interval mark, second, minute and hour, with their callbacks.
    void CheckMarks(float t);
    // A time below which none of the marks of CheckMarks can be reached from the current counters.
    float NextMarkCheck() const;

    // What an advance reads, together, ahead of the callbacks.
    float m_currentTime = 0;
    float m_targetTime = Unlimited;
    // Below this time an advance reaches no mark (NextMarkCheck); -Unlimited: to be worked out.
    float m_nextMarkCheck = -Unlimited;
    ITimeCtrl* m_owner = nullptr;
    int32_t m_currentIntervalIndex = 0;
    int32_t m_currentSecond = 0;
    int32_t m_currentMinute = 0;
    int32_t m_currentHour = 0;
    bool m_ignoreTimescale = false;
    bool m_ignorePause = false;
    bool m_autoKill = true;
    bool m_listed = false;

public:
    // The callbacks of the header's list; onUpdate first, as every advance reads it.
    Delegate<float> onUpdate;
    Delegate<> onStart, onRestart, onPause, onComplete, onStop;
    Delegate<int32_t> onInterval, onSecond, onMinute, onHour;

private:
    std::vector<float> m_intervalTime;
    size_t m_slot = 0;
    ObjectKey m_id;
    DateTime m_timeStamp;
};

}  // namespace Module
