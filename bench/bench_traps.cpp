// The spike traps of a level: one frame of 20 fire traps whose spikes test 60 live monsters
// against their turned boxes, against the same 1200 turned-box tests in a plain loop. The
// monsters stand beside the spikes, so every test runs and nobody dies.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "framework/core/Tools.h"
#include "game/GameBoot.h"
#include "game/level/PropsCreator.h"
#include "game/level/Traps.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"

namespace {

constexpr int kTraps = 20;
constexpr int kMonsters = 60;

// A monster that only stands: alive, never updated.
class StandingMonster final : public Game::Monster {
protected:
    std::string GetLayerDefaultAnimation(int32_t) override { return {}; }
};

// Both benchmarks build this same room, so their tests see the same boxes and points. The world
// owns the objects and spikes only points at them; world is declared first and so destroyed last,
// after the lists that refer into it.
struct TrapRoom {
    engine::World world;
    Game::MonsterCtrl monsters;
    std::vector<Game::Dici*> spikes;

    TrapRoom() {
        Game::GameBoot::RegisterComponents();
        for (int i = 0; i < kTraps; ++i) {
            engine::SceneObject* model = world.CreateObject("FireTrap");
            // Each trap stands 3 further along x and is turned 10 degrees more: trap 7 is at x =
            // 21, turned by 70.
            model->transform()->SetPosition({i * 3.0F, 0, 0});
            model->transform()->SetEulerAngles({0, i * 10.0F, 0});
            // The model stays inactive while its parts are added and linked, and is activated only
            // once the trap and its spikes refer to each other.
            model->SetActive(false);
            auto* trap = model->AddComponent<Game::FireTrap>();
            trap->damageDelay = 1e6F;  // no thrust during the run
            engine::SceneObject* object = world.CreateObject("Dici", model->transform());
            auto* box = object->AddComponent<engine::BoxCollider>();
            box->SetSize({2, 0.5F, 2});
            auto* dici = object->AddComponent<Game::Dici>();
            dici->collider = engine::Ref<engine::BoxCollider>(box);
            dici->parent = engine::Ref<Game::PropsBase>(trap);
            trap->dici = engine::Ref<Game::Dici>(dici);
            model->SetActive(true);
            engine::SceneObject* spawnerObject = world.CreateObject("Creator");
            spawnerObject->SetActive(false);
            auto* creator = spawnerObject->AddComponent<Game::PropsCreator>();
            creator->id = 5000 + i;
            creator->model = Game::PropsModelName::FireTrap;
            creator->staticLoad = true;
            creator->initLocalCount = -1;
            creator->remainInteractiveCount = -1;
            creator->props = engine::Ref<Game::PropsBase>(trap);
            spawnerObject->SetActive(true);
            creator->LoadModel([] {});
            // Init takes the creator's initLogical, so it follows the creator's setup and
            // LoadModel.
            trap->Init(creator->initLogical, nullptr, std::nullopt);
            spikes.push_back(dici);
        }
        for (int i = 0; i < kMonsters; ++i) {
            engine::SceneObject* object = world.CreateObject("Monster");
            // Only the height keeps the monsters out of the boxes. Monster 3 is at x = 3, right
            // over trap 1, and z = 0.5 is within the half depth of 1, but y = 1.5 is above the
            // half height of 0.25. Turning about y does not change that.
            object->transform()->SetPosition({i * 1.0F, 1.5F, 0.5F});
            auto* monster = object->AddComponent<StandingMonster>();
            object->SetActive(false);
            monster->initStation(Module::InitStation::Normal);
            monsters.exitMonster.emplace_back(monster);
        }
        // One step ahead of the timed loop keeps the first frame's work out of the figures.
        world.Step(1.0F / 30.0F);
    }
};

void BM_SpikeTraps(benchmark::State& state) {
    TrapRoom room;
    for (auto _ : state) room.world.Step(1.0F / 30.0F);
    // A computed 20 * 60 = 1200, not a measured count.
    state.counters["boxTests/frame"] = kTraps * kMonsters;
}
BENCHMARK(BM_SpikeTraps)->Unit(benchmark::kMicrosecond);

// The baseline: positions are copied once, as the monsters stand still, and no world step runs in
// the loop.
void BM_PlainBoxTests(benchmark::State& state) {
    TrapRoom room;
    std::vector<engine::Vector3> points;
    for (const auto& ref : room.monsters.exitMonster) points.push_back(ref.Get()->transform()->position());
    for (auto _ : state) {
        int inside = 0;
        for (Game::Dici* dici : room.spikes) {
            const engine::Vector3 size = dici->collider.Get()->size();
            // Centred on zero because the box is in the spike's own space; the transform passed
            // below brings in its place and turn.
            const engine::Bounds bounds(engine::Vector3::zero(), size);
            for (const engine::Vector3& p : points) inside += Module::Tools::ContainRotateBounds(bounds, *dici->transform(), p);
        }
        // Uses the sum, so that the compiler cannot drop the tests.
        benchmark::DoNotOptimize(inside);
    }
}
BENCHMARK(BM_PlainBoxTests)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
