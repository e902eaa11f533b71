// A frame of 30 melee corpses standing on their trees, each eye looking at six sight points,
// against a frame of the same eyes, ears and navigation agents on bare objects, in one run: the
// difference is the monsters' own work (controllers, trees, perception steps, derived values).
//
// A frame of 30 corpses fighting a player who walks a circle among them, each with two "Slash"
// skills on the "Chase" tree (readiness, closing in, the swing and its hit test), against the
// same corpses driven by one loop making the same readiness calls, moves, swings and hit tests
// without the tree runtime and the skill controller: the difference is those two layers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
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
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/CharacterController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "framework/actor/AnimationCallback.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/SkillCtrl.h"
#include "framework/core/Tools.h"
#include "framework/data/SqlConnection.h"
#include "framework/data/SqlData.h"
#include "framework/data/tables/ConfigWorldTables.h"
#include "BenchFolders.h"
#include "game/monsters/skills/MeleeSkills.h"
#include "game/monsters/skills/MonsterSkillComponents.h"
#include "game/player/Player.h"
#include "game/player/PlayerArgConfig.h"
#include "game/player/PlayerSensorPoint.h"
#include "framework/actor/AgentBehaviorTree.h"
#include "framework/actor/AgentSee.h"
#include "framework/actor/BehaviorCtrl.h"
#include "framework/actor/ISensorTarget.h"
#include "framework/actor/NavMoveCtrl.h"
#include "game/monsters/BTTasks.h"
#include "game/monsters/MonsterKinds.h"

namespace {

using engine::Vector3;

// Every step here, settling or timed, advances the world by this much, so counts of frames convert
// directly to seconds: 30 to the second.
constexpr float kFrame = 1.0f / 30.0f;

class SightPoint : public Module::ISensorTarget {
public:
    explicit SightPoint(engine::Transform* at) : body(at) {}
    engine::Ref<engine::Transform> transform() const override { return body; }
    // Never hidden, so all six points remain candidates for every eye throughout the run.
    bool isSenserable() const override { return true; }
    Module::Delegate<Module::ISensorTarget*>& onDisable() override { return disabled; }
    engine::Ref<engine::Transform> body;
    Module::Delegate<Module::ISensorTarget*> disabled;
};

std::filesystem::path Bundles() {
    // Climbs from the executable's folder to the nearest ancestor holding content/Bundles, so the
    // benchmark runs from any working directory. The root itself is not tried, and an empty path
    // comes back when nothing is found. /proc/self/exe ties this to Linux.
    for (auto dir = std::filesystem::canonical("/proc/self/exe").parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "content" / "Bundles")) return dir / "content" / "Bundles";
    }
    return {};
}

struct RingBodyParts {
    engine::SceneObject* body;
    Module::AgentSee* eye;
    Module::AgentHear* ear;
};

// Body i of `count` on a ring of 8 round the centre, facing it, with its head's eye and ear.
RingBodyParts RingBody(engine::World& world, int i, int count) {
    // With 30 bodies the step is 12 degrees. Body 0 stands at (8, 0, 0) and looks along (-8, 0,
    // 0), straight at the centre.
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    engine::SceneObject* o = world.CreateObject("MeleeCorpse");
    const Vector3 at{8 * std::cos(angle), 0, 8 * std::sin(angle)};
    o->transform()->SetPosition(at);
    o->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3{-at.x, 0, -at.z}));
    engine::SceneObject* head = world.CreateObject("Head", o->transform());
    head->transform()->SetLocalPosition({0, 1.6f, 0});
    auto* eye = head->AddComponent<Module::AgentSee>();
    // Must exceed the ring's radius of 8, or a body could not see a target at the centre.
    eye->viewDistance = 15;
    return {o, eye, head->AddComponent<Module::AgentHear>()};
}

