// One frame of 200 agents under their controllers against hand-written float accumulators doing
// the same work: each agent releases a skill whose chain is one 1 s time action (released again
// as soon as it ends) and carries two buffs ticking every 0.1 s. Goal: the controllers within 2x
// of the hand-written frame (docs/framework/actor.md has the figures).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/actor/AgentCtrlList.h"
#include "framework/actor/Buff.h"
#include "framework/actor/BuffCtrl.h"
#include "framework/actor/IBuffObject.h"
#include "framework/actor/IActiveSkill.h"
#include "framework/actor/ISkillObject.h"
#include "framework/actor/Skill.h"
#include "framework/actor/SkillCtrl.h"
#include "framework/actor/SkillRegistry.h"
#include "framework/actor/TimeAction.h"
#include "framework/time/Clock.h"

namespace {

constexpr int kAgents = 200;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSkillTime = 1.0f;
constexpr float kBuffInterval = 0.1f;

// Both benchmarks count into these, so each one zeroes them after building its agents and before
// its timed loop.
int64_t g_releases = 0;
int64_t g_ticks = 0;

// A skill of one time action.
class WaitSkill : public Module::Skill, public Module::IActiveSkill {
public:
    int32_t weight() const override { return 1; }
    void OnLoadToOwner(Module::ISkillObject& owner) override {
        Skill::OnLoadToOwner(owner);
        PushAction(std::make_unique<Module::SkillAction::TimeAction>(kSkillTime, owner));
    }

protected:
    // Counts a release whichever way it ended, since the flag is ignored.
    void OnReleaseEnd(bool) override { ++g_releases; }
};

// Two buff kinds that count their ticks.
class BurnBuff : public Module::Buff {
public:
    static constexpr std::string_view buffName = "Burn";
    std::string_view name() const override { return buffName; }
    void OnInterval(int32_t) override { ++g_ticks; }
};

class SlowBuff : public Module::Buff {
public:
    static constexpr std::string_view buffName = "Slow";
    std::string_view name() const override { return buffName; }
    void OnInterval(int32_t) override { ++g_ticks; }
};

// A monster-like owner: alive, silent, on a fixed frame time; a skill controller and a buff
// controller with two lasting buffs.
class BenchAgent : public virtual Module::ISkillObject, public virtual Module::IBuffObject {
public:
    // The controllers are added before the lifecycle calls so that these reach both of them, and
    // the buffs are added once OnBorn has run. The skills pointer does not own its controller: the
    // list does, so the pointer is good only while the list keeps it.
    BenchAgent() {
        skills = &ctrls.Add(std::make_unique<Module::SkillCtrl>(static_cast<Module::ISkillObject&>(*this)));
        auto& buffs = ctrls.Add(std::make_unique<Module::BuffCtrl>(static_cast<Module::IBuffObject&>(*this)));
        ctrls.OnCreat();
        ctrls.OnTransform(0);
        ctrls.OnBorn();
        buffs.AddBuff<BurnBuff>(BurnBuff::buffName, Module::BuffType::Independent, 1);
        buffs.AddBuff<SlowBuff>(SlowBuff::buffName, Module::BuffType::Independent, 1);
    }
    // Clearing here, in the destructor's body, lets the controllers go while the agent they hold
    // as their owner still has its members and overrides.
    ~BenchAgent() override { ctrls.Clear(); }

    // Update comes before the release, so a skill that ends in this frame is released again in the
    // same frame, as in PlainAgent::Frame.
    void Frame() {
        ctrls.OnUpdate();
        if (!skills->isBusy()) skills->TryRelease(nullptr);
    }

