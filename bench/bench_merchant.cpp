// The merchant's watch for monsters. Four merchants over 40 live monsters that all stand beyond
// her radius (the step is 160 distance tests), against the same distance tests in a plain loop;
// and one merchant with 40 monsters within her radius behind a wall (one sight ray each), against
// the same 40 rays cast directly through Bullet's rayTest.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsScene.h"
#include "game/GameBoot.h"
#include "game/progression/Jessica.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"

namespace {

// Both far benchmarks build their room from these two counts, so their times stay comparable when
// either one changes.
constexpr int kMerchants = 4;
constexpr int kMonsters = 40;

// A monster that only stands: alive, never updated.
class StandingMonster final : public Game::Monster {
protected:
    // An empty name for every layer: the room adds no animator to these monsters, so there is
    // nothing to play.
    std::string GetLayerDefaultAnimation(int32_t) override { return {}; }
};

// Each merchant keeps a pointer to this room's own `monsters`, so the room has to stay where it
// was constructed; a copied or moved room would leave its merchants pointing at the old list.
struct MerchantRoom {
    engine::World world;
    Game::MonsterCtrl monsters;
    std::vector<Game::Jessica*> merchants;

    // Merchants along the x axis; monsters on a circle of `radius` around the first merchant,
    // behind a ring of walls when `walled`.
    MerchantRoom(int merchantCount, float radius, bool walled) {
        Game::GameBoot::RegisterComponents();
        // The content's layers the sight ray's obstacle mask names.
        engine::LayerMask::SetLayerName(9, "Wall");
        engine::LayerMask::SetLayerName(13, "Shop");
        for (int i = 0; i < merchantCount; ++i) {
            engine::SceneObject* object = world.CreateObject("Jessica");
            // Four merchants stand at x = 0, 0.5, 1 and 1.5. With radius 8 the first monster is at
            // x = 8, only 6.5 from the last merchant, so alertRadius must stay below 6.5 for the
            // far case to remain one of distance tests alone.
            object->transform()->SetPosition({i * 0.5F, 0, 0});
            // Switched off before the component goes on; the benchmarks call Watch themselves
            // instead of reaching it through a world step.
            object->SetActive(false);
            auto* merchant = object->AddComponent<Game::Jessica>();
            engine::SceneObject* eye = world.CreateObject("Eye", object->transform());
            eye->transform()->SetLocalPosition({0, 1.5F, 0});
            merchant->eye = engine::Ref<engine::Transform>(eye->transform());
            merchant->monsterCtrl = &monsters;
            merchant->isInGame = true;
            merchants.push_back(merchant);
        }
        for (int i = 0; i < kMonsters; ++i) {
            const float angle = 6.2831853F * static_cast<float>(i) / kMonsters;
            engine::SceneObject* object = world.CreateObject("Monster");
            object->transform()->SetPosition({std::cos(angle) * radius, 0, std::sin(angle) * radius});
            auto* monster = object->AddComponent<StandingMonster>();
            object->SetActive(false);
            // Set by hand, as is the entry in exitMonster below, which is the list the plain loops
            // walk.
            monster->initStation(Module::InitStation::Normal);
            monsters.exitMonster.emplace_back(monster);
        }
        if (walled) {
            // Four walls around the merchant, inside the monsters' circle.
            const float d = radius * 0.5F;
            const engine::Vector3 centres[] = {{d, 1, 0}, {-d, 1, 0}, {0, 1, d}, {0, 1, -d}};
            const engine::Vector3 sizes[] = {{0.2F, 4, 2 * radius}, {0.2F, 4, 2 * radius}, {2 * radius, 4, 0.2F}, {2 * radius, 4, 0.2F}};
            for (int w = 0; w < 4; ++w) {
                engine::SceneObject* wall = world.CreateObject("Wall");
                // Looked up by name, so the layer must have been named first, as it is at the top
                // of the constructor.
                wall->SetLayer(engine::LayerMask::NameToLayer("Wall"));
                wall->transform()->SetPosition(centres[w]);
                wall->AddComponent<engine::BoxCollider>()->SetSize(sizes[w]);
            }
        }
        world.Step(1.0F / 30.0F);
    }
};

void BM_MerchantWatchFar(benchmark::State& state) {
    MerchantRoom room(kMerchants, 8, false);
    for (auto _ : state)
        for (Game::Jessica* merchant : room.merchants) merchant->Watch();
    state.counters["distanceTests/frame"] = kMerchants * kMonsters;
    // Stays 1 only if Watch has left the first merchant in the game. A 0 means she reacted to a
    // monster, and the time is then not that of an undisturbed watch.
    state.counters["stillPresent"] = room.merchants.front()->isInGame ? 1 : 0;
}
BENCHMARK(BM_MerchantWatchFar)->Unit(benchmark::kMicrosecond);

void BM_PlainDistanceLoop(benchmark::State& state) {
    MerchantRoom room(kMerchants, 8, false);
    for (auto _ : state) {
        int near = 0;
        for (Game::Jessica* merchant : room.merchants) {
            const engine::Vector3 here = merchant->transform()->position();
            // Adds 0 or 1 without leaving early, so each pass makes all 4 * 40 tests whatever
            // their results.
            for (const auto& ref : room.monsters.exitMonster)
                near += engine::Vector3::Distance(ref.Get()->transform()->position(), here) <= merchant->alertRadius ? 1 : 0;
        }
        benchmark::DoNotOptimize(near);
    }
}
BENCHMARK(BM_PlainDistanceLoop)->Unit(benchmark::kMicrosecond);

void BM_MerchantWatchBehindWall(benchmark::State& state) {
    // A single merchant at the centre has every monster exactly 4 away, so alertRadius must reach
    // 4 or no sight ray would be needed.
    MerchantRoom room(1, 4, true);
    Game::Jessica* merchant = room.merchants.front();
    for (auto _ : state) merchant->Watch();
    state.counters["rays/frame"] = kMonsters;
    state.counters["stillPresent"] = merchant->isInGame ? 1 : 0;
}
BENCHMARK(BM_MerchantWatchBehindWall)->Unit(benchmark::kMicrosecond);

void BM_BulletRayTestBehindWall(benchmark::State& state) {
    MerchantRoom room(1, 4, true);
    const engine::Vector3 origin = room.merchants.front()->eye.Get()->position();
    btDiscreteDynamicsWorld* bullet = room.world.physics().bulletWorld();
    std::vector<engine::Vector3> targets;
    // Gathered before the timing starts, so the loop below pays for the rays and not for resolving
    // references and transforms.
    for (const auto& ref : room.monsters.exitMonster) targets.push_back(ref.Get()->transform()->position());
    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const engine::Vector3& target : targets) {
            const btVector3 from(origin.x, origin.y, origin.z);
            const btVector3 to(target.x, target.y, target.z);
            // A fresh callback for each ray: it keeps its closest hit, so a reused one would go on
            // reporting the earlier hit and cut later rays short.
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            bullet->rayTest(from, to, callback);
            hits += callback.hasHit() ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    // Cleared at the start of each pass, so this is the last pass's count: 40 when every ray was
    // stopped.
    state.counters["hits"] = hits;
}
BENCHMARK(BM_BulletRayTestBehindWall)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
