// One frame of World::Step over 10,000 active components with a per-frame hook, against a plain
// loop of virtual calls over the same objects. Goal: the frame within 2x of the loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

// External linkage, so that the compiler cannot prove the loop's calls monomorphic: the plain loop
// makes real virtual calls, as the world does.
namespace bench {
class Ticker : public engine::Behaviour {
public:
    void Update() override;
    int64_t ticks = 0;
};
void Ticker::Update() { ++ticks; }
}  // namespace bench

namespace {

using bench::Ticker;
constexpr int kComponents = 10000;

struct Scene {
    engine::World world;
    std::vector<Ticker*> tickers;
    Scene() {
        for (int i = 0; i < kComponents; ++i) tickers.push_back(world.CreateObject("T")->AddComponent<Ticker>());
        world.Step(1.0f / 60.0f);  // runs the Start phase once
    }
};

void BM_WorldStep(benchmark::State& state) {
    Scene s;
    for (auto _ : state) s.world.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(s.tickers.front()->ticks);
    state.SetItemsProcessed(state.iterations() * kComponents);
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        for (Ticker* t : s.tickers) t->Update();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(s.tickers.front()->ticks);
    state.SetItemsProcessed(state.iterations() * kComponents);
}

BENCHMARK(BM_PlainVirtualLoop);
BENCHMARK(BM_WorldStep);

}  // namespace

BENCHMARK_MAIN();
