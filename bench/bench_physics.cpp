// Ray queries: 1,000 rays among 1,000 rotated boxes over a floor of 5,000 triangles, through
// Physics::Raycast against Bullet's own rayTest with a closest-hit callback on the same Bullet
// world, in one run. Both answer the same rays; the hit counts are reported beside the times.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsScene.h"

namespace {

// Casts one fixed set of rays into one world, first through the engine's facade and then straight
// into the Bullet world beneath it. Shared() builds the boxes, the uneven floor and the rays once,
// from a single generator, so both benchmarks read the same data. Neither moves anything
// afterwards, so the one transform sync at the end of the setup serves both. Equal hit counts are
// the sign that the two times answer the same question.
constexpr int kBoxes = 1000;
constexpr int kRays = 1000;
constexpr int kFloorCells = 50;  // 50 x 50 cells, two triangles each

// A small fixed generator, so both benchmarks see the same scene and rays.
struct Lcg {
    uint32_t state = 12345;
    float Next() {
        // Unsigned arithmetic wraps at 2^32, which serves as the modulus. The top 24 bits are
        // kept, as many as a float holds exactly, so the result is at least 0 and below 1. From
        // 12345 the first state is 87628868, giving 342300 / 2^24, about 0.0204; the first box
        // therefore gets x = -100 + 200 * 0.0204, about -95.9.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

struct RayCase {
    engine::Vector3 origin, direction;
};

struct Scene {
    std::unique_ptr<engine::World> world;
    std::vector<RayCase> rays;
};

Scene& Shared() {
    static Scene scene = [] {
        Scene s;
        s.world = std::make_unique<engine::World>();
        Lcg random;
        for (int i = 0; i < kBoxes; ++i) {
            engine::SceneObject* o = s.world->CreateObject("Box");
            o->transform()->SetPosition({random.Range(-100, 100), random.Range(0, 20), random.Range(-100, 100)});
            o->transform()->SetEulerAngles({random.Range(0, 360), random.Range(0, 360), random.Range(0, 360)});
            o->AddComponent<engine::BoxCollider>()->SetSize({random.Range(0.5f, 4), random.Range(0.5f, 4), random.Range(0.5f, 4)});
        }
        std::vector<engine::Vector3> vertices;
        std::vector<int32_t> triangles;
        // 50 cells of 4.8 cover -120 to 120, wider than the area of boxes and ray origins.
        const float cell = 240.0f / kFloorCells;
        for (int z = 0; z <= kFloorCells; ++z)
            for (int x = 0; x <= kFloorCells; ++x) vertices.push_back({-120 + cell * x, random.Range(-0.2f, 0.2f), -120 + cell * z});
        for (int z = 0; z < kFloorCells; ++z)
            for (int x = 0; x < kFloorCells; ++x) {
                // A row has 51 vertices, so b is the vertex one row further along z than a. The
                // first cell has a = 0 and b = 51 and gives the triangles 0, 51, 52 and 0, 52, 1,
                // both wound the same way round.
                const int32_t a = z * (kFloorCells + 1) + x, b = a + kFloorCells + 1;
                triangles.insert(triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
            }
        s.world->CreateObject("Floor")->AddComponent<engine::MeshCollider>()->SetSharedMesh(
            std::make_shared<engine::Mesh>("Floor", std::move(vertices), std::move(triangles)));
        for (int i = 0; i < kRays; ++i) {
            const engine::Vector3 origin(random.Range(-100, 100), random.Range(1, 30), random.Range(-100, 100));
            const engine::Vector3 direction =
                engine::Vector3(random.Range(-1, 1), random.Range(-1, 0.3f), random.Range(-1, 1)).normalized();
            s.rays.push_back({origin, direction});
        }
        engine::Physics::SyncTransforms();
        return s;
    }();
    return scene;
}

constexpr float kLength = 150;

void BM_PhysicsRaycast(benchmark::State& state) {
    Scene& s = Shared();
    int64_t hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const RayCase& r : s.rays) {
            engine::RaycastHit hit;
            // The directions are normalized, so kLength is a distance in world units. AllLayers
            // keeps the layer mask from dropping hits, as the Bullet side sets no mask either.
            hits += engine::Physics::Raycast(r.origin, r.direction, hit, kLength, engine::Physics::AllLayers) ? 1 : 0;
            benchmark::DoNotOptimize(hit);
        }
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_PhysicsRaycast)->Unit(benchmark::kMicrosecond);

void BM_BulletRayTest(benchmark::State& state) {
    Scene& s = Shared();
    btDiscreteDynamicsWorld* bullet = s.world->physics().bulletWorld();
    int64_t hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (const RayCase& r : s.rays) {
            const btVector3 from(r.origin.x, r.origin.y, r.origin.z);
            // Bullet takes two end points instead of a direction and a length, so the same segment
            // is built here, inside the timed loop.
            const engine::Vector3 end = r.origin + r.direction * kLength;
            const btVector3 to(end.x, end.y, end.z);
            // A new callback for each ray: it stores the closest hit so far, and a reused one
            // would carry the previous ray's hit and fraction into the next.
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            bullet->rayTest(from, to, callback);
            hits += callback.hasHit() ? 1 : 0;
            benchmark::DoNotOptimize(callback.m_hitPointWorld);
        }
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_BulletRayTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
