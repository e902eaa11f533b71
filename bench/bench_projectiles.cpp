// A frame of 300 monster projectiles in flight, 200 arrows on the physics step (each step a
// look-ahead ray on the monster-shot layers and a move) and 100 homing balls each frame
// (Projectiles/300), against the same rays and moves made directly through the physics facade
// by one plain component (DirectRays/300), in one run: the difference is the projectiles' own
// work (components, flight rules, ends checked).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/SphereCollider.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/MonsterKinds.h"
#include "game/monsters/projectiles/HomingBall.h"
#include "game/monsters/projectiles/LineShot.h"
#include "game/player/Player.h"

namespace {

using engine::Vector3;

// Builds one of two scenes with the same walls, player, shooter and 300 shots, then times
// World::Step on it. Scene(true) gives the shots the game's projectile components, while
// Scene(false) hands their transforms to one DirectFlights component that casts and moves them in
// a loop. Setup() has to run before a Scene is made, so that the asset roots are set when the
// constructor loads the physics settings. The flights go on from one iteration to the next;
// nothing is put back to its start.
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kArrows = 200;
constexpr int kBalls = 100;

std::filesystem::path Bundles() {
    // Climbs from the program's own folder towards the root and takes the first folder that holds
    // content/Bundles, so the working directory does not matter. The root itself is not tested,
    // and an empty path comes back when nothing matches.
    for (auto dir = std::filesystem::canonical("/proc/self/exe").parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "content" / "Bundles")) return dir / "content" / "Bundles";
    }
    return {};
}

// The direct form: the arrows' rays and moves on the physics step, the balls' moves each frame.
class DirectFlights final : public engine::Behaviour {
public:
    std::vector<engine::Transform*> arrows, balls;
    // dirs[i] belongs to arrows[i], so the two lists must grow together. The directions are stored
    // at full length, about 1118 units, and normalized for the move.
    std::vector<Vector3> dirs;
    engine::Transform* target = nullptr;
    float speed = 30, length = 0.5f, ballSpeed = 0.5f;

protected:
    void FixedUpdate() override {
        const float step = engine::Time::fixedDeltaTime();
        const uint32_t mask = static_cast<uint32_t>(Game::MaskLayer::MonsteShot());
        engine::RaycastHit hit;
        for (size_t i = 0; i < arrows.size(); ++i) {
            engine::Transform* t = arrows[i];
            t->SetRotation(engine::Quaternion::LookRotation(dirs[i]));
            // The ray covers this step's move plus the arrow's length: 30 / 30 + 0.5 = 1.5 units.
            // The result is not used, so DoNotOptimize keeps the cast from being dropped.
            benchmark::DoNotOptimize(engine::Physics::Raycast(t->position(), dirs[i], hit, step * speed + length, mask));
            t->SetPosition(t->position() + dirs[i].normalized() * speed * step);
        }
    }
    void Update() override {
        const float dt = engine::Time::deltaTime();
        const Vector3 aim = target->position();
        // The direction is worked out anew each frame from the target's current position, and a
        // ball moves 0.5 / 30, about 0.017 units.
        for (engine::Transform* t : balls) t->SetPosition(t->position() + (aim - t->position()).normalized() * ballSpeed * dt);
    }
};

struct Scene {
    std::unique_ptr<engine::World> world;

