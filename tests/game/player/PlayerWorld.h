/*
 * Builds a small playable world in memory, so that tests can drive a real player frame by frame
 * without a scene file. SetUp loads the settings and tuning and makes the world with its floor; a
 * test then calls MakePlayer and moves time on with Steps or Seconds. Each step also runs the
 * framework's waits and timers through a component living in that world, so nothing timed advances
 * between steps. The world owns the objects and the fixture keeps plain pointers into it. TearDown
 * destroys the world first and then resets the static state shared between tests.
 */
#pragma once
// A world for the player's tests: the physics layers of the shipped settings, a floor on
// "Ground", the framework's waits and timers ticked every frame, and a player built in code
// (mover, head, sensor parents, camera rig with its eye camera, cut-scene body) with the shipped
// state rules. Every registry the player touches is reset afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/tween/Tweens.h"
#include "framework/actor/AgentHear.h"
#include "framework/actor/AgentSee.h"
#include "framework/audio/AudioPlay.h"
#include "framework/audio/Setting.h"
#include "framework/events/EventCenter.h"
#include "framework/time/Async.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/InteractionSource.h"
#include "game/player/CameraCtrl.h"
#include "game/player/GameCameraCtrl.h"
#include "game/player/Player.h"
#include "game/player/PlayerSensorPoint.h"
#include "game/player/Weapon.h"

namespace Game::Testing {

// Ticks the framework's waits and timers first in every frame, as the system tick does.
class FrameServices final : public engine::Behaviour {
public:
    FrameServices() { SetExecutionOrder(-100000); }

protected:
    // Waits run before timers in each frame, and both stop when the world stops stepping, since
    // this component is their only driver here.
    void Update() override {
        Module::Async::Update();
        Module::Clock::Update();
    }
};

// A weapon that records what the player tells it.
class RecordingWeapon final : public Weapon {
public:
    int noAim = 0, takeBack = 0;
    // Keeps each run change in the order told, so a test can see repeats as well as the last
    // value.
    std::vector<bool> runs;
    void ChangeNoAim() override { ++noAim; }
    void TakeBack() override { ++takeBack; }
    void SetRunStation(bool run) override { runs.push_back(run); }
};

class PlayerWorld : public ::testing::Test {
public:
    static constexpr int32_t PlayerLayer = 8;
    static constexpr int32_t WallLayer = 9;
    static constexpr int32_t GroundLayer = 12;
    static constexpr float Frame = 1.0f / 30.0f;

    void SetUp() override {
        // The roots must be set before the config is loaded by its address below. TOMB_SOURCE_DIR
        // has to be a string literal from the build, as it is joined to the path at compile time.
        engine::Assets::SetRoots({TOMB_SOURCE_DIR "/content/Bundles"});
        engine::PhysicsSettings::Load();
        engine::Time::SetFixedDeltaTime(0);
        world = std::make_unique<engine::World>();
        world->CreateObject("FrameServices")->AddComponent<FrameServices>();
        // Centred at -0.5 with height 1, so its top lies at y = 0, just under the default player
        // position of 0.1.
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, GroundLayer);
        config = engine::Assets::Load<PlayerArgConfig>(PlayerArgConfig::Address);
    }

    void TearDown() override {
        // Destroys the player and its components while the registries they use are still in place;
        // the resets after it then clear what is left. From here on player, rig, eye and weapon
        // point to nothing valid.
        world.reset();
        Player::SetHooks({});
        CameraCtrl::ResetStatics();
        Module::InteractionSource::Reset();
        Module::Async::Reset();
        Module::Clock::KillAll();
        Module::TimeHelper::Reset();
        Module::AudioPlay::ResetAll();
        Module::Setting::Reset();
        Module::AgentSee::Reset();
        Module::AgentHear::Reset();
        engine::PhysicsSettings::Reset();
        engine::Assets::Reset();
        engine::Time::Reset();
    }