// The sight scene in two variants: with `monsters` false each body stops at its eye, ear, agent
// and tree runner; with it true a MeleeCorpse is put on top of the same parts. Anything added for
// both must go before the `continue`, or the difference between the two benchmarks no longer
// measures the monsters alone.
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
            // Heights run from 0.2 to 0.2 + 0.3 * 5 = 1.7, spread over a standing figure.
            p->transform()->SetLocalPosition({0, 0.2f + 0.3f * static_cast<float>(i), 0});
            points.push_back(std::make_unique<SightPoint>(p->transform()));
            // Registered by raw pointer, which is why the points are held through unique_ptr: the
            // vector may grow without moving them.
            Module::AgentSee::AddSensorTarget(points.back().get());
        }
        const auto tree = engine::Assets::Load<Module::AgentBehaviorTree>("Assets/Bundles/Monster/Trees/Idle.tree");
        for (int i = 0; i < count; ++i) {
            auto [o, eye, ear] = RingBody(*world, i, count);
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
            // OnCreat and Born take no arguments, so the references, the trees and the level have
            // to be in the fields before these calls.
            m->OnCreat();
            m->Born();
        }
        // The first step is taken here so that its start-up work stays out of the timed loop.
        world->Step(kFrame);
    }
    ~Scene() {
        // Members are destroyed after this body, so the points are still alive while the world
        // comes down and AgentSee is reset. The targets were registered through a static call, so
        // without the reset they would outlast the scene and the next one would start with
        // dangling pointers.
        world.reset();
        Module::AgentSee::Reset();
    }
};

