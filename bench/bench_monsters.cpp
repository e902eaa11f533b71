// A frame of 30 melee corpses standing on their trees, each eye looking at six sight points,
// against a frame of the same eyes, ears and navigation agents on bare objects, in one run: the
// difference is the monsters' own work (controllers, trees, perception steps, derived values).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/behaviour/BehaviourComponents.h"
#include "engine/behaviour/ExternalBehaviorTree.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/actor/AgentBehaviorTree.h"
#include "framework/actor/AgentSee.h"
#include "framework/actor/BehaviorCtrl.h"
#include "framework/actor/ISensorTarget.h"
#include "framework/actor/NavMoveCtrl.h"
#include "game/monsters/BTTasks.h"
#include "game/monsters/MonsterKinds.h"

namespace {

using engine::Vector3;

constexpr float kFrame = 1.0f / 30.0f;

class SightPoint : public Module::ISensorTarget {
public:
    explicit SightPoint(engine::Transform* at) : body(at) {}
    engine::Ref<engine::Transform> transform() const override { return body; }
    bool isSenserable() const override { return true; }
    Module::Delegate<Module::ISensorTarget*>& onDisable() override { return disabled; }
    engine::Ref<engine::Transform> body;
    Module::Delegate<Module::ISensorTarget*> disabled;
};

std::filesystem::path Bundles() {
    for (auto dir = std::filesystem::canonical("/proc/self/exe").parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "content" / "Bundles")) return dir / "content" / "Bundles";
    }
    return {};
}

struct Scene {
    std::unique_ptr<engine::World> world;
    std::vector<std::unique_ptr<SightPoint>> points;

    explicit Scene(bool monsters, int count) {
        engine::Time::SetFixedDeltaTime(0);
        world = std::make_unique<engine::World>();
        engine::SceneObject* target = world->CreateObject("Player");
        target->transform()->SetPosition({0, 0, 0});
        for (int i = 0; i < 6; ++i) {
            engine::SceneObject* p = world->CreateObject("Sight", target->transform());
            p->transform()->SetLocalPosition({0, 0.2f + 0.3f * static_cast<float>(i), 0});
            points.push_back(std::make_unique<SightPoint>(p->transform()));
            Module::AgentSee::AddSensorTarget(points.back().get());
        }
        const auto tree = engine::Assets::Load<Module::AgentBehaviorTree>("Assets/Bundles/Monster/Trees/Idle.tree");
        for (int i = 0; i < count; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            engine::SceneObject* o = world->CreateObject("MeleeCorpse");
            const Vector3 at{8 * std::cos(angle), 0, 8 * std::sin(angle)};
            o->transform()->SetPosition(at);
            o->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3{-at.x, 0, -at.z}));
            engine::SceneObject* head = world->CreateObject("Head", o->transform());
            head->transform()->SetLocalPosition({0, 1.6f, 0});
            auto* eye = head->AddComponent<Module::AgentSee>();
            eye->viewDistance = 15;
            auto* ear = head->AddComponent<Module::AgentHear>();
            auto* agent = Module::NavMoveCtrl::EditorInit(*o);
            auto* runner = Module::BehaviorCtrl::EditorInit(*o);
            if (!monsters) continue;
            auto* m = o->AddComponent<Game::MeleeCorpse>();
            m->eye = engine::Ref<Module::AgentSee>(eye);
            m->ear = engine::Ref<Module::AgentHear>(ear);
            m->_navmesh = engine::Ref<engine::NavMeshAgent>(agent);
            m->_behaviorTree = engine::Ref<engine::BehaviorTree>(runner);
            m->behaviorTree = {tree};
            Game::MonsterLeveEditor level;
            level.bornStation.behavior = Game::BehaviorType::Idle;
            m->defaultLevel = {level};
            m->OnCreat();
            m->Born();
        }
        world->Step(kFrame);
    }
    ~Scene() {
        world.reset();
        Module::AgentSee::Reset();
    }
};

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Assets::SetRoots({Bundles().string()});
    engine::RegisterBehaviourComponents();
    Module::AgentBehaviorTree::RegisterReader();
    Game::RegisterMonsterTasks();
}

void BM_MonstersFrame(benchmark::State& state) {
    Setup();
    Scene scene(true, static_cast<int>(state.range(0)));
    for (auto _ : state) scene.world->Step(kFrame);
}
BENCHMARK(BM_MonstersFrame)->Name("MonstersFrame")->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_SensorsFrame(benchmark::State& state) {
    Setup();
    Scene scene(false, static_cast<int>(state.range(0)));
    for (auto _ : state) scene.world->Step(kFrame);
}
BENCHMARK(BM_SensorsFrame)->Name("SensorsFrame")->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
