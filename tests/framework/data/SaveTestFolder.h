#pragma once
// Process starts over one data folder for the save-file, player-id and login tests: each Start()
// is what the start-up steps of one process do (a new World, the databases, the player id, the
// save file), Restart() ends that "process" (quit event, world gone, every static registry
// forgotten) and starts the next one on the same folder. The wall clock is a ManualWallClock.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Device.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "framework/core/DateTime.h"
#include "framework/core/LevelRunHook.h"
#include "framework/data/ClearData.h"
#include "framework/data/DbTestFolder.h"
#include "framework/data/GameInfo.h"
#include "framework/data/LocalSave.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/data/PlayerInfo.h"
#include "framework/native/Analytics.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Module::Testing {

// The entry component's system tick, as far as the save file goes.
class SaveTick : public engine::Behaviour {
public:
    void Update() override { LocalSaveFile::Update(); }
};

// The running mission, as the level runner would report it.
inline int32_t& TestMissionId() {
    static int32_t id = 0;
    return id;
}

class SaveTestFolder : public DbTestFolder {
protected:
    void SetUp() override {
        DbTestFolder::SetUp();
        PackageBuiltDatabases();
        clock = std::make_shared<engine::ManualWallClock>(DateTime(2024, 3, 1, 10, 0, 0).Ticks());
        engine::WallClock::SetSource(clock);
        TestMissionId() = 0;
        LevelRunHook::SetMissionIdSource([] { return TestMissionId(); });
    }

    void TearDown() override {
        Stop();
        LevelRunHook::SetMissionIdSource(nullptr);
        engine::WallClock::SetSource(nullptr);
        engine::Device::Reset();
        engine::Application::ResetQuit();
        Analytics::Reset();
        GameInfo::onLogin().Clear();
        DbTestFolder::TearDown();
    }

    // The start-up steps of one process, in their order, each completing the shared process->
    void Start(bool withLogin = false) {
        world = std::make_unique<engine::World>();
        world->CreateObject("GamePlay")->AddComponent<SaveTick>();
        auto process = std::make_shared<AsyncLoadProcess>();
        ASSERT_EQ(DataMgr::Instance().Init(process), process);
        ASSERT_TRUE(process->IsDone());
        PlayerInfo::Init(process);
        ASSERT_TRUE(process->IsDone());
        if (withLogin) {
            GameInfo::Init(process);
            ASSERT_TRUE(process->IsDone());
        }
        LocalSave::Init(process);
        ASSERT_TRUE(process->IsDone());
    }

    // Ends the running process: the quit event, the world, every static registry.
    void Stop() {
        if (world) {
            world->SendApplicationQuit();
            world.reset();
        }
        DataMgr::Instance().Dispose();
        SqlData::Reset();
        LocalSaveFile::Reset();
        PlayerInfo::Reset();
        ClearData::Reset();
        engine::Prefs::Reset();
    }

    void Restart(bool withLogin = false) {
        Stop();
        Start(withLogin);
    }

    void Frame() { world->Step(1.0f / 30.0f); }

    std::filesystem::path Persistent() const { return engine::Paths::PersistentData(); }
    std::filesystem::path SaveFile() const { return Persistent() / LocalSave::savePath; }

    std::shared_ptr<engine::ManualWallClock> clock;
    std::unique_ptr<engine::World> world;
};

}  // namespace Module::Testing
