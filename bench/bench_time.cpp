// One frame's poll of 1,000 active waits (Async::Update) and one frame's tick of 1,000 running
// clocks (Clock::Update), each with the number of allocations per frame (goal: 0).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "CountingNew.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "framework/time/Async.h"
#include "framework/time/Clock.h"

namespace {

constexpr int kCount = 1000;

// Waits 1e9 seconds, far longer than a run, so no wait completes and each poll goes over the same
// kCount entries.
engine::Routine LongWait() { co_await Module::Async::WaitforSeconds(1e9f); }

// The returned vector owns the clocks, so the caller has to hold it for as long as Clock::Update
// may tick them.
std::vector<std::unique_ptr<Module::Clock>> StartClocks() {
    std::vector<std::unique_ptr<Module::Clock>> clocks;
    for (int i = 0; i < kCount; ++i) {
        clocks.push_back(std::make_unique<Module::Clock>());
        clocks.back()->SetInterval(1.0f);
        clocks.back()->onSecond.Add([](int32_t s) { benchmark::DoNotOptimize(s); });
        clocks.back()->StartTick();
    }
    return clocks;
}

// The caller reads before after its setup, or the setup's allocations would be spread over the
// frames. kAvgIterations divides by the iteration count: 3,000 allocations over 1,000 iterations
// read as 3.
void Report(benchmark::State& state, size_t before) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
}

void BM_PollWaits(benchmark::State& state) {
    engine::Time::Reset();
    engine::Time::BeginFrame(1.0f / 60.0f);
    for (int i = 0; i < kCount; ++i) LongWait();
    Module::Async::Update();  // settles the list
    const size_t before = g_allocations;
    for (auto _ : state) Module::Async::Update();
    Report(state, before);
    // The library may call this function several times to find an iteration count; waits left
    // behind would add to the next call's 1,000.
    Module::Async::Reset();
}

void BM_TickClocks(benchmark::State& state) {
    engine::Time::Reset();
    engine::Time::BeginFrame(1.0f / 60.0f);
    auto clocks = StartClocks();
    Module::Clock::Update();
    const size_t before = g_allocations;
    for (auto _ : state) Module::Clock::Update();
    Report(state, before);
    // Runs while the vector still owns the clocks, which are destroyed at the end of the function.
    Module::Clock::KillAll();
}

// One iteration runs both updates, so allocs/frame is their sum.
void BM_WaitsAndClocks(benchmark::State& state) {
    engine::Time::Reset();
    engine::Time::BeginFrame(1.0f / 60.0f);
    for (int i = 0; i < kCount; ++i) LongWait();
    auto clocks = StartClocks();
    Module::Async::Update();
    Module::Clock::Update();
    const size_t before = g_allocations;
    for (auto _ : state) {
        Module::Async::Update();
        Module::Clock::Update();
    }
    Report(state, before);
    Module::Async::Reset();
    Module::Clock::KillAll();
}

BENCHMARK(BM_PollWaits)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickClocks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaitsAndClocks)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
