/*
 * Prepares everything the audio tests need before their first line runs. SetUp clears the static
 * state, sets the paths, registers clips, fills the table that maps sound names to clip paths, and
 * then builds the scene. Tests start sounds by name, step time with Frames and wait with
 * UntilAttached until a handle has its source. The order matters: components are registered before
 * the world is built, and the world is destroyed before the registries are reset.
 */
#pragma once
// A world with "GamePlay/Audio" (listener, shared 2D source, and the music source as its first
// child), a pool root, an AudioData table of test clips, the audio components registered, and
// every registry the audio service touches reset afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Paths.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"
#include "framework/audio/Audio.h"
#include "framework/audio/AudioPlay.h"
#include "framework/audio/Setting.h"
#include "framework/core/ContentSettings.h"
#include "framework/data/SqlConnection.h"
#include "framework/data/SqlData.h"
#include "framework/data/tables/AudioData.h"
#include "framework/time/Async.h"
#include "framework/time/TimeHelper.h"

namespace Module::Testing {

class AudioFixture : public ::testing::Test {
public:
    void SetUp() override {
        root = folder.emplace("tombaudio").path();
        // Clears ContentSettings and SqlData among others, so it has to run before the settings
        // file and the table are set up below.
        ResetAll();
        engine::Paths::SetPersistentData(root);
        engine::Paths::SetContent(std::filesystem::path(TOMB_SOURCE_DIR) / "content");
        ContentSettings::SetFile(std::filesystem::path(TOMB_SOURCE_DIR) / "content" / "settings.json");
        engine::Assets::Reset();
        engine::Time::SetFixedDeltaTime(0);
        // Test clips of known lengths beside the repository's.
        engine::Assets::RegisterText("Assets/Bundles/Test/shot.clip", R"({"length": 0.3})");
        // With steps of 0.1 and normal pitch, shot lasts about 3 frames, door 10 and each song 50.
        engine::Assets::RegisterText("Assets/Bundles/Test/door.clip", R"({"length": 1.0})");
        engine::Assets::RegisterText("Assets/Bundles/Test/songA.clip", R"({"length": 5.0})");
        engine::Assets::RegisterText("Assets/Bundles/Test/songB.clip", R"({"length": 5.0})");
        engine::Assets::RegisterText("Assets/Bundles/Test/songC.clip", R"({"length": 5.0})");
        // The file lies in the new temporary folder, so each test starts with an empty database.
        // The open connection is passed on to InitSqlData.
        auto connection = SqlConnection::Open(root / "audio.db", SqlOpenFlag::ReadWrite | SqlOpenFlag::Create, "test");
        auto& table = SqlData::InitSqlData<AudioData>("audio.db", SqlOpenFlag::ReadWrite | SqlOpenFlag::Create, connection);
        // "click" points at a clip outside the Test folder, while no clip is registered here for
        // "broken", which serves the tests of failed loads.
        for (auto [name, path] : std::vector<std::pair<std::string, std::string>>{{"shot", "Test/shot.clip"},
                                                                                  {"door", "Test/door.clip"},
                                                                                  {"A", "Test/songA.clip"},
                                                                                  {"B", "Test/songB.clip"},
                                                                                  {"C", "Test/songC.clip"},
                                                                                  {"click", "Audio/click.clip"},
                                                                                  {"broken", "Test/missing.clip"}}) {
            auto row = std::make_shared<AudioData>();
            row->name = name;
            row->path = path;
            // Rows go straight into the table's list in memory; nothing here inserts them into the
            // database.
            table.tableList().push_back(row);
        }
        Audio::RegisterComponents();
        world = std::make_unique<engine::World>();
        engine::SceneObject* gamePlay = world->CreateObject("GamePlay");
        // The same GamePlay/PoolRoot layout that the object pool tests build; returned sources can
        // rest there.
        world->CreateObject("PoolRoot", gamePlay->transform());
        engine::SceneObject* audio = world->CreateObject("Audio", gamePlay->transform());
        audio->AddComponent<engine::AudioListener>();
        // The source is added before Audio, so Audio finds one already on its object.
        audio->AddComponent<engine::AudioSource>()->playOnAwake = false;
        globle = audio->AddComponent<Audio>();
        globle->autoCollection = true;  // the service switches it off when it finds the source
        engine::SceneObject* music = world->CreateObject("Music", audio->transform());
        music->AddComponent<engine::AudioSource>()->playOnAwake = false;
        bgm = music->AddComponent<Audio>();
        // Marks this source as the music one before the first frame runs.
        bgm->playType(AudioPlayType::Music);
        // Gives the components one frame to start, so test bodies meet a running service.
        Frames(1);
    }

    void TearDown() override {
        // The audio components have to go while the registries they use still exist. The folder is
        // deleted last, after ResetAll has let go of the database in it.
        world.reset();
        ResetAll();
        folder.reset();
    }

    static void ResetAll() {
        // Goes from users to what they use: timers and play handles first, then the pool and the
        // assets, with the table and the settings at the end.
        TimeHelper::Reset();
        AudioPlay::ResetAll();
        Setting::Reset();
        Async::Reset();
        ObjectPool::Reset();
        AssetLoad::Reset();
        engine::Assets::Reset();
        engine::ComponentRegistry::Reset();
        engine::Prefs::Reset();
        engine::AudioEngine::Reset();
        engine::Screen::Reset();
        engine::QualitySettings::Reset();
        SqlData::Reset();
        ContentSettings::Reset();
    }

    // An agent's own source (never pooled) with given engine values.
    Audio* AgentSource(const std::string& name, bool loop = false, float blend = 0.3f, float range = 40.0f, float pitch = 1.2f) {
        engine::SceneObject* o = world->CreateObject(name);
        auto* s = o->AddComponent<engine::AudioSource>();
        // These values are written before Audio is added, so it meets them already set on its
        // source.
        s->playOnAwake = false;
        s->loop = loop;
        s->spatialBlend = blend;
        s->maxDistance = range;
        s->pitch = pitch;
        return o->AddComponent<Audio>();
    }

    void Frames(int n) {
        // A coarser step than AssetWorld's 1/30: ten frames make one second of sound.
        for (int i = 0; i < n; ++i) world->Step(0.1f);
    }

    // Steps until the handle has a source (at most 5 frames).
    void UntilAttached(const AudioPlayPtr& play) {
        // The source is checked before each step, so an attached handle costs no frame, and one
        // attached in the second step stops the loop there. The assertion leaves only this helper:
        // a test goes on after a failure unless it checks for one.
        for (int i = 0; i < 5 && !play->source(); ++i) Frames(1);
        ASSERT_NE(play->source(), nullptr);
    }

    // optional lets SetUp create the folder and TearDown delete it at a chosen moment, after the
    // world.
    std::optional<tomb::testing::TempFolder> folder;
    std::filesystem::path root;
    std::unique_ptr<engine::World> world;
    // Both pointers belong to objects in the world and are invalid once TearDown has destroyed it.
    Audio* globle = nullptr;
    Audio* bgm = nullptr;
};

}  // namespace Module::Testing
