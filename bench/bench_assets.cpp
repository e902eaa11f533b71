// Pooling against creating and destroying: 10,000 instances of one prefab path taken and returned,
// against the same 10,000 instantiated and destroyed. Loads complete at once (latency 0).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"

namespace {

// Both benchmarks call Prepare, build their own World with one parent object, and count one item
// per instance, so their rates compare directly. BM_Pooled fills the pool before timing and then
// measures only taking and returning. BM_CreateDestroy makes new instances in each iteration and
// has to step the World before the old ones are gone.
constexpr int kCount = 10000;
constexpr const char* kPath = "Effect/Spark.prefab";
constexpr const char* kPrefab = R"({"name": "Spark", "layer": 3,
  "transform": {"position": [0, 1, 0], "scale": [0.5, 0.5, 0.5]},
  "children": [{"name": "Glow"}, {"name": "Trail", "active": false}]})";

// The resets come first, so the latency and the prefab text set below are in place when a
// benchmark starts. The text is registered under the address that GetAssetsPath makes from kPath,
// the same one BM_CreateDestroy instantiates.
void Prepare() {
    engine::Assets::Reset();
    Module::ObjectPool::Reset();
    Module::AssetLoad::Reset();
    engine::Assets::SetLatency(0);
    engine::Assets::RegisterText(Module::AssetLoad::GetAssetsPath(kPath), kPrefab);
}

void BM_Pooled(benchmark::State& state) {
    Prepare();
    engine::World world;
    engine::SceneObject* parent = world.CreateObject("Parent");
    auto pool = Module::ObjectPool::GetPool(kPath, parent->transform());
    std::vector<engine::SceneObject*> taken;
    taken.reserve(kCount);
    auto take = [&taken](engine::SceneObject* o) { taken.push_back(o); };
    for (int i = 0; i < kCount; ++i) pool->GetObject(parent->transform(), take);  // warm: the pool holds 10,000
    for (auto* o : taken) pool->ReturnObject(o, true);
    for (auto _ : state) {
        // Clearing keeps the reserved capacity, so push_back allocates nothing while timed.
        taken.clear();
        for (int i = 0; i < kCount; ++i) pool->GetObject(parent->transform(), take);
        for (auto* o : taken) pool->ReturnObject(o, true);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::Assets::Reset();
    Module::ObjectPool::Reset();
}
BENCHMARK(BM_Pooled)->Unit(benchmark::kMillisecond);

void BM_CreateDestroy(benchmark::State& state) {
    Prepare();
    engine::World world;
    engine::SceneObject* parent = world.CreateObject("Parent");
    const std::string address = Module::AssetLoad::GetAssetsPath(kPath);
    std::vector<engine::SceneObject*> made;
    made.reserve(kCount);
    for (auto _ : state) {
        made.clear();
        for (int i = 0; i < kCount; ++i) made.push_back(engine::Assets::Instantiate(address, parent->transform()));
        for (auto* o : made) engine::Assets::ReleaseInstance(o);
        // Part of the timed work: without it, released instances would pile up from one iteration
        // to the next.
        world.Step(1.0f / 30.0f);  // destruction takes effect at the end of the frame
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::Assets::Reset();
}
BENCHMARK(BM_CreateDestroy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
