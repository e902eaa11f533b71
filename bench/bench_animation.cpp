// One animator phase over 100 animators of three layers, each layer cross-fading between two
// 2 s states every 2 s and firing three events per pass to a receiver on the object, against a
// hand-written loop that advances the same 300 state clocks and scans their event lists; both
// count the events they delivered per phase, which must agree.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

constexpr int kAnimators = 100;
constexpr int kLayers = 3;
constexpr float kFrame = 1.0f / 60.0f;

// Two 2 s states per layer, each leaving for the other at its end with a 0.25 s cross-fade.
std::string ControllerJson() {
    constexpr const char* kState = R"({{"name": "{0}{2}", "clip": {{"length": 2}}, "speedParameter": "Speed",
        "events": [{{"time": 0.5, "function": "Step"}}, {{"time": 1.0, "function": "Swing"}}, {{"time": 1.5, "function": "Step"}}],
        "transitions": [{{"to": "{1}{2}", "exitTime": 1, "duration": 0.25, "fixedDuration": true}}]}})";
    std::string layers;
    for (int l = 0; l < kLayers; ++l)
        layers += fmt::format(R"({}{{"name": "L{}", "weight": 1, "states": [{}, {}]}})", l ? "," : "", l,
                              fmt::format(kState, "A", "B", l), fmt::format(kState, "B", "A", l));
    return fmt::format(R"({{"parameters": [{{"name": "Speed", "type": "float", "default": 1}}], "layers": [{}]}})", layers);
}

class Counter final : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    bool OnAnimationEvent(const engine::AnimationEvent& event) override {
        if (event.functionName == "Step") ++steps;
        else if (event.functionName == "Swing") ++swings;
        else return false;
        return true;
    }
    int64_t steps = 0;
    int64_t swings = 0;
};

void BM_AnimatorPhase(benchmark::State& state) {
    engine::World world;
    engine::Time::SetFixedDeltaTime(0);
    engine::Assets::RegisterText("Assets/Bundles/Bench/Body.controller", ControllerJson());
    const auto controller = engine::Assets::Load<engine::AnimatorController>("Assets/Bundles/Bench/Body.controller");
    std::vector<Counter*> counters;
    for (int i = 0; i < kAnimators; ++i) {
        engine::SceneObject* o = world.CreateObject("Monster");
        auto* animator = o->AddComponent<engine::Animator>();
        animator->SetController(controller);
        counters.push_back(o->AddComponent<Counter>());
        for (int l = 0; l < kLayers; ++l)  // spread the passes over the frames
            animator->Play(fmt::format("A{}", l), l, static_cast<float>((i * kLayers + l) % 97) / 97.0f);
    }
    const auto events = [&] {
        int64_t n = 0;
        for (const Counter* c : counters) n += c->steps + c->swings;
        return n;
    };
    world.Step(kFrame);  // every state entered
    for (int i = 0; i < 600; ++i) world.animators().Update();  // past the first transitions
    const int64_t eventsBefore = events();
    for (auto _ : state) world.animators().Update();
    state.counters["events/phase"] = static_cast<double>(events() - eventsBefore) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kAnimators * kLayers);
}

// The same clocks by hand: each advances, scans its state's event list and switches state at
// its end (the cross-fade kept as a second clock for its length).
struct HandClock {
    double time = 0;
    double fadeLeft = 0;
    double fadeTime = 0;
    int32_t state = 0;
};

// The receiver does what the component's does: it dispatches on the function's name.
struct HandReceiver {
    virtual ~HandReceiver() = default;
    virtual bool Receive(const std::string& function) = 0;
};

struct HandCounter final : HandReceiver {
    bool Receive(const std::string& function) override {
        if (function == "Step") ++steps;
        else if (function == "Swing") ++swings;
        else return false;
        return true;
    }
    int64_t steps = 0;
    int64_t swings = 0;
};

void BM_HandWrittenClocks(benchmark::State& state) {
    struct Event {
        double time;
        std::string function;
    };
    const std::vector<Event> events = {{0.5, "Step"}, {1.0, "Swing"}, {1.5, "Step"}};
    constexpr double kLength = 2.0;
    constexpr double kFade = 0.25;
    std::vector<HandClock> clocks(kAnimators * kLayers);
    std::vector<std::unique_ptr<HandCounter>> receivers;
    for (int i = 0; i < kAnimators; ++i) receivers.push_back(std::make_unique<HandCounter>());
    for (size_t i = 0; i < clocks.size(); ++i) clocks[i].time = kLength * static_cast<double>(i % 97) / 97.0;
    const auto scan = [&](double from, double to, HandReceiver& r) {
        for (const Event& e : events)
            if (e.time > from && e.time <= to) r.Receive(e.function);
    };
    const auto frame = [&] {
        for (size_t i = 0; i < clocks.size(); ++i) {
            HandClock& c = clocks[i];
            HandReceiver& r = *receivers[i / kLayers];
            scan(c.time, c.time + kFrame, r);
            c.time += kFrame;
            if (c.fadeLeft > 0) {
                scan(c.fadeTime, c.fadeTime + kFrame, r);
                c.fadeTime += kFrame;
                c.fadeLeft -= kFrame;
            }
            if (c.time >= kLength) {
                c.fadeTime = c.time;
                c.fadeLeft = kFade;
                c.time = 0;
                c.state ^= 1;
            }
        }
    };
    const auto fired = [&] {
        int64_t n = 0;
        for (const auto& r : receivers) n += r->steps + r->swings;
        return n;
    };
    for (int i = 0; i < 600; ++i) frame();
    const int64_t eventsBefore = fired();
    for (auto _ : state) frame();
    state.counters["events/phase"] = static_cast<double>(fired() - eventsBefore) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * kAnimators * kLayers);
}

}  // namespace

BENCHMARK(BM_AnimatorPhase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandWrittenClocks)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