    engine::BoxCollider* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size, int32_t layer) {
        engine::SceneObject* o = world->CreateObject(name);
        o->transform()->SetPosition(position);
        o->SetLayer(layer);
        auto* box = o->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }

    // A standing player at `at` (feet), with the shipped tuning, a recording weapon in hand and
    // the given attributes (every factor 1, moveSpeed 4, 100 health, energy and stamina).
    Player* MakePlayer(engine::Vector3 at = {0, 0.1f, 0}) {
        engine::SceneObject* o = world->CreateObject("Player");
        o->SetLayer(PlayerLayer);
        o->transform()->SetPosition(at);
        auto* mover = o->AddComponent<engine::CharacterController>();
        mover->SetHeight(1.72f);
        mover->SetRadius(0.3f);
        // Half of the height 1.72, which puts the bottom of the capsule at the object's origin;
        // the position passed to MakePlayer is therefore the feet.
        mover->SetCenter({0, 0.86f, 0});
        engine::SceneObject* head = world->CreateObject("cameraRoot", o->transform());
        head->transform()->SetLocalPosition({0, 1.72f, 0});
        engine::SceneObject* recoil = world->CreateObject("RecoilRoot", head->transform());
        engine::SceneObject* rigObject = world->CreateObject("CameraRig", recoil->transform());
        rig = rigObject->AddComponent<GameCameraCtrl>();
        eye = world->CreateObject("evCamera", rigObject->transform())->AddComponent<engine::Camera>();
        eye->fieldOfView = Player::RestFov;
        rig->evCamera = engine::Ref<engine::Camera>(eye);
        engine::SceneObject* stand = world->CreateObject("StandSensors", o->transform());
        engine::SceneObject* crouch = world->CreateObject("CrouchSensors", o->transform());
        // Standing is the starting pose, so just one of the two sensor sets may be active.
        crouch->SetActive(false);
        engine::SceneObject* weaponObject = world->CreateObject("Weapon", head->transform());
        weapon = weaponObject->AddComponent<RecordingWeapon>();
        weapon->cameraPoint = engine::Ref<engine::Transform>(world->CreateObject("cameraPoint", weaponObject->transform())->transform());

        player = o->AddComponent<Player>();
        player->playerArgConfig = config;
        player->characterController = engine::Ref<engine::CharacterController>(mover);
        player->cameraRoot = engine::Ref<engine::Transform>(head->transform());
        player->standSensors = engine::Ref<engine::Transform>(stand->transform());
        player->crouchSensors = engine::Ref<engine::Transform>(crouch->transform());
        player->cameraCtrl = engine::Ref<GameCameraCtrl>(rig);
        player->currentWeapon = engine::Ref<Weapon>(weapon);
        // Needs the weapon's cameraPoint, set above; the camera starts out following the weapon's
        // point, where the death test expects it to return.
        player->cameraFllowTrans = weapon->cameraPoint;
        // Comes after the player's references are filled in, so that the rig is given a player
        // that is already wired up.
        rig->Init(player);
        Module::GameAttribute& a = player->playerAtt;
        // Sets each factor to 1 first; the lines below overwrite those that are amounts rather
        // than factors.
        a = Module::GameAttribute(1.0f);
        a.moveSpeed = 4;
        a.hp = a.energy = a.strength = 100;
        // The 1 left by the line above would make each critical roll certain.
        a.violentAttP = 0;
        // The live values are written by hand to match the attributes, as no refresh runs here.
        // playerBaseAtt is left alone, so a test that calls RefeshAttribute copies playerAtt into
        // it first.
        player->moveSpeed = 4;
        player->hp = player->maxHp = 100;
        player->energy = player->maxEnergy = 100;
        player->strength = player->maxStrength = 100;
        return player;
    }

    void Steps(int n, float dt = Frame) {
        for (int i = 0; i < n; ++i) world->Step(dt);
    }
    // Frames until `seconds` of unscaled time have passed.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds / Frame + 0.5f)); }

    std::unique_ptr<engine::World> world;
    std::shared_ptr<PlayerArgConfig> config;
    Player* player = nullptr;
    GameCameraCtrl* rig = nullptr;
    engine::Camera* eye = nullptr;
    RecordingWeapon* weapon = nullptr;
};

}  // namespace Game::Testing