    explicit Scene(bool projectiles) {
        engine::PhysicsSettings::Load();
        // The physics step is set to the same length as the frame passed to Step.
        engine::Time::SetFixedDeltaTime(kFrame);
        world = std::make_unique<engine::World>();
        // Walls around the flights, out of their way.
        for (int i = 0; i < 20; ++i) {
            engine::SceneObject* wall = world->CreateObject("Wall");
            wall->SetLayer(9);
            // The row stands at z -20 with its tops at y 2. An arrow climbs 1 for every 2 units it
            // goes outwards, so after the 18 or more units to the row it is at least 9 higher than
            // it started and passes above.
            wall->transform()->SetPosition({-50.0f + 5.0f * static_cast<float>(i), 1, -20});
            wall->AddComponent<engine::BoxCollider>()->SetSize({4, 2, 0.5f});
        }
        engine::SceneObject* po = world->CreateObject("Player");
        po->SetLayer(8);
        // At 0.5 units per second the balls need about 1000 seconds for the way to z 500, so they
        // stay in flight during a run.
        po->transform()->SetPosition({0, 0, 500});
        auto* mover = po->AddComponent<engine::CharacterController>();
        auto* player = po->AddComponent<Game::Player>();
        player->characterController = engine::Ref<engine::CharacterController>(mover);
        player->hp = player->maxHp = 100;
        engine::SceneObject* so = world->CreateObject("Shooter");
        auto* shooter = so->AddComponent<Game::MeleeCorpse>();
        shooter->initStation(Module::InitStation::Normal);
        DirectFlights* direct = projectiles ? nullptr : world->CreateObject("Direct")->AddComponent<DirectFlights>();
        if (direct) direct->target = po->transform();
        Module::Damage damage;
        damage.hpDamage.damage = 10;
        for (int i = 0; i < kArrows + kBalls; ++i) {
            // The shots stand on a circle of radius 2, 1.2 degrees apart. Shot 75 is at 90
            // degrees, so its position is (0, 1.25, 2), the height being 1 + 0.01 * 25.
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kArrows + kBalls);
            const Vector3 at{2 * std::cos(angle), 1 + 0.01f * static_cast<float>(i % 50), 2 * std::sin(angle)};
            const Vector3 aim = at + Vector3{std::cos(angle), 0.5f, std::sin(angle)} * 1000.0f;
            engine::SceneObject* o = world->CreateObject("Shot");
            o->SetLayer(17);
            o->transform()->SetPosition(at);
            const bool arrow = i < kArrows;
            if (!arrow) {
                // Both scenes give the balls this trigger sphere, so the cost of moving a collider
                // falls on both sides of the comparison.
                auto* sphere = o->AddComponent<engine::SphereCollider>();
                sphere->SetIsTrigger(true);
                sphere->SetRadius(0.3f);
            }
            if (direct) {
                (arrow ? direct->arrows : direct->balls).push_back(o->transform());
                if (arrow) direct->dirs.push_back(aim - at);
                continue;
            }
            if (arrow) {
                auto* shot = o->AddComponent<Game::CorpseArrow>();
                shot->length = 0.5f;
                // The speed 30 and the length 0.5 repeat the defaults in DirectFlights, as the
                // ball's 0.5 repeats ballSpeed; change them in both places or the two scenes no
                // longer do the same moves.
                shot->Fire(30, 1e9f, damage, shooter, aim, 0);
            } else {
                auto* ball = o->AddComponent<Game::GnollBall>();
                ball->Fire(shooter, 0.5f, po->transform()->position(), damage, 0);
            }
        }
        // Takes the first frame, with its start-up work, out of the timed loop.
        world->Step(kFrame);
    }
    ~Scene() {
        // Members are destroyed only after this body has run, so the world is released by hand to
        // be gone before the physics settings are reset.
        world.reset();
        engine::PhysicsSettings::Reset();
    }
};

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Assets::SetRoots({Bundles().string()});
}

void BM_Projectiles(benchmark::State& state) {
    Setup();
    Scene scene(true);
    for (auto _ : state) scene.world->Step(kFrame);
}
// The 300 is plain text for kArrows + kBalls and does not follow the constants.
BENCHMARK(BM_Projectiles)->Name("Projectiles/300")->Unit(benchmark::kMicrosecond);

void BM_DirectRays(benchmark::State& state) {
    Setup();
    Scene scene(false);
    for (auto _ : state) scene.world->Step(kFrame);
}
BENCHMARK(BM_DirectRays)->Name("DirectRays/300")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
