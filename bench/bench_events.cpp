// EventCenter.Dispatch with one int argument against a plain loop over std::function and
// against Boost.Signals2, to 1 and to 10 listeners.
#include <benchmark/benchmark.h>

#include <boost/signals2.hpp>
#include <functional>
#include <vector>

#include "framework/events/EventCenter.h"

namespace {

// Each benchmark attaches state.range(0) listeners before timing and then sends the value 1 to
// them once per iteration. All listeners end in the same Listener function, so the differences
// between the timings come from the dispatch. The two EventCenter variants differ in how the event
// is named: by a typed key object or by a text id.
int sink = 0;

void Listener(int v) { benchmark::DoNotOptimize(sink += v); }

Module::TypedEventKey<int> BenchKey{"BenchTyped"};

void BM_EventCenterTypedKey(benchmark::State& state) {
    // The library calls this function several times, for each argument and while it settles the
    // iteration count; without the reset, listeners of earlier calls would still be registered.
    Module::EventCenter::Reset();
    for (int64_t i = 0; i < state.range(0); ++i) Module::EventCenter::Register(BenchKey, [](int v) { Listener(v); });
    for (auto _ : state) Module::EventCenter::Dispatch(BenchKey, 1);
}

void BM_EventCenterTextId(benchmark::State& state) {
    Module::EventCenter::Reset();
    for (int64_t i = 0; i < state.range(0); ++i)
        Module::EventCenter::Register<int>("BenchText", [](int v) { Listener(v); });
    for (auto _ : state) Module::EventCenter::Dispatch<int>("BenchText", 1);
}

void BM_PlainFunctionLoop(benchmark::State& state) {
    std::vector<std::function<void(int)>> listeners;
    for (int64_t i = 0; i < state.range(0); ++i) listeners.emplace_back([](int v) { Listener(v); });
    for (auto _ : state)
        for (const auto& f : listeners) f(1);
}

void BM_BoostSignals2(benchmark::State& state) {
    boost::signals2::signal<void(int)> signal;
    for (int64_t i = 0; i < state.range(0); ++i) signal.connect([](int v) { Listener(v); });
    for (auto _ : state) signal(1);
}

BENCHMARK(BM_EventCenterTypedKey)->Arg(1)->Arg(10);
BENCHMARK(BM_EventCenterTextId)->Arg(1)->Arg(10);
BENCHMARK(BM_PlainFunctionLoop)->Arg(1)->Arg(10);
BENCHMARK(BM_BoostSignals2)->Arg(1)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