void Setup() {
    // The library may call a benchmark function several times while it settles on an iteration
    // count, and each call comes through here; the registrations must happen once per process.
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

// ---- the fight on "Chase" ----

constexpr float kWalkRadius = 3;
constexpr float kSwingEvent = 0.6f;

// The rows the corpses and their skills read: level 27001 and the Slash row 26001 (no cool-down).
void FightTables() {
    static bool done = false;
    if (done) return;
    done = true;
    const std::filesystem::path folder = BenchFolders::MakeTemporaryFolder("tombchase");
    const auto flags = Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create;
    auto connection = Module::SqlConnection::Open(folder / "config.db", flags, "bench");
    auto& monsters = Module::SqlData::InitSqlData<Module::MonsterData>("config.db", flags, connection);
    auto level = std::make_shared<Module::MonsterData>();
    // The level built in FightScene names this row through its dataId, so the two numbers change
    // together.
    level->ID = 27001;
    level->hp = 120;
    level->att = 1;
    level->moveSpeed = 2.5f;
    level->rotateSpeed = 120;
    level->visualRange = 90;
    level->visualDistance = 15;
    level->roarRange = 10;
    monsters.tableList().push_back(level);
    auto& skills = Module::SqlData::InitSqlData<Module::MonsterSkillData>("config.db", flags, connection);
    auto slash = std::make_shared<Module::MonsterSkillData>();
    slash->ID = 26001;
    slash->weight = 10;
    // Kept as text in the table. HandChase deals MonsterDamage(1) to match; changing one alone
    // would make the two fights unequal.
    slash->damage = "1";
    skills.tableList().push_back(slash);
    Game::RegisterMonsterSkills();
    // Each text is stored under a "Hold" path but keeps the plain name inside: HoldChase.tree
    // holds a tree named "Chase" with an empty Sequence. A switch to "Chase" by name can thus be
    // met by a tree with no tasks.
    for (const char* name : {"Chase", "CheckTarget"}) {
        engine::Assets::RegisterText(std::string("Assets/Bundles/Monster/Trees/Hold") + name + ".tree",
                                     std::string(R"({"name": ")") + name + R"(", "root": {"task": "Sequence", "children": []}})");
    }
}

engine::ColliderGeometry Floor() {
    engine::ColliderGeometry g;
    g.shape = engine::ColliderShape::Box;
    // Centre -0.1 plus half height 0.1 puts the top face at y = 0, the height at which the corpses
    // are placed. The bounds take full sizes, twice the half extents, and must follow them.
    g.position = {0, -0.1f, 0};
    g.halfExtents = {20, 0.1f, 20};
    g.bounds = engine::Bounds(g.position, {40, 0.2f, 40});
    return g;
}

const engine::NavMeshData& Hall() {
    // Baked on the first call and shared by every later scene, so the bake is paid once, outside
    // any timed loop. A failed bake is reported on stderr, not thrown.
    static const engine::NavMeshData data = [] {
        engine::NavMeshData d;
        std::string error;
        if (!engine::NavMeshBuilder::Build(engine::NavigationSettings{}, {Floor()}, {}, d, error)) std::fprintf(stderr, "bake: %s\n", error.c_str());
        return d;
    }();
    return data;
}

std::shared_ptr<Module::Skill> SlashAsset(float maxDistance) {
    auto slash = std::make_shared<Game::Slash>();
    slash->maxDistance = maxDistance;
    // The same box is written out in HandChase's hit test; the two have to stay equal for the
    // swings to land alike.
    slash->damageBounds = engine::Bounds({0, 0, 0}, {1.5f, 2, 1.5f});
    return slash;
}

// The player walking a circle of kWalkRadius round the centre, one turn per 20 s.
class Walker final : public engine::Behaviour {
public:
    float angle = 0;

protected:
    void Update() override {
        // A full turn takes 600 frames at 30 per second. On a radius of 3 that is about 0.94 units
        // per second, well under the corpses' moveSpeed of 2.5, so they can keep up with the
        // player. Angle 0 is the spot where MakePlayer puts him.
        angle += engine::Time::deltaTime() * 6.2831853f / 20.0f;
        transform()->SetPosition({kWalkRadius * std::cos(angle), 0.1f, kWalkRadius * std::sin(angle)});
    }
};

// The loop standing in for the tree and the skills: the ready check of both windows, the walk
// towards the player while neither is ready, the swing with its hit test at the event, and the
// roar after a swing that hit.
class HandChase final : public engine::Behaviour {
public:
    struct Fighter {
        Game::MeleeCorpse* monster = nullptr;
        // Null while the corpse is not swinging; Update branches on it, and the event handler
        // ignores events that arrive without a swing.
        std::shared_ptr<Module::AnimationPlay> swing;
        bool hit = false;
        Module::Subscription events;
    };
    std::deque<Fighter> fighters;  // stable addresses: the event handlers hold theirs
    // The reach of the two Slash assets that the tree-driven corpses get in FightScene, in the
    // same order.
    float windows[2] = {2.2f, 1.6f};

    void Add(Game::MeleeCorpse* m) {
        Fighter& f = fighters.emplace_back();
        f.monster = m;
        Fighter* self = &f;
        // Runs from the corpse's animation callback, not from Update: damage falls at the clip's
        // event, and only if the player's centre is then inside the box at the attack point. The
        // flag it leaves is read when the swing ends.
        f.events = m->onAnimationCallback.Subscribe([self](std::string_view name, int32_t) {
            Game::Player* player = Game::Player::player();
            if (name != "Melee_attack" || !self->swing || !player) return;
            if (!Module::Tools::ContainRotateBounds(engine::Bounds({0, 0, 0}, {1.5f, 2, 1.5f}), *self->monster->attackPoint.Get(),
                                                   player->CenterPostion()))
                return;
            player->OnHurt(self->monster, Game::MonsterSkill::MonsterDamage(1), 0, 0, false);
            self->hit = true;
        });
    }

protected:
    void Update() override {
        Game::Player* player = Game::Player::player();
        if (!player) return;
        const engine::Vector3 at = player->transform()->position();
        for (Fighter& f : fighters) {
            Game::MeleeCorpse* m = f.monster;
            // A corpse in mid-swing does nothing else until the animation has completed or been
            // broken off. The `continue` after the clean-up means that a new swing starts in the
            // next frame at the earliest.
            if (f.swing) {
                const auto station = f.swing->station();
                if (station != Module::AnimationPlayStation::Complete && station != Module::AnimationPlayStation::Break) continue;
                f.swing.reset();
                m->RemoveStation(Game::MonsterStation::Attack);
                // A broken swing earns no roar, even if its event had already hit the player.
                if (f.hit && station == Module::AnimationPlayStation::Complete) m->Roar({});
                continue;
            }
            if (!m->canReleaseSkill()) continue;
            bool ready = false;
            // A negative distance never counts as ready. At 2.0 the 2.2 window is enough and the
            // second check is skipped; at 3.0 both are evaluated, both fail, and the corpse walks
            // on.
            for (float window : windows) ready = ready || (m->isSeePlayer() && m->toPlayerDistance >= 0 && m->toPlayerDistance <= window);
            if (!ready) {
                // Asked again each frame with the player's present position, because he keeps
                // walking.
                m->MoveTo(Game::MoveStyle::Walk, at, {});
                continue;
            }
            m->RemoveStation(Game::MonsterStation::Paraller);
            m->SwitchMoveStyle(Game::MoveStyle::None);
            // Removed again when the swing ends; Measure counts the corpses that hold this
            // station.
            m->AddStation(Game::MonsterStation::Attack);
            m->LookAtPoint(at);
            // Cleared before the new swing, or a hit from the last one would bring a roar after a
            // miss.
            f.hit = false;
            f.swing = m->animatorCtrl()->Play("Melee_attack", 0, Module::AnimationFlag::None);
        }
    }
};

// The fight in two variants on identical bodies, animators, agents and tables. With `trees` true
// the corpses get the real trees and two Slash skills; otherwise they get the empty trees and no
// skills, and one HandChase component drives them all.
struct FightScene {
    std::unique_ptr<engine::World> world;
    std::vector<Game::MeleeCorpse*> monsters;
    Game::Player* player = nullptr;

    FightScene(bool trees, int count) {
        engine::Time::SetFixedDeltaTime(0);
        world = std::make_unique<engine::World>();
        world->navigation().AddData(Hall());
        MakePlayer();
        const auto controller = engine::Assets::Load<engine::AnimatorController>("Assets/Bundles/Monster/MeleeCorpse/MeleeCorpse.controller");
        const auto load = [](const char* name) { return engine::Assets::Load<Module::AgentBehaviorTree>(std::string("Assets/Bundles/Monster/Trees/") + name); };
        // Null in the tree variant; further down, this pointer decides whether a corpse is handed
        // to the loop.
        HandChase* hand = trees ? nullptr : world->CreateObject("HandChase")->AddComponent<HandChase>();
        for (int i = 0; i < count; ++i) {
            auto [o, eye, ear] = RingBody(*world, i, count);
            o->SetLayer(11);
            engine::SceneObject* point = world->CreateObject("attackPoint", o->transform());
            point->transform()->SetLocalPosition({0, 1, 1.5f});
            auto* animator = o->AddComponent<engine::Animator>();
            animator->SetController(controller);
            auto* agent = Module::NavMoveCtrl::EditorInit(*o);
            auto* runner = Module::BehaviorCtrl::EditorInit(*o);
            auto* m = o->AddComponent<Game::MeleeCorpse>();
            m->eye = engine::Ref<Module::AgentSee>(eye);
            m->ear = engine::Ref<Module::AgentHear>(ear);
            m->_navmesh = engine::Ref<engine::NavMeshAgent>(agent);
            m->_behaviorTree = engine::Ref<engine::BehaviorTree>(runner);
            m->_animator = engine::Ref<engine::Animator>(animator);
            m->attackPoint = engine::Ref<engine::Transform>(point->transform());
            m->animationKey = {{"roar", "Melee_roar"}};
            o->AddComponent<Module::AnimationCallback>();  // finds the monster beside it
            Game::MonsterLeveEditor level;
            level.dataId = 27001;
            if (trees) {
                m->behaviorTree = {load("Idle.tree"), load("Parallel.tree"), load("Chase.tree"), load("CheckTarget.tree")};
                level.bornStation.behavior = Game::BehaviorType::Idle;
                // Separate skill objects for each corpse, unlike the loaded trees, which are
                // fetched by the same path every time. The distances must match HandChase's
                // windows.
                level.skills = {SlashAsset(2.2f), SlashAsset(1.6f)};
            } else {
                // Trees that do nothing, for the sight steps' switches: the loop fights.
                m->behaviorTree = {load("HoldChase.tree"), load("HoldCheckTarget.tree")};
                level.bornStation.behavior = Game::BehaviorType::None;
            }
            m->defaultLevel = {level};
            m->OnCreat();
            m->Born();
            monsters.push_back(m);
            if (hand) hand->Add(m);
        }
        world->Step(kFrame);
        // The fight is started only after every corpse has been born and the world has taken one
        // step. The hand-driven corpses are put straight into the Fight state, since no Chase tree
        // will do the fighting for them.
        for (Game::MeleeCorpse* m : monsters) {
            if (trees) {
                m->Chase();
            } else {
                m->SwitchFightState(Game::FightState::Fight);
            }
        }
    }

    void MakePlayer() {
        engine::SceneObject* o = world->CreateObject("Player");
        o->SetLayer(8);
        o->transform()->SetPosition({kWalkRadius, 0.1f, 0});
        auto* mover = o->AddComponent<engine::CharacterController>();
        mover->SetHeight(1.72f);
        mover->SetRadius(0.3f);
        // Half the height of 1.72, so the capsule's foot is at the object's origin.
        mover->SetCenter({0, 0.86f, 0});
        engine::SceneObject* stand = world->CreateObject("StandSensors", o->transform());
        engine::SceneObject* crouch = world->CreateObject("CrouchSensors", o->transform());
        crouch->SetActive(false);
        player = o->AddComponent<Game::Player>();
        player->playerArgConfig = std::make_shared<Game::PlayerArgConfig>();  // no sounds
        player->characterController = engine::Ref<engine::CharacterController>(mover);
        player->standSensors = engine::Ref<engine::Transform>(stand->transform());
        player->crouchSensors = engine::Ref<engine::Transform>(crouch->transform());
        // Only the standing set gets points, at the same six heights as in the sight scene; the
        // crouching set is switched off and stays empty.
        for (int i = 0; i < 6; ++i) {
            engine::SceneObject* p = world->CreateObject("Sight", stand->transform());
            p->transform()->SetLocalPosition({0, 0.2f + 0.3f * static_cast<float>(i), 0});
            player->standSensorPoints.push_back(engine::Ref<Game::PlayerSensorPoint>(p->AddComponent<Game::PlayerSensorPoint>()));
        }
        // Large enough for the player to outlast a long run at 1 damage a hit, yet small enough
        // for a float to hold every whole number on the way down, so no hit is lost to rounding.
        player->hp = player->maxHp = 1e6f;
        o->AddComponent<Walker>();
    }

    ~FightScene() {
        // The world goes first, while AgentSee still has its registrations; the reset then leaves
        // nothing of this scene for the next benchmark.
        world.reset();
        Module::AgentSee::Reset();
    }

    // Settles (the corpses reach the player), then times one frame per iteration; counts the
    // player's losses and the swings under way at the end.
    void Measure(benchmark::State& state) {
        // 300 frames are 10 seconds, half a turn of the player's circle, and none of it is timed.
        for (int i = 0; i < 300; ++i) world->Step(kFrame);
        const float before = player->hp;
        for (auto _ : state) world->Step(kFrame);
        int attacking = 0;
        for (const Game::MeleeCorpse* m : monsters) attacking += m->ContainStation(Game::MonsterStation::Attack) ? 1 : 0;
        // Health lost in the timed frames only. At 1 damage a hit it equals the number of hits; it
        // is a total, so it grows with the iteration count.
        state.counters["hits"] = static_cast<double>(before - player->hp);
        // A snapshot after the last frame, not an average. Compared between the two variants, it
        // shows whether both were really fighting.
        state.counters["attacking"] = attacking;
    }
};

void BM_ChaseFrame(benchmark::State& state) {
    Setup();
    // Tables, skills and the empty trees have to be registered before the scene, whose constructor
    // loads the trees and brings the corpses to life.
    FightTables();
    FightScene scene(true, static_cast<int>(state.range(0)));
    scene.Measure(state);
}
BENCHMARK(BM_ChaseFrame)->Name("ChaseFrame")->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_HandChaseFrame(benchmark::State& state) {
    Setup();
    FightTables();
    // Differs from ChaseFrame in this flag alone, so the two times can be subtracted.
    FightScene scene(false, static_cast<int>(state.range(0)));
    scene.Measure(state);
}
BENCHMARK(BM_HandChaseFrame)->Name("HandChaseFrame")->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
