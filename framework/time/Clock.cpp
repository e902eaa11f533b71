#include "framework/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "framework/time/TimeHelper.h"

namespace Module {

// The running list. Leaving it leaves a hole, so a walk skips no clock; the reference that kept
// a shared clock alive is dropped as soon as nothing walks the list (a dropped clock's destructor
// finds the list consistent). The holes themselves are squeezed out only once they make up a
// quarter of the list, so a clock that stops costs no pass over the others.
struct ClockList {
    struct Entry {
        Clock* clock;
        std::shared_ptr<Clock> keep;
    };
    std::vector<Entry> entries;
    // Holes whose kept reference is still to be dropped.
    std::vector<size_t> vacated;
    size_t holes = 0;
    int32_t busy = 0;

    static ClockList& Get() {
        static ClockList list;
        return list;
    }
    // At process exit: the clocks still listed forget the list before it goes.
    ~ClockList() {
        for (Entry& e : entries)
            if (e.clock) e.clock->m_listed = false;
    }

    void Append(Clock* c) {
        c->m_slot = entries.size();
        c->m_listed = true;
        entries.push_back({c, c->weak_from_this().lock()});
    }
    void Unlist(Clock* c) {
        if (!c->m_listed) return;
        Entry& e = entries[c->m_slot];
        e.clock = nullptr;
        c->m_listed = false;
        ++holes;
        if (e.keep) vacated.push_back(c->m_slot);
        TidyIfIdle();
    }
    void TidyIfIdle() {
        if (busy > 0) return;
        if (!vacated.empty()) {
            // Held still meanwhile: a dropped clock's destructor may stop others.
            ++busy;
            while (!vacated.empty()) {
                const size_t slot = vacated.back();
                vacated.pop_back();
                std::shared_ptr<Clock> dropped = std::move(entries[slot].keep);
            }
            --busy;
        }
        if (holes > 0 && holes * 4 >= entries.size()) Compact();
    }
    // Squeezes the holes out (none of them keeps a clock any more).
    void Compact() {
        size_t out = 0;
        for (size_t i = 0; i < entries.size(); ++i) {
            Entry& e = entries[i];
            if (!e.clock) continue;
            if (out != i) {
                e.clock->m_slot = out;
                entries[out] = std::move(e);
            }
            ++out;
        }
        entries.resize(out);
        holes = 0;
    }

