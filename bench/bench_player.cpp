// One frame of a crouched player walking among 500 colliders (its movement, smoothing, speed,
// footstep clock, stamina, knock-back and fall checks and the five head-room rays) against the
// same mover call and five rays made directly by a bare component, in the same kind of world.
// Goal: the player's frame within 1.5x of the direct one, and no allocation in a steady frame
// (every operator new is counted; the footstep sounds are left out of the tuning, since a
// one-shot is the audio service's allocation, not the frame's). Figures: docs/game/player.md.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "game/level/MaskLayer.h"
#include "game/player/Player.h"
#include "BenchFolders.h"

namespace {

std::atomic<int64_t> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kColliders = 500;
constexpr float kLane = 8;  // the walk goes from z -kLane to +kLane, then starts again

// The direct frame: the mover call and the five upward rays, nothing else.
class DirectWalker final : public engine::Behaviour {
public:
    engine::CharacterController* mover = nullptr;
    bool blocked = false;

protected:
    void Update() override {
        if (mover->isGrounded()) mover->SimpleMove({0, 0, 2});
    }
    void LateUpdate() override {
        engine::Transform* t = transform();
        if (!mover->isGrounded()) mover->Move({0, -9.81f * kFrame, 0});
        const engine::Vector3 p = t->position();
        const engine::Vector3 f = t->forward() * 0.3f;
        const engine::Vector3 r = t->right() * 0.3f;
        const uint32_t mask = static_cast<uint32_t>(Game::MaskLayer::PlayerShot());
        const engine::Vector3 origins[] = {p, p + f, p - f, p + r, p - r};
        blocked = false;
        for (const engine::Vector3& o : origins)
            if (engine::Physics::Raycast(o, t->up(), 1.92f, mask)) {
                blocked = true;
                break;
            }
    }
};

// The HUD's stick, held forward.
class Stick final : public engine::Behaviour {
public:
    Game::Player* player = nullptr;

protected:
    void Update() override { player->Movement({0, 1}, Game::Player::EInputType::UI); }
};

struct Room {
    Room() {
        BenchFolders::UseRepositoryBundles();
        engine::PhysicsSettings::Load();
        engine::Time::SetFixedDeltaTime(0);
        world = std::make_unique<engine::World>();
        engine::SceneObject* floor = world->CreateObject("Floor");
        floor->SetLayer(12);
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
        // Pillars and beams around the lane: a grid of 25 x 20, none on the lane itself.
        for (int i = 0; i < kColliders; ++i) {
            const float x = static_cast<float>(i % 25 - 12) * 3.0f + 1.5f;
            const float z = static_cast<float>(i / 25 - 10) * 3.0f;
            engine::SceneObject* o = world->CreateObject("Box");
            o->SetLayer(9);
            o->transform()->SetPosition({x, i % 2 ? 2.5f : 1.0f, z});
            o->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
        }
    }
    engine::SceneObject* Body(float z) {
        engine::SceneObject* o = world->CreateObject("Player");
        o->SetLayer(8);
        o->transform()->SetPosition({0, 0.1f, z});
        auto* mover = o->AddComponent<engine::CharacterController>();
        mover->SetRadius(0.3f);
        mover->SetHeight(0.8f);
        mover->SetCenter({0, 0.4f, 0});
        return o;
    }
    void Frame(engine::Transform* t) {
        world->Step(kFrame);
        if (t->position().z > kLane) t->SetPosition({0, 0.1f, -kLane});
    }
    // Settles (input smoothed, capacities reached), then times one frame per iteration and
    // counts the allocations of the timed frames.
    void Measure(benchmark::State& state, engine::Transform* t) {
        for (int i = 0; i < 120; ++i) Frame(t);
        const int64_t before = g_allocations.load();
        int64_t frames = 0;
        for (auto _ : state) {
            Frame(t);
            ++frames;
        }
        state.counters["allocs/frame"] = static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
    }
    std::unique_ptr<engine::World> world;
};

void BM_PlayerFrame(benchmark::State& state) {
    Room room;
    engine::SceneObject* o = room.Body(-kLane);
    auto* player = o->AddComponent<Game::Player>();
    player->playerArgConfig = std::make_shared<Game::PlayerArgConfig>();  // no sounds
    player->characterController = engine::Ref<engine::CharacterController>(o->GetComponent<engine::CharacterController>());
    player->playerAtt = Module::GameAttribute(1.0f);
    player->playerAtt.strength = 100;
    player->strength = player->maxStrength = 100;
    player->moveSpeed = 2;
    player->isSquat = true;
    player->station(Game::PlayerStation::Crouch);
    room.world->CreateObject("Stick")->AddComponent<Stick>()->player = player;
    room.Measure(state, o->transform());
    state.counters["canStand"] = player->canStand ? 1 : 0;
}
BENCHMARK(BM_PlayerFrame);

void BM_DirectFrame(benchmark::State& state) {
    Room room;
    engine::SceneObject* o = room.Body(-kLane);
    auto* walker = o->AddComponent<DirectWalker>();
    walker->mover = o->GetComponent<engine::CharacterController>();
    room.Measure(state, o->transform());
}
BENCHMARK(BM_DirectFrame);

}  // namespace

BENCHMARK_MAIN();
