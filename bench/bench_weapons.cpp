// The submachine gun held on a monster part at 10 shots a second (one benchmark iteration is the
// 6 frames of 60 per second between two shots): the weapon's frames and its fire moment (spread,
// the eye-camera ray, the damage, "HitMonster", the hurt, the impact, the magazine event and the
// run's save on that event), against the same 6 frames with one bare ray through the screen
// centre, the hurt and the same run save made directly. The save alone is measured too, to
// report its part. Goal: the weapon within 1.5x of the direct one. Figures: docs/game/weapons.md.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchFolders.h"
#include "engine/assets/Assets.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/core/Camera.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/level/MainProcedure.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/IHurtObject.h"
#include "game/monsters/MonsterKinds.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/GameCameraCtrl.h"
#include "game/player/Player.h"
#include "game/player/WeaponRifle.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerShot = 6;
constexpr int32_t kMonsterLayer = 11;

// A part that takes every hurt without passing it on, so the target never dies.
class TargetPart final : public Game::BodyPart {
public:
    int64_t hurts = 0;
    Module::Damage OnHurt(Module::ITarget*, Module::Damage damage) override {
        ++hurts;
        return damage;
    }
};

struct Range {
    Range() {
        BenchFolders::UseRepositoryBundles();
        engine::PhysicsSettings::Load();
        engine::Time::SetFixedDeltaTime(0);
        world = std::make_unique<engine::World>();
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, 12);
        // Wide enough that the camera's climb under held fire stays on it.
        engine::BoxCollider* box = Box("Part", {0, 1.72f, 6}, {30, 30, 1}, kMonsterLayer);
        auto* monster = world->CreateObject("Monster")->AddComponent<Game::MeleeCorpse>();
        monster->initStation(Module::InitStation::Normal);
        part = box->gameObject()->AddComponent<TargetPart>();
        part->monster = engine::Ref<Game::Monster>(monster);
        MakePlayer();
    }
    ~Range() {
        world.reset();
        Module::EventCenter::Reset();
        engine::PhysicsSettings::Reset();
        engine::Assets::Reset();
        engine::Time::Reset();
    }
    engine::BoxCollider* Box(const char* name, engine::Vector3 at, engine::Vector3 size, int32_t layer) {
        engine::SceneObject* o = world->CreateObject(name);
        o->transform()->SetPosition(at);
        o->SetLayer(layer);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // The player's parts the shot reads: the head, the camera rig and its eye camera.
    void MakePlayer() {
        engine::SceneObject* o = world->CreateObject("Player");
        o->SetLayer(8);
        o->transform()->SetPosition({0, 0.1f, 0});
        auto* mover = o->AddComponent<engine::CharacterController>();
        mover->SetHeight(1.72f);
        mover->SetRadius(0.3f);
        mover->SetCenter({0, 0.86f, 0});
        engine::SceneObject* head = world->CreateObject("cameraRoot", o->transform());
        head->transform()->SetLocalPosition({0, 1.72f, 0});
        engine::SceneObject* rigObject = world->CreateObject("CameraRig", head->transform());
        auto* rig = rigObject->AddComponent<Game::GameCameraCtrl>();
        eye = world->CreateObject("evCamera", rigObject->transform())->AddComponent<engine::Camera>();
        rig->evCamera = engine::Ref<engine::Camera>(eye);
        player = o->AddComponent<Game::Player>();
        player->playerArgConfig = std::make_shared<Game::PlayerArgConfig>();
        player->characterController = engine::Ref<engine::CharacterController>(mover);
        player->cameraRoot = engine::Ref<engine::Transform>(head->transform());
        player->cameraCtrl = engine::Ref<Game::GameCameraCtrl>(rig);
        rig->Init(player);
        player->playerAtt = Module::GameAttribute(1.0f);
        player->playerAtt.violentAttP = 0;
    }
    void Frames() {
        for (int i = 0; i < kFramesPerShot; ++i) world->Step(kFrame);
    }

    std::unique_ptr<engine::World> world;
    Game::Player* player = nullptr;
    engine::Camera* eye = nullptr;
    TargetPart* part = nullptr;
    Game::MainProcedure run{nullptr};
};

void BM_SmgHeld(benchmark::State& state) {
    Range range;
    auto* smg = range.world->CreateObject("Rifle", range.player->cameraRoot.Get())->AddComponent<Game::WeaponRifle>();
    smg->weaponID = 0;
    smg->Init(range.player, false);
    smg->weaponAttribute.gunAtt = 10;
    smg->weaponAttribute.recoilForce = 3;
    smg->showInterval = 0.1f;
    range.player->currentWeapon = engine::Ref<Game::Weapon>(smg);
    // The run's save rides on the magazine event, as the running level's does.
    auto saves = Module::EventCenter::Subscribe(Game::EventKey::WeaponBulletChange,
                                                [&range](Game::Weapon*, int32_t) { range.run.Save(); });
    smg->bulletCount = 1 << 30;
    smg->AttackBtnDown();
    for (auto _ : state) {
        range.Frames();
        smg->Attack();  // the fire clip's event
    }
    smg->AttackBtnUp();
    state.counters["hits/shot"] = static_cast<double>(range.part->hurts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SmgHeld);

void BM_DirectRayAndSave(benchmark::State& state) {
    Range range;
    const uint32_t mask = static_cast<uint32_t>(Game::MaskLayer::PlayerShot());
    Module::Damage damage;
    damage.hpDamage.damage = 10;
    for (auto _ : state) {
        range.Frames();
        engine::Physics::SyncTransforms();
        const engine::Ray ray = range.eye->ScreenPointToRay(
            {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f, 0});
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(ray, hit, 2000, mask) && hit.transform)
            if (auto* target = hit.transform->gameObject()->GetComponent<Game::IHurtObject>()) target->OnHurt(range.player, damage);
        range.run.Save();
    }
    state.counters["hits/shot"] = static_cast<double>(range.part->hurts) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DirectRayAndSave);

// The run save alone: its part of a shot.
void BM_RunSave(benchmark::State& state) {
    Range range;
    for (auto _ : state) range.run.Save();
}
BENCHMARK(BM_RunSave);

}  // namespace

BENCHMARK_MAIN();
