#pragma once
// A world that runs the framework's per-frame services in the system tick's order (waits, timers,
// queued calls, game time), a fake wall clock and a fresh preference folder; everything static
// is put back afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "framework/core/DateTime.h"
#include "framework/core/Voter.h"
#include "framework/time/Async.h"
#include "framework/time/Clock.h"
#include "framework/time/QueueRunMethod.h"
#include "framework/time/TimeHelper.h"

namespace Module::testing {

// The framework part of the system tick, as the entry component runs it each frame.
class FrameworkTicker : public engine::Behaviour {
protected:
    void Update() override {
        Async::Update();
        Clock::Update();
        QueueRunMethod::Update();
        TimeHelper::Update();
    }
};

class TimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("time_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        before = engine::Paths::PersistentData();
        engine::Paths::SetPersistentData(dir);
        engine::Prefs::Reset();
        wall = std::make_shared<engine::ManualWallClock>(DateTime(2024, 3, 10, 9, 30, 0).Ticks());
        engine::WallClock::SetSource(wall);
        world = std::make_unique<engine::World>();
        engine::Time::SetFixedDeltaTime(0.0f);
        world->CreateObject("System")->AddComponent<FrameworkTicker>();
    }
    void TearDown() override {
        Async::Reset();
        Clock::KillAll();
        QueueRunMethod::Reset();
        Voter::ResetVoterDic();
        TimeHelper::Reset();
        world.reset();
        engine::Time::Reset();
        engine::WallClock::SetSource(nullptr);
        engine::Prefs::Reset();
        engine::Paths::SetPersistentData(before);
        std::filesystem::remove_all(dir);
    }

    void Step(float dt = 0.1f, int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(dt);
    }
    // Closes the application and opens it again: the store is written and read back.
    void Restart() {
        engine::Prefs::Save();
        engine::Prefs::Reset();
    }

    std::filesystem::path dir, before;
    std::shared_ptr<engine::ManualWallClock> wall;
    std::unique_ptr<engine::World> world;
};

}  // namespace Module::testing
