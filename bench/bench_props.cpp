// The props of a level: 300 spawners' node entry (each loads its model, retags it, initialises
// the prop and binds its look point) against instantiating the same 300 models; and the 300
// spawners' saved records against the same 300 records built and written with nlohmann-json.
// Loads complete at once (latency 0).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/assets/AssetLoad.h"
#include "game/GameBoot.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"
#include "game/level/TaskNode.h"

namespace {

// Times two pairs of workloads over the same number of items, so the rates in each pair compare
// directly. The loading pair builds fresh objects with the timer paused, starts all requests, then
// steps the world until a counter raised by the callbacks reaches kCount. The saving pair compares
// the text from spawners prepared once by Recorded with equivalent records built by hand. The
// cases that use the engine call Prepare first, because assets, layer names and component types
// are static state shared between benchmarks.
constexpr int kCount = 300;
constexpr const char* kPath = "Props/Scene/Blood.prefab";
// The root and its child both start on layer 16, which Prepare names. The component types named
// here must be known before the text is instantiated, hence RegisterComponents in Prepare.
constexpr const char* kModel = R"({"name": "Blood", "layer": 16,
  "components": [{"type": "PropsBase"}, {"type": "BoxCollider", "fields": {"center": [0, 0.5, 0], "size": [0.4, 0.4, 0.4]}}],
  "children": [{"name": "LookPoint", "layer": 16, "transform": {"position": [0, 1, 0]},
    "components": [{"type": "MeshRenderer", "fields": {"localBounds": {"center": [0, 0, 0], "size": [0.2, 0.2, 0.2]}}},
                   {"type": "LookPoint"}]}]})";

void Prepare() {
    // Both resets come before the latency and the model text are set, so leftovers from an earlier
    // benchmark are dropped and not the new settings.
    engine::Assets::Reset();
    Module::AssetLoad::Reset();
    engine::Assets::SetLatency(0);
    engine::LayerMask::SetLayerName(15, "Props");
    engine::LayerMask::SetLayerName(16, "UnVisiableProps");
    Game::GameBoot::RegisterComponents();
    engine::Assets::RegisterText(Module::AssetLoad::GetAssetsPath(kPath), kModel);
}

std::vector<Game::PropsCreator*> Spawners(engine::World& world) {
    std::vector<Game::PropsCreator*> list;
    for (int i = 0; i < kCount; ++i) {
        engine::SceneObject* object = world.CreateObject("Creator");
        // The object stays inactive until id, model and matchInfo are filled in, so whatever runs
        // on activation finds a complete spawner.
        object->SetActive(false);
        auto* creator = object->AddComponent<Game::PropsCreator>();
        // Ids run from 1000 to 1299 without repeats, while the match keys cycle from key0 to key9,
        // so each key is shared by 30 spawners.
        creator->id = 1000 + i;
        creator->model = Game::PropsModelName::Blood;
        creator->matchInfo = {"key" + std::to_string(i % 10)};
        object->SetActive(true);
        list.push_back(creator);
    }
    return list;
}

void Clear(engine::World& world, const std::vector<engine::SceneObject*>& objects) {
    for (engine::SceneObject* o : objects) world.Destroy(o);
    // Both callers have the timer paused here, so the clean-up done in this frame is not counted,
    // nor left for the next timed pass.
    world.Step(1.0f / 30.0f);
}

void BM_LoadPros(benchmark::State& state) {
    Prepare();
    engine::World world;
    Game::TaskNode node;
    node.id = 1;
    int answered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<Game::PropsCreator*> creators = Spawners(world);
        // Reset before the requests go out, as a callback may already raise it inside OnNodeEnter.
        // The callbacks hold it by reference, so it lives outside the loop.
        answered = 0;
        state.ResumeTiming();
        // The timed part covers the calls and also the frames stepped afterwards. It ends only
        // when all 300 callbacks have come, so a pass never stops on half-built props.
        for (Game::PropsCreator* creator : creators) creator->OnNodeEnter(&node, [&answered](Game::PropsBase*) { ++answered; });
        while (answered < kCount) world.Step(1.0f / 30.0f);
        state.PauseTiming();
        std::vector<engine::SceneObject*> objects;
        for (Game::PropsCreator* creator : creators) objects.push_back(creator->gameObject());
        Clear(world, objects);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::Assets::Reset();
}
BENCHMARK(BM_LoadPros)->Unit(benchmark::kMillisecond);

void BM_PlainInstantiate(benchmark::State& state) {
    Prepare();
    engine::World world;
    int answered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<engine::SceneObject*> parents;
        // Empty parents are made off the clock, as the spawners are in BM_LoadPros, which leaves
        // only the model's instantiation to be timed.
        for (int i = 0; i < kCount; ++i) parents.push_back(world.CreateObject("Parent"));
        answered = 0;
        state.ResumeTiming();
        for (engine::SceneObject* parent : parents)
            Module::AssetLoad::Instantiate(kPath, parent->transform(), [&answered](const Module::InstanceHandle&) { ++answered; });
        while (answered < kCount) world.Step(1.0f / 30.0f);
        state.PauseTiming();
        Clear(world, parents);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::Assets::Reset();
}
BENCHMARK(BM_PlainInstantiate)->Unit(benchmark::kMillisecond);

// The spawners with their props in place and one recorded command each.
std::vector<Game::PropsCreator*> Recorded(engine::World& world) {
    Game::TaskNode node;
    node.id = 1;
    int answered = 0;
    std::vector<Game::PropsCreator*> creators = Spawners(world);
    for (Game::PropsCreator* creator : creators) creator->OnNodeEnter(&node, [&answered](Game::PropsBase*) { ++answered; });
    while (answered < kCount) world.Step(1.0f / 30.0f);
    // Commands are sent only once every prop has answered. The Save flag and the arguments "a" and
    // "b" give each spawner a record with content, matching the one BM_PlainJson writes by hand.
    for (Game::PropsCreator* creator : creators)
        creator->RunLogical("Off", creator, Module::RunLogicalFlag::Save, "", {"a", "b"});
    world.Step(1.0f / 30.0f);
    return creators;
}

void BM_PropsSave(benchmark::State& state) {
    Prepare();
    engine::World world;
    const std::vector<Game::PropsCreator*> creators = Recorded(world);
    size_t bytes = 0;
    for (auto _ : state) {
        // The world is not stepped between passes, so the same spawners are written out each time.
        // Adding up the sizes gives every returned text a use, and DoNotOptimize after the loop
        // keeps the sum alive.
        for (Game::PropsCreator* creator : creators) bytes += creator->GetWriteDate().size();
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::Assets::Reset();
}
BENCHMARK(BM_PropsSave)->Unit(benchmark::kMicrosecond);

void BM_PlainJson(benchmark::State& state) {
    size_t bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            // The ordered type keeps the fields as inserted, where plain nlohmann::json would sort
            // them by name. It is created anew for every record, so its allocations count as part
            // of the cost.
            nlohmann::ordered_json json;
            json["lastRunlogicalName"] = "Off";
            json["saveStation"] = 2;
            json["runlogicalArgs"] = std::vector<std::string>{"a", "b"};
            json["reciverCount"] = nullptr;
            json["propsData"] = nullptr;
            json["interactiveCount"] = 0;
            json["initStation"] = 0;
            json["mapIsGet"] = false;
            // Without an indent argument dump writes compact text: this record takes 162 bytes, so
            // one pass adds 300 * 162 = 48,600.
            bytes += json.dump().size();
        }
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainJson)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
