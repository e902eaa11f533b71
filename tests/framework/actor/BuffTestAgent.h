#pragma once
// A small buff owner for the buff tests: a TestAgent that answers the buff role with a schedule
// set by the test, and buff kinds that write what happens to them into one shared log.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TestAgent.h"
#include "framework/actor/Buff.h"
#include "framework/actor/BuffCtrl.h"
#include "framework/actor/IBuffObject.h"

namespace Module::Testing {

class BuffTestAgent : public TestAgent, public virtual IBuffObject {
public:
    BuffTestAgent() : buffs(Adopt(std::make_unique<BuffCtrl>(*this))) {
        Create();
        Born();
    }

    // IBuffObject: every buff gets the schedule set here.
    int32_t GetMaxBuffLayer(Buff&) override { return 1; }
    float GetBuffTotalTime(Buff&) override { return totalTime; }
    std::vector<float> GetBuffInterval(Buff&) override { return interval; }
    void OnAddBuff(Buff&) override {}
    void OnRemoveBuff(Buff&) override {}

    // The rest of the role.
    Delegate<>& onSwitchStation() override { return switchStation; }
    bool SwitchTarget(ITarget*) override { return false; }
    engine::Ref<engine::Transform> transform() const override { return {}; }

    float totalTime = 10.0f;
    std::vector<float> interval;
    Delegate<> switchStation;
    BuffCtrl& buffs;
};

// What happened to a buff, in order: "tick <index> at <time> (<scheduled>)", "remove", "stop".
struct BuffEvents {
    std::vector<std::string> log;
    std::vector<float> tickTimes;
    std::vector<float> scheduled;
    int removes = 0;
    int stops = 0;
};

// A buff kind that records its ticks and removal, and may run a hook at a tick.
class RecordingBuff : public Buff {
public:
    static constexpr std::string_view buffName = "Recording";
    std::string_view name() const override { return buffName; }

    void OnRemove() override {
        Buff::OnRemove();
        if (events) ++events->removes;
    }
    void Stop() override {
        Buff::Stop();
        if (events) ++events->stops;
    }
    void OnInterval(int32_t index) override {
        if (events) {
            events->tickTimes.push_back(time());
            events->scheduled.push_back(totalIntervaltime());
            events->log.push_back("tick " + std::to_string(index));
        }
        if (onTick) onTick(index);
    }

    BuffEvents* events = nullptr;
    std::function<void(int32_t)> onTick;
};

// Another kind under the same name, for the policies that look at the kind.
class OtherBuff : public Buff {
public:
    static constexpr std::string_view buffName = RecordingBuff::buffName;
    std::string_view name() const override { return buffName; }
};

// A kind of another name.
class ShieldBuff : public Buff {
public:
    static constexpr std::string_view buffName = "Shield";
    std::string_view name() const override { return buffName; }
};

}  // namespace Module::Testing
