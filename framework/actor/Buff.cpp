/*
 * Keeps a buff's clock and fires its ticks. Kinds override the virtual hooks, while OnUpdate is
 * fixed and only reports the end by returning false, leaving OnRemove to its caller.
 */
#include "framework/actor/Buff.h"

namespace Module {

void Buff::OnInit(IBuffObject& owner, BuffType type, const std::vector<std::any>&) {
    _owner = &owner;
    _type = type;
}

void Buff::OnAdd() { _isActive = true; }

void Buff::OnRemove() {
    _layCount = 0;
    _isActive = false;
}

void Buff::OnInterval(int32_t) {}

// The active and pause flags are left alone, so restarting a paused buff does not resume it.
void Buff::Restart(const BuffOption& option) {
    _option = option;
    _time = 0;
    _totalIntervaltime = 0;
    _intervalIndex = 0;
}

void Buff::Pause() { _isPause = true; }

void Buff::Continue() { _isPause = false; }

void Buff::Stop() { _isActive = false; }

bool Buff::OnUpdate(float detaTime) {
    if (!isActive()) return false;
    _time += detaTime;
    // Tested before the ticks, so with a total of 3 and an interval of 1 the ticks come at 1 and
    // 2, not at 3.
    if (_option.totalTime <= _time) {
        Stop();
        return false;
    }
    const std::vector<float>& interval = _option.interval;
    if (interval.empty()) return true;
    const size_t count = interval.size();
    const size_t slot = count == 1 ? 0 : static_cast<size_t>(_intervalIndex) % count;
    const float next = interval[slot] + _totalIntervaltime;
    if (_time >= next) {
        // Storing the scheduled time, not the current one, stops drift: a tick due at 1 but seen
        // at 1.3 still puts the next at 2. Both counters move before the callback, so a Restart
        // made inside OnInterval keeps its zeros.
        _totalIntervaltime = next;
        const int32_t index = _intervalIndex;
        // The count wraps instead of overflowing (years of ticks at one per frame).
        _intervalIndex = index == INT32_MAX ? 0 : index + 1;
        OnInterval(index);
    }
    return true;
}

}  // namespace Module