    // Holds the list still (no compaction) while in scope.
    struct Busy {
        Busy() { ++Get().busy; }
        ~Busy() {
            ClockList& list = Get();
            --list.busy;
            list.TidyIfIdle();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };
};

namespace {

// Truncation toward zero that saturates instead of overflowing.
int32_t TruncToInt32(float v) {
    if (std::isnan(v)) return 0;
    if (!(v > -2147483648.0f)) return INT32_MIN;
    if (!(v < 2147483648.0f)) return INT32_MAX;
    return static_cast<int32_t>(v);
}

}  // namespace

Clock::Clock(float time) : m_targetTime(time), m_timeStamp(TimeHelper::now()) {
    ClockList::Get();  // the list outlives every clock made after it
}

Clock::~Clock() {
    if (m_listed) ClockList::Get().Unlist(this);
}

void Clock::Update() {
    ClockList& list = ClockList::Get();
    if (list.entries.empty()) return;
    ClockList::Busy busy;
    // A clock's fields are read a few clocks ahead, so the reads overlap instead of queueing.
    constexpr size_t kAhead = 4;
    for (size_t i = 0; i < list.entries.size(); ++i) {
        if (i + kAhead < list.entries.size()) {
            const char* ahead = reinterpret_cast<const char*>(list.entries[i + kAhead].clock);
            if (ahead) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(ahead + 64);
                __builtin_prefetch(ahead + 128);
            }
        }
        Clock* c = list.entries[i].clock;
        if (!c) continue;
        try {
            c->Advance(c->GetDelatime());
        } catch (const std::exception& e) {
            engine::LogFailure("Clock.Update", e.what());
        }
    }
}

void Clock::KillAll() {
    ClockList& list = ClockList::Get();
    ClockList::Busy busy;
    for (ClockList::Entry& e : list.entries)
        if (e.clock) list.Unlist(e.clock);
}

void Clock::Kill(ObjectKey id) {
    ClockList& list = ClockList::Get();
    ClockList::Busy busy;
    for (size_t i = 0; i < list.entries.size(); ++i) {
        Clock* c = list.entries[i].clock;
        if (c && c->m_id == id) c->Stop();
    }
}

std::shared_ptr<Clock> Clock::GetClockByID(ObjectKey id) { return GetClockByID(id, Unlimited); }

std::shared_ptr<Clock> Clock::GetClockByID(ObjectKey id, float time) {
    for (const ClockList::Entry& e : ClockList::Get().entries) {
        if (!e.clock || e.clock->m_id != id) continue;
        if (e.keep) return e.keep;
        return std::shared_ptr<Clock>(std::shared_ptr<Clock>(), e.clock);
    }
    auto clock = Create(time);
    clock->m_id = id;
    return clock;
}

size_t Clock::RunningCount() {
    const ClockList& list = ClockList::Get();
    return list.entries.size() - list.holes;
}

Clock& Clock::SetID(ObjectKey id, std::string_view) {
    m_id = id;
    return *this;
}

void Clock::SetInterval(float time) {
    m_intervalTime.clear();
    m_nextMarkCheck = -Unlimited;
    if (!(time > 0)) return;
    const float quotient = m_targetTime / time;
    if (!(quotient < 2147483648.0f)) return;  // also NaN and infinity
    const auto count = static_cast<int32_t>(quotient);
    m_intervalTime.reserve(static_cast<size_t>(count));
    for (int32_t i = 1; i <= count; ++i) m_intervalTime.push_back(time * static_cast<float>(i));
}

void Clock::SetActive(bool active) {
    ClockList& list = ClockList::Get();
    if (active) {
        if (!m_listed) list.Append(this);
    } else {
        list.Unlist(this);
    }
}

void Clock::StartTick() {
    SetActive(true);
    onStart.Invoke();
}

void Clock::Restart() {
    Reset();
    SetActive(true);
    onRestart.Invoke();
}

void Clock::Pause() {
    // Leaving the running list may drop the list's reference, the last one of a clock reached
    // through a plain pointer: the clock holds itself until its handlers have run.
    const std::shared_ptr<Clock> self = weak_from_this().lock();
    SetActive(false);
    onPause.Invoke();
}

void Clock::Stop() {
    const std::shared_ptr<Clock> self = weak_from_this().lock();  // as in Pause
    SetActive(false);
    Reset();
    onStop.Invoke();
    if (!m_autoKill) return;
    onStart.Clear();
    onRestart.Clear();
    onPause.Clear();
    onComplete.Clear();
    onStop.Clear();
    onUpdate.Clear();
    onInterval.Clear();
    onSecond.Clear();
    onMinute.Clear();
    onHour.Clear();
}

void Clock::Complete() {
    const std::shared_ptr<Clock> self = weak_from_this().lock();  // as in Pause
    SetActive(false);
    onComplete.Invoke();
}

void Clock::Reset() {
    m_currentTime = 0;
    m_currentIntervalIndex = 0;
    m_currentSecond = 0;
    m_currentMinute = 0;
    m_currentHour = 0;
    m_nextMarkCheck = -Unlimited;
}

void Clock::OnUpdate() { DelatimeUpdate(GetDelatime()); }

void Clock::DelatimeUpdate(float delatime) {
    ClockList::Busy busy;
    Advance(delatime);
}

void Clock::Advance(float delatime) {
    if (!(m_currentTime < m_targetTime)) {
        // Already complete (a target of 0, a time set past it, or started again without a
        // restart): nothing to count, so it stops running instead of idling in the list.
        SetActive(false);
        return;
    }
    m_currentTime += delatime;
    if (m_currentTime > m_targetTime) m_currentTime = m_targetTime;
    const float t = m_currentTime;
    // Most advances reach no mark: one comparison instead of the four tests.
    if (!(t < m_nextMarkCheck)) {
        CheckMarks(t);
        m_nextMarkCheck = NextMarkCheck();
    }

    if (t >= m_targetTime) {
        Complete();
    } else if (ListenerSaysComplete()) {
        Complete();
    } else {
        onUpdate.Invoke(t);
    }
}

void Clock::CheckMarks(float t) {
    const auto markCount = static_cast<int32_t>(m_intervalTime.size());
    if (m_currentIntervalIndex >= 0 && m_currentIntervalIndex < markCount &&
        t >= m_intervalTime[static_cast<size_t>(m_currentIntervalIndex)]) {
        onInterval.Invoke(m_currentIntervalIndex);
        ++m_currentIntervalIndex;
    }
    if (t >= static_cast<float>(m_currentSecond) + 1.0f) {
        m_currentSecond = TruncToInt32(t);
        onSecond.Invoke(m_currentSecond);
    }
    const float minutes = t / 60.0f;
    if (minutes >= static_cast<float>(m_currentMinute) + 1.0f) {
        m_currentMinute = TruncToInt32(minutes);
        onMinute.Invoke(m_currentMinute);
    }
    const float hours = t / 3600.0f;
    if (hours >= static_cast<float>(m_currentHour) + 1.0f) {
        m_currentHour = TruncToInt32(hours);
        onHour.Invoke(m_currentHour);
    }
}

namespace {

// A time below which (quotient = t / divisor) >= next cannot hold in single precision: next ×
// divisor less a margin far wider than the quotient's rounding. None for a next of 0 or less.
float QuotientBound(float next, double divisor) {
    if (!(next > 0)) return -Clock::Unlimited;
    return static_cast<float>(static_cast<double>(next) * divisor * (1.0 - 0x1p-19));
}

}  // namespace

float Clock::NextMarkCheck() const {
    float bound = std::numeric_limits<float>::infinity();
    const auto lower = [&bound](float v) {
        if (v < bound) bound = v;
    };
    const auto markCount = static_cast<int32_t>(m_intervalTime.size());
    if (m_currentIntervalIndex >= 0 && m_currentIntervalIndex < markCount)
        lower(m_intervalTime[static_cast<size_t>(m_currentIntervalIndex)]);
    lower(static_cast<float>(m_currentSecond) + 1.0f);
    lower(QuotientBound(static_cast<float>(m_currentMinute) + 1.0f, 60.0));
    lower(QuotientBound(static_cast<float>(m_currentHour) + 1.0f, 3600.0));
    return bound;
}

float Clock::GetDelatime() const {
    if (m_owner) return m_ignoreTimescale ? m_owner->GetUnscaleDelatime(m_ignorePause) : m_owner->GetDelatime(m_ignorePause);
    if (m_ignorePause && m_ignoreTimescale) return TimeHelper::unscaledDeltaTimeIgnorePause();
    if (m_ignorePause) return TimeHelper::deltaTimeIgnorePause();
    if (m_ignoreTimescale) return TimeHelper::unscaledDeltaTime();
    return TimeHelper::deltaTime();
}

std::string Clock::ToString() const { return m_timeStamp.ToString(); }

}  // namespace Module
