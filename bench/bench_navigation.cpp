// 30 agents walking for 600 frames of 1/30 s over a baked hall with pillars (40 x 40, 16 pillars),
// each sent back and forth between its two points: our NavMeshAgents (the world's agent phase,
// World::Step) against Detour's own dtCrowd::update with obstacle avoidance off, on the same
// mesh data, the same points, speed and acceleration. Each iteration sets everything up afresh
// (not timed) and runs the 600 frames; "arrivals" counts the legs finished.
#include <benchmark/benchmark.h>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSpace.h"
#include "engine/navigation/NavMeshWorld.h"

namespace {

// Both benchmarks walk the same crowd through the same hall and report arrivals, so their times
// can be read against the walking done. They take the mesh data from Hall() and the end points
// from PointOf(), start an agent at its leg 1 point, send it to leg 0 and raise its leg number on
// arrival. The engine version lets a World step the agents and asks them for their remaining
// distance. The Detour version owns a mesh and a crowd and measures the distance itself.
constexpr int kAgents = 30;
// At kFrame this is 20 simulated seconds, about 70 units of walking at kSpeed, while the two sides
// lie 36 apart, so expect about one finished leg per agent.
constexpr int kFrames = 600;
constexpr float kFrame = 1.0f / 30.0f;
constexpr float kSpeed = 3.5f;
constexpr float kAcceleration = 8.0f;
constexpr float kArrived = 0.3f;

engine::ColliderGeometry Box(engine::Vector3 centre, engine::Vector3 size) {
    engine::ColliderGeometry g;
    g.shape = engine::ColliderShape::Box;
    g.position = centre;
    g.halfExtents = size * 0.5f;
    g.bounds = engine::Bounds(centre, size);
    return g;
}

const engine::NavMeshData& Hall() {
    // Baked on the first call and shared afterwards. Both benchmarks call it with the timer
    // paused, so the bake does not enter the measured time.
    static const engine::NavMeshData data = [] {
        // The floor is 0.2 high around y -0.1, so its top is at y 0, the height PointOf uses. The
        // pillars stand at 5, 15, 25 and 35 on both axes and reach from y 0 to 3.
        std::vector<engine::ColliderGeometry> shapes{Box({20, -0.1f, 20}, {40, 0.2f, 40})};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) shapes.push_back(Box({5.0f + 10.0f * i, 1.5f, 5.0f + 10.0f * j}, {1.5f, 3, 1.5f}));
        engine::NavMeshData d;
        std::string error;
        if (!engine::NavMeshBuilder::Build(engine::NavigationSettings{}, shapes, {}, d, error)) std::fprintf(stderr, "bake: %s\n", error.c_str());
        return d;
    }();
    return data;
}

// Agent i walks between the west and the east side, on crossing lines.
engine::Vector3 PointOf(int agent, int leg) {
    const float west = 1.5f + 1.2f * static_cast<float>(agent);
    // 7 and 30 share no factor, so the remainders give each agent its own east point: agent 1 has
    // z 2.7 in the west and 9.9 in the east. With kAgents a multiple of 7, agents would share
    // points.
    const float east = 1.5f + 1.2f * static_cast<float>((agent * 7) % kAgents);
    return leg % 2 == 0 ? engine::Vector3{38, 0, east} : engine::Vector3{2, 0, west};
}

