#pragma once
// The base of every buff: a timed effect on an agent that lasts its total time, fires ticks on its
// interval schedule and ends by itself, by removal or with the agent. Buff kinds derive from it;
// each kind's fixed name is a static of its class, returned by name():
//
//   class Paralysis : public Buff {
//   public:
//       static constexpr std::string_view buffName = "Paralysis";
//       std::string_view name() const override { return buffName; }
//   };
//
// The schedule: every update adds the owner's delta to `time`; once `time` reaches the total time
// the buff stops (no tick in that update). The intervals are used in turn and accumulated: with
// [1, 2] the ticks are scheduled at 1, 3, 4, 6, 7 s. At most one tick per update, so after a long
// frame the ticks catch up one per update on their accumulated schedule.
#include <any>
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/actor/BuffOption.h"
#include "framework/actor/BuffType.h"

namespace Module {

class IBuffObject;

// Cache-line aligned: the per-update fields share one line.
class alignas(64) Buff {
public:
    Buff() = default;
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;
    virtual ~Buff() = default;

    // The owner, once initialised.
    IBuffObject* owner() const { return _owner; }
    int32_t layCount() const { return _layCount; }
    // Added, not yet removed or stopped, and not paused.
    bool isActive() const { return _isActive && !_isPause; }
    bool isPause() const { return _isPause; }
    BuffType type() const { return _type; }
    // Seconds elapsed since the last restart.
    float time() const { return _time; }
    // Ticks fired since the last restart.
    int32_t intervalIndex() const { return _intervalIndex; }
    // The scheduled time of the last tick.
    float totalIntervaltime() const { return _totalIntervaltime; }
    // The schedule of the last restart.
    const BuffOption& option() const { return _option; }

    // The kind's fixed name.
    virtual std::string_view name() const = 0;
    // Stores owner and type; the arguments are for the kinds.
    virtual void OnInit(IBuffObject& owner, BuffType type, const std::vector<std::any>& args);
    // Active.
    virtual void OnAdd();
    // Layer 0 and inactive.
    virtual void OnRemove();
    // The tick numbered `index` (0 first) since the last restart; nothing here.
    virtual void OnInterval(int32_t index);
    // Takes the option; time, tick count and last tick back to 0.
    virtual void Restart(const BuffOption& option);
    // Sets / clears the pause flag: a paused buff keeps its time and ticks.
    virtual void Pause();
    virtual void Continue();
    // Inactive.
    virtual void Stop();

    // Advances the buff by `detaTime` seconds; whether it goes on (false: inactive, paused, or
    // its total time reached, when it stops).
    bool OnUpdate(float detaTime);

protected:
    // What an update reads comes first, in the buff's first cache line.
    bool _isActive = false;
    bool _isPause = false;
    BuffType _type = BuffType::IgnoreSecond;
    float _time = 0;
    int32_t _intervalIndex = 0;
    float _totalIntervaltime = 0;
    BuffOption _option;
    IBuffObject* _owner = nullptr;
    int32_t _layCount = 0;

private:
    friend class BuffCtrl;
};

}  // namespace Module
