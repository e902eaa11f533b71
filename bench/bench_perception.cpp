// The sight pass: 30 eyes and 8 targets among 1,000 boxes, one pass of every eye over every
// target, against the same rays as bare Physics::Raycast calls, in one run. The rays are those
// the pass casts (every target inside every eye's view volume), so the difference is the cost
// of the volume tests, the list and the events.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "framework/actor/AgentSee.h"
#include "framework/actor/ISensorTarget.h"

namespace {

using engine::Vector3;

// Times the sight pass and a loop of bare raycasts over one scene, which Shared() builds on first
// use. The eyes stand in a ring around a small cluster of targets, and while placing them Shared()
// records a ray from each eye to each target. BM_SightPass runs the eyes' own update, which knows
// the targets through AgentSee's registration; BM_BareRaycasts replays the recorded rays. The
// comparison holds only while both report the same number of rays, 30 x 8 = 240.
constexpr int kEyes = 30;
constexpr int kTargets = 8;
constexpr int kBoxes = 1000;
// Bit 9 matches the layer the boxes are given in Shared(); the two must change together.
constexpr uint32_t kMask = 1u << 9;

// A fixed seed: every run sees the same scene.
struct Random {
    std::minstd_rand engine{12345};
    float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(engine); }
};

// An eye whose pass the benchmark runs itself.
class BenchEye : public Module::AgentSee {
public:
    // Update() is called directly, so a pass can be timed without stepping the world and paying
    // for its other phases.
    void Pass() { Update(); }
};

class BenchTarget : public Module::ISensorTarget {
public:
    explicit BenchTarget(engine::Transform* at) : body(at) {}
    engine::Ref<engine::Transform> transform() const override { return body; }
    bool isSenserable() const override { return true; }
    // Returned by reference, so the delegate has to live in the target as a member.
    Module::Delegate<Module::ISensorTarget*>& onDisable() override { return disabled; }
    engine::Ref<engine::Transform> body;
    Module::Delegate<Module::ISensorTarget*> disabled;
};

struct RayCase {
    Vector3 origin, direction;
    float length;
};

struct Scene {
    std::unique_ptr<engine::World> world;
    std::vector<BenchEye*> eyes;
    // AgentSee is handed raw pointers to the targets. Holding them by unique_ptr keeps their
    // addresses fixed while the vector grows and the scene is returned. Being declared after the
    // world, they are also destroyed before it.
    std::vector<std::unique_ptr<BenchTarget>> targets;
    std::vector<RayCase> rays;
};

Scene& Shared() {
    static Scene scene = [] {
        Scene s;
        engine::Time::SetFixedDeltaTime(0.0f);
        s.world = std::make_unique<engine::World>();
        Random random;
        for (int i = 0; i < kBoxes; ++i) {
            engine::SceneObject* o = s.world->CreateObject("Box");
            o->SetLayer(9);
            o->transform()->SetPosition({random.Range(-40, 40), random.Range(0, 4), random.Range(-40, 40)});
            o->transform()->SetEulerAngles({0, random.Range(0, 360), 0});
            o->AddComponent<engine::BoxCollider>()->SetSize({random.Range(0.2f, 1), random.Range(0.2f, 1), random.Range(0.2f, 1)});
        }
        for (int i = 0; i < kTargets; ++i) {
            engine::SceneObject* o = s.world->CreateObject("Target");
            // Within 1 of the centre on x and z, so seen from the ring at radius 8 a target is at
            // most about 10 degrees off the line of sight.
            o->transform()->SetPosition({random.Range(-1, 1), 1.5f, random.Range(-1, 1)});
            s.targets.push_back(std::make_unique<BenchTarget>(o->transform()));
            Module::AgentSee::AddSensorTarget(s.targets.back().get());
        }
        for (int i = 0; i < kEyes; ++i) {
            // 30 eyes on a full circle stand 12 degrees apart.
            const float a = static_cast<float>(i) * 2 * engine::Mathf::PI / kEyes;
            engine::SceneObject* o = s.world->CreateObject("Eye");
            o->transform()->SetPosition({8 * std::cos(a), 1.5f, 8 * std::sin(a)});
            o->transform()->LookAt({0, 1.5f, 0});
            BenchEye* eye = o->AddComponent<BenchEye>();
            eye->layerMask = kMask;
            s.eyes.push_back(eye);
            for (const auto& t : s.targets) {
                const Vector3 p = o->transform()->position();
                const Vector3 to = t->body->position() - p;
                // The ray ends at the target's position, so a hit means that a box stands between
                // the two.
                s.rays.push_back({p, to, to.magnitude()});
            }
        }
        engine::Physics::SyncTransforms();
        for (BenchEye* eye : s.eyes) eye->Pass();  // into view once: later passes are steady
        return s;
    }();
    return scene;
}

void BM_SightPass(benchmark::State& state) {
    Scene& s = Shared();
    // Read after Shared(), so the rays cast by the warm-up pass during setup are left out.
    const int64_t before = engine::Physics::queryCount();
    int64_t passes = 0;
    size_t inView = 0;
    for (auto _ : state) {
        for (BenchEye* eye : s.eyes) eye->Pass();
        ++passes;
    }
    for (BenchEye* eye : s.eyes) inView += eye->onViewTarget.size();
    // The query count grows over the whole run; dividing by the passes gives the rays of one pass.
    state.counters["rays"] = static_cast<double>(engine::Physics::queryCount() - before) / static_cast<double>(passes);
    state.counters["inView"] = static_cast<double>(inView);
    state.SetItemsProcessed(state.iterations() * kEyes * kTargets);
}
BENCHMARK(BM_SightPass)->Unit(benchmark::kMicrosecond);

void BM_BareRaycasts(benchmark::State& state) {
    Scene& s = Shared();
    int64_t hits = 0;
    for (auto _ : state) {
        // Reset in each iteration, so the counter shows the hits of one round of rays and not a
        // sum that grows with the iteration count.
        hits = 0;
        for (const RayCase& r : s.rays) hits += engine::Physics::Raycast(r.origin, r.direction, r.length, kMask) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["rays"] = static_cast<double>(s.rays.size());
    state.counters["hits"] = static_cast<double>(hits);
    state.SetItemsProcessed(state.iterations() * kEyes * kTargets);
}
BENCHMARK(BM_BareRaycasts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