void BM_NavMeshAgents(benchmark::State& state) {
    int64_t arrivals = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        engine::Time::SetFixedDeltaTime(0);
        world->navigation().AddData(Hall());
        std::vector<engine::NavMeshAgent*> agents;
        std::vector<int> legs(kAgents, 0);
        for (int i = 0; i < kAgents; ++i) {
            engine::SceneObject* o = world->CreateObject("Agent");
            o->transform()->SetPosition(PointOf(i, 1));
            auto* agent = o->AddComponent<engine::NavMeshAgent>();
            agent->speed = kSpeed;
            agent->acceleration = kAcceleration;
            agent->SetDestination(PointOf(i, 0));
            agents.push_back(agent);
        }
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) {
            world->Step(kFrame);
            for (int i = 0; i < kAgents; ++i) {
                engine::NavMeshAgent* agent = agents[static_cast<size_t>(i)];
                if (agent->remainingDistance() > kArrived) continue;
                ++arrivals;
                // The first arrival raises the leg from 0 to 1, an odd number, which sends the
                // agent back west.
                agent->SetDestination(PointOf(i, ++legs[static_cast<size_t>(i)]));
            }
        }
        state.PauseTiming();
        // Destroyed here by hand because the end of the loop body comes after the timer has been
        // resumed.
        world.reset();
        state.ResumeTiming();
    }
    // The total runs over all iterations; kAvgIterations divides it, so the report shows the legs
    // of one 600-frame run.
    state.counters["arrivals"] = benchmark::Counter(static_cast<double>(arrivals), benchmark::Counter::kAvgIterations);
}

void BM_DetourCrowd(benchmark::State& state) {
    int64_t arrivals = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        int size = 0;
        unsigned char* bytes = Hall().BuildDetourData(0, size, error);
        dtNavMesh* mesh = dtAllocNavMesh();
        // With DT_TILE_FREE_DATA the mesh owns the bytes and releases them itself, so they must
        // not be freed here as well.
        mesh->init(bytes, size, DT_TILE_FREE_DATA);
        dtCrowd* crowd = dtAllocCrowd();
        crowd->init(kAgents, 0.5f, mesh);
        const dtNavMeshQuery* query = crowd->getNavMeshQuery();
        const dtQueryFilter* filter = crowd->getFilter(0);
        const float extents[3] = {0.5f, 2.0f, 0.5f};
        auto request = [&](int agent, engine::Vector3 target) {
            float p[3], nearest[3];
            engine::navspace::ToDetour(target, p);
            dtPolyRef ref = 0;
            // Detour wants a polygon as well as a point, so the target is snapped to the nearest
            // polygon within these half extents. If none is found, ref stays 0 and the crowd
            // refuses the request.
            query->findNearestPoly(p, extents, filter, &ref, nearest);
            crowd->requestMoveTarget(agent, ref, nearest);
        };
        std::vector<int> legs(kAgents, 0);
        for (int i = 0; i < kAgents; ++i) {
            dtCrowdAgentParams params{};
            params.radius = 0.5f;
            params.height = 2.0f;
            params.maxAcceleration = kAcceleration;
            params.maxSpeed = kSpeed;
            params.collisionQueryRange = 0.5f * 12.0f;
            params.pathOptimizationRange = 0.5f * 30.0f;
            params.updateFlags = 0;  // no avoidance, no anticipation, no optimisation, no separation
            float p[3];
            engine::navspace::ToDetour(PointOf(i, 1), p);
            // The returned index is not kept: a new crowd fills its slots in order, so agent i
            // sits in slot i, which request() and getAgent(i) rely on.
            crowd->addAgent(p, &params);
            request(i, PointOf(i, 0));
        }
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) {
            crowd->update(kFrame, nullptr);
            for (int i = 0; i < kAgents; ++i) {
                const dtCrowdAgent* agent = crowd->getAgent(i);
                float target[3];
                engine::navspace::ToDetour(PointOf(i, legs[static_cast<size_t>(i)]), target);
                // Only the horizontal distance counts, and it is compared squared (0.3 becomes
                // 0.09) to spare a root. Both points are in Detour's coordinates.
                const float dx = agent->npos[0] - target[0], dz = agent->npos[2] - target[2];
                if (dx * dx + dz * dz > kArrived * kArrived) continue;
                ++arrivals;
                request(i, PointOf(i, ++legs[static_cast<size_t>(i)]));
            }
        }
        state.PauseTiming();
        // The crowd refers to the mesh, so it goes first.
        dtFreeCrowd(crowd);
        dtFreeNavMesh(mesh);
        state.ResumeTiming();
    }
    state.counters["arrivals"] = benchmark::Counter(static_cast<double>(arrivals), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_NavMeshAgents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetourCrowd)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
