// One tween update (the frame's tween phase) over 1,000 running tweens: float tweens through a
// getter and a setter, and world-position tweens of transforms. The allocations counter must read
// 0: an update allocates nothing in steady state.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

// Counting replacements of the global allocation functions (g++ mistakes the malloc/free pair
// inside them for a mismatch once they are inlined).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
int64_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kTweens = 1000;
constexpr float kLong = 1e6f;  // never completes while measured

void Measure(benchmark::State& state, engine::World& world) {
    world.Step(1.0f / 60.0f);  // every tween has started
    const int64_t before = allocations;
    for (auto _ : state) world.tweens().Update();
    state.counters["allocations"] = static_cast<double>(allocations - before);
    state.SetItemsProcessed(state.iterations() * kTweens);
}

void BM_FloatTweens(benchmark::State& state) {
    engine::World world;
    engine::Time::SetFixedDeltaTime(0);
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        engine::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, kLong).SetEase(engine::Ease::InOutQuad);
    }
    Measure(state, world);
    benchmark::DoNotOptimize(values.data());
}

void BM_MoveTweens(benchmark::State& state) {
    engine::World world;
    engine::Time::SetFixedDeltaTime(0);
    for (int i = 0; i < kTweens; ++i)
        engine::Tweens::Move(world.CreateObject("T")->transform(), {1, 2, 3}, kLong).SetIgnoreTimeScale();
    Measure(state, world);
}

}  // namespace

BENCHMARK(BM_FloatTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