    Module::InitStation initStation() const override { return Module::InitStation::Normal; }
    bool isAlive() const override { return true; }
    Module::IAgentCtrl* GetAgentCtrlByType(std::type_index type) const override { return ctrls.Find(type); }
    std::string logName() const override { return "agent"; }
    bool isLog() const override { return false; }
    void LogFormat(std::string_view, std::span<const Module::FormatArg>) override {}
    void OnDrawGizmos() override {}
    void OnGUI() override {}
    float timeScale() const override { return 1.0f; }
    // Scaled and unscaled time are the same constant, so the simulated work does not depend on how
    // fast the benchmark runs.
    float GetUnscaleDelatime(bool) const override { return kFrame; }
    float GetDelatime(bool) const override { return kFrame; }
    void SetTimescale(float) override {}
    std::shared_ptr<Module::ITimeScaleTween> SetTimescale(float, float) override { return nullptr; }
    void OnTransform(int32_t) override {}
    Module::Delegate<>& onSwitchStation() override { return m_switch; }
    bool SwitchTarget(Module::ITarget*) override { return false; }
    bool canReleaseSkill() const override { return true; }
    float stopMoveDistance() const override { return 0; }
    void OnSkillLoad(Module::Skill&) override {}
    void OnSkillUnLoad(Module::Skill&) override {}
    std::vector<std::shared_ptr<Module::Skill>> GetSkills(int32_t) override { return {std::make_shared<WaitSkill>()}; }
    // Needs at least one loaded skill, because front() is taken without a check. Skill and
    // IActiveSkill are separate bases of WaitSkill, hence the dynamic_cast across them.
    Module::IActiveSkill* RefreshReadySkill() override {
        return dynamic_cast<Module::IActiveSkill*>(skills->allSkill().front().get());
    }
    engine::Ref<engine::Transform> transform() const override { return nullptr; }
    int32_t GetMaxBuffLayer(Module::Buff&) override { return 1; }
    // At 1/60 s a frame, 1e6 s is about 60 million frames, which keeps the buffs from running out
    // during a measurement.
    float GetBuffTotalTime(Module::Buff&) override { return 1e6f; }
    std::vector<float> GetBuffInterval(Module::Buff&) override { return {kBuffInterval}; }
    void OnAddBuff(Module::Buff&) override {}
    void OnRemoveBuff(Module::Buff&) override {}

private:
    Module::AgentCtrlList ctrls;
    Module::SkillCtrl* skills = nullptr;
    Module::Delegate<> m_switch;
};

// The same work by hand: per agent a skill timer reporting its progress each frame and its end
// through callbacks (as the skill's hooks are told), and buff accumulators calling their tick.
struct PlainSkill {
    bool busy = false;
    float time = 0;
    std::function<void(float)> onProgress;
    std::function<void(bool)> onEnd;
};

struct PlainBuff {
    float time = 0;
    // The time at which the next tick is due, measured on the same running total as time; the
    // first tick is due after one full interval.
    float nextTick = kBuffInterval;
    std::function<void()> onTick;
};

struct PlainAgent {
    PlainSkill skill;
    PlainBuff buffs[2];

    PlainAgent() {
        // Keeps the compiler from dropping the progress value, which nothing else reads.
        skill.onProgress = [](float p) { benchmark::DoNotOptimize(p); };
        skill.onEnd = [](bool) { ++g_releases; };
        for (PlainBuff& buff : buffs) buff.onTick = [] { ++g_ticks; };
    }

    void Frame() {
        // An idle skill skips this block and is started below with time 0, so its first step is
        // counted in the following frame. One pass then takes about 60 frames of 1/60 s.
        if (skill.busy) {
            skill.time += kFrame;
            skill.onProgress(skill.time / kSkillTime);
            if (skill.time >= kSkillTime) {
                skill.busy = false;
                skill.onEnd(true);
            }
        }
        if (!skill.busy) {
            skill.busy = true;
            skill.time = 0;
        }
        for (PlainBuff& buff : buffs) {
            buff.time += kFrame;
            // At most one tick a frame, which is enough while kFrame is shorter than the interval.
            // The due time moves on by 0.1 instead of time being reset, so a tick noticed late,
            // say at 0.11, still leaves the next one due at 0.2.
            if (buff.time >= buff.nextTick) {
                buff.nextTick += kBuffInterval;
                buff.onTick();
            }
        }
    }
};

void BM_AgentsHandWritten(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainAgent>> agents;
    for (int i = 0; i < kAgents; ++i) agents.push_back(std::make_unique<PlainAgent>());
    g_releases = 0;
    g_ticks = 0;
    for (auto _ : state) {
        for (auto& agent : agents) agent->Frame();
        // Makes the agents' writes count as observable, so the loop's work cannot be optimized
        // away.
        benchmark::ClobberMemory();
    }
    // kIsRate divides by the measured time, so this is releases per second of benchmark time and
    // not of simulated time. A faster frame gives a higher figure.
    state.counters["releases/s"] = benchmark::Counter(static_cast<double>(g_releases), benchmark::Counter::kIsRate);
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(g_ticks), benchmark::Counter::kIsRate);
}

void BM_AgentsControllers(benchmark::State& state) {
    // The library may call this function several times with growing iteration counts, so the
    // registry is rebuilt on each call, before any agent is made.
    Module::SkillRegistry::Reset();
    Module::SkillRegistry::Register<WaitSkill>("WaitSkill");
    std::vector<std::unique_ptr<BenchAgent>> agents;
    for (int i = 0; i < kAgents; ++i) agents.push_back(std::make_unique<BenchAgent>());
    g_releases = 0;
    g_ticks = 0;
    for (auto _ : state) {
        for (auto& agent : agents) agent->Frame();
        // The shared clock moves once per iteration, after all 200 agents, and its cost is part of
        // the measured frame.
        Module::Clock::Update();
    }
    state.counters["releases/s"] = benchmark::Counter(static_cast<double>(g_releases), benchmark::Counter::kIsRate);
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(g_ticks), benchmark::Counter::kIsRate);
    // The agents go first, so their controllers are cleared before the shared clock is emptied for
    // the next call.
    agents.clear();
    Module::Clock::KillAll();
}

BENCHMARK(BM_AgentsHandWritten)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AgentsControllers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
