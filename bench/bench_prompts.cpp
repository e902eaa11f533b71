// The stealth-kill prompts' frame (adding the killable monsters, then refreshing and placing
// their buttons) over 30 monsters of which 5 may be killed from behind, against a bare loop
// asking those 30 monsters canAss, in one world. Goal: the prompts' frame within 1.5x of the
// bare loop. Also the charged punch's hit-window frame (five screen rays that hit nothing
// hurtable) against five bare rays from the eye camera. Figures: docs/game/talents.md.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/ui/UIComponents.h"
#include "framework/assets/AssetLoad.h"
#include "framework/time/Async.h"
#include "framework/time/Clock.h"
#include "framework/ui/WidgetComponents.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/monsters/MonsterKinds.h"
#include "game/player/AssExcuteBtnNode.h"
#include "game/player/GameCameraCtrl.h"
#include "game/player/GiftCtrl.h"
#include "game/player/GiftSkill.h"
#include "game/player/Player.h"
#include "game/player/PlayerComponents.h"
#include "game/player/WeaponArgs.h"
#include "game/player/WeaponGloves.h"
#include "BenchFolders.h"

namespace {

// Each benchmark builds its own Room, a world with a floor, a player, a head and an eye camera,
// lets it settle through Room::Frames, then times direct calls while the world stands still. The
// two prompt cases also place a Herd, whose monsters live in the Room's world and are listed in
// its MonsterCtrl. A Herd is declared after its Room, so it is destroyed first, while that world
// still exists. Counters are filled after the timed loop and show whether the scene was the
// intended one.
constexpr float kFrame = 1.0f / 30.0f;
constexpr int kMonsters = 30;
constexpr int kKillable = 5;

// Room::Frames calls only World::Step, so the static Async and Clock modules get their per-frame
// update through this component.
class Services final : public engine::Behaviour {
protected:
    void Update() override {
        Module::Async::Update();
        Module::Clock::Update();
    }
};

// The benchmark library may call a benchmark function several times while it settles on an
// iteration count, and each call builds a new Room. The destructor therefore clears the static
// modules too, so that one call's loads and clocks do not reach the next.
struct Room {
    Room() {
        BenchFolders::UseRepositoryBundles();
        engine::PhysicsSettings::Load();
        engine::Time::SetFixedDeltaTime(0);
        engine::RegisterUIComponents();
        Module::RegisterWidgetComponents();
        Game::RegisterPlayerComponents();
        world = std::make_unique<engine::World>();
        world->CreateObject("Services")->AddComponent<Services>();
        engine::SceneObject* floor = world->CreateObject("Floor");
        floor->SetLayer(12);
        // The box is 1 high and centred at -0.5, so its top lies at y = 0. The player's capsule
        // ends there as well: 0.86 - 1.72 / 2 = 0.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
        engine::SceneObject* body = world->CreateObject("Player");
        body->SetLayer(8);
        auto* mover = body->AddComponent<engine::CharacterController>();
        mover->SetHeight(1.72f);
        mover->SetRadius(0.3f);
        mover->SetCenter({0, 0.86f, 0});
        engine::SceneObject* head = world->CreateObject("cameraRoot", body->transform());
        head->transform()->SetLocalPosition({0, 1.72f, 0});
        engine::SceneObject* rigObject = world->CreateObject("CameraRig", head->transform());
        auto* cameras = rigObject->AddComponent<Game::GameCameraCtrl>();
        eye = world->CreateObject("evCamera", rigObject->transform())->AddComponent<engine::Camera>();
        cameras->evCamera = engine::Ref<engine::Camera>(eye);
        player = body->AddComponent<Game::Player>();
        player->playerArgConfig = engine::Assets::Load<Game::PlayerArgConfig>(Game::PlayerArgConfig::Address);
        player->characterController = engine::Ref<engine::CharacterController>(mover);
        player->cameraRoot = engine::Ref<engine::Transform>(head->transform());
        player->cameraCtrl = engine::Ref<Game::GameCameraCtrl>(cameras);
        // Disabled before the first frame, so the settling frames do not run the player's own
        // update. It still serves as the holder of the references set above, which are in place
        // before the camera's Init receives it.
        player->SetEnabled(false);
        cameras->Init(player);
    }
    // The world goes first, so its components are destroyed before the static modules are reset.
    // Left to the member destructors, it would go only after these resets.
    ~Room() {
        world.reset();
        Module::AssetLoad::Reset();
        Module::Async::Reset();
        Module::Clock::KillAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(kFrame);
    }
    std::unique_ptr<engine::World> world;
    Game::Player* player = nullptr;
    engine::Camera* eye = nullptr;
};

// Five killable monsters right ahead with their backs to the player; the others face it.
struct Herd {
    explicit Herd(Room& room) {
        for (int i = 0; i < kMonsters; ++i) {
            const bool killable = i < kKillable;
            engine::SceneObject* o = room.world->CreateObject("Monster");
            o->SetLayer(11);
            // For i = 0 to 4 this gives x = -2.4 to 0.8 in steps of 0.8, one row at z = 2. The
            // others are spread three times as wide, in rows from z = 6 to z = 10: i = 29 gives x
            // = 1.6 * 3 = 4.8 and z = 6 + 29 / 6 = 10, with integer division.
            const float x = static_cast<float>(i % 6 - 3) * 0.8f;
            o->transform()->SetPosition(killable ? engine::Vector3{x, 0, 2} : engine::Vector3{x * 3, 0, 6.0f + static_cast<float>(i / 6)});
            if (!killable) o->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
            engine::SceneObject* ass = room.world->CreateObject("assPoint", o->transform());
            ass->transform()->SetLocalPosition({0, 1.2f, 0});
            auto* m = o->AddComponent<Game::MeleeCorpse>();
            m->assPoint = engine::Ref<engine::Transform>(ass->transform());
            m->initStation(Module::InitStation::Normal);
            // Each monster enters two lists. The bare loop walks exitMonster through its Refs,
            // while the raw pointers in monsters serve Killable and are valid only as long as the
            // Room's world.
            ctrl.exitMonster.emplace_back(m);
            monsters.push_back(m);
        }
    }
    int Killable() const {
        int n = 0;
        for (Game::Monster* m : monsters) n += m->canAss() ? 1 : 0;
        return n;
    }
    Game::MonsterCtrl ctrl;
    std::vector<Game::Monster*> monsters;
};

void BM_PromptsFrame(benchmark::State& state) {
    Room room;
    Herd herd(room);
    auto* node = room.world->CreateObject("AssBtnNode")->AddComponent<Game::AssExcuteBtnNode>();
    room.Frames(5);  // perceived, buttons loaded
    // With the node disabled, its refresh runs only where the loop calls it. The loop never steps
    // the world, so monsters and camera keep their places and each pass repeats the same work.
    node->SetEnabled(false);
    for (auto _ : state) {
        node->RefeshAllMonster();
        node->RefeshDic();
    }
    // Killable asks every monster again, which is why it is called outside the timed loop. A value
    // other than 5 means the frame was measured on a different scene than planned.
    state.counters["killable"] = herd.Killable();
    state.counters["buttons"] = static_cast<double>(node->assMonsterDic.size());
}
BENCHMARK(BM_PromptsFrame);

void BM_BareCanAssLoop(benchmark::State& state) {
    Room room;
    Herd herd(room);
    room.Frames(5);
    for (auto _ : state) {
        int n = 0;
        // Includes resolving each Ref and testing it for null, so the baseline is the cost of
        // walking the controller's list and not of canAss alone.
        for (const engine::Ref<Game::Monster>& ref : herd.ctrl.exitMonster)
            if (Game::Monster* m = ref.Get(); m && m->canAss()) ++n;
        // Keeps the compiler from dropping the count, which nothing else reads.
        benchmark::DoNotOptimize(n);
    }
    state.counters["killable"] = herd.Killable();
}
BENCHMARK(BM_BareCanAssLoop);

void BM_PunchWindowFrame(benchmark::State& state) {
    Room room;
    // The kinds are registered before CreateTalenSkill asks for one, and cleared at the end of
    // this function because Room's destructor does not touch them.
    Game::GiftCtrl::RegisterKinds();
    auto* gloves = room.world->CreateObject("Gloves", room.player->cameraRoot.Get())->AddComponent<Game::WeaponGloves>();
    gloves->weaponArgs = engine::Assets::Load<Game::WeaponArgs>("Assets/Bundles/Agent/Player/Weapon/Gloves.asset");
    gloves->Init(room.player, false);
    auto row = std::make_shared<Module::GiftData>();
    row->ID = static_cast<int32_t>(Game::GiftName::RocketBoxing);
    row->giftType = static_cast<int32_t>(Game::GiftType::Skill);
    auto punch = std::dynamic_pointer_cast<Game::RocketBoxing>(Game::GiftCtrl::CreateTalenSkill(Game::GiftName::RocketBoxing, row, nullptr));
    punch->AttackBtnDown(gloves, room.player);
    room.Frames(2);
    int64_t hits = 0;
    for (auto _ : state) {
        // Set again on every pass, so that each HitCheck starts with the flag up whatever the
        // previous call left in it.
        punch->attakCheck = true;
        hits += punch->HitCheck() ? 1 : 0;
    }
    state.counters["hits"] = static_cast<double>(hits);
    Game::GiftCtrl::ClearKinds();
}
BENCHMARK(BM_PunchWindowFrame);

void BM_FiveBareRays(benchmark::State& state) {
    Room room;
    room.Frames(2);
    const uint32_t mask = static_cast<uint32_t>(Game::MaskLayer::PlayerShot());
    // Pixel offsets from the screen centre: the centre itself and the corners of a square 140
    // pixels wide. On a 1920x1080 view the second ray would pass through (960 + 70, 540 - 70) =
    // (1030, 470).
    const engine::Vector2 offsets[] = {{0, 0}, {70, -70}, {-70, -70}, {70, 70}, {-70, 70}};
    const engine::Vector3 centre = {static_cast<float>(room.eye->pixelWidth()) / 2, static_cast<float>(room.eye->pixelHeight()) / 2, 0};
    int64_t hits = 0;
    for (auto _ : state) {
        for (const engine::Vector2& o : offsets) {
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(room.eye->ScreenPointToRay({centre.x + o.x, centre.y + o.y, 0}), hit, 3, mask)) ++hits;
        }
    }
    // A total over all iterations, not a figure per pass: if every ray hit, it would be five times
    // the iteration count.
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_FiveBareRays);

}  // namespace

BENCHMARK_MAIN();
