#pragma once
// The main menu's world on a set wall clock, counting the reward popups shown: the stores' tests
// that lock and unlock by the day and the hour.
#include <memory>

#include "MenuWorld.h"
#include "engine/core/WallClock.h"
#include "framework/core/Delegate.h"
#include "framework/core/DateTime.h"
#include "game/screens/RewardUI.h"

namespace Game::Testing {

class ClockedMenuWorld : public MenuWorld {
protected:
    explicit ClockedMenuWorld(Module::DateTime start) : m_start(start) {}

    void SetUp() override {
        MenuWorld::SetUp();
        clock = std::make_shared<engine::ManualWallClock>(m_start.Ticks());
        engine::WallClock::SetSource(clock);
        popups = RewardUI::onShown().Subscribe([this](RewardUI&) { ++shown; });
    }
    void TearDown() override {
        engine::WallClock::SetSource(nullptr);
        MenuWorld::TearDown();
    }
    void At(Module::DateTime time) { clock->SetLocalTicks(time.Ticks()); }

    std::shared_ptr<engine::ManualWallClock> clock;
    int shown = 0;  // reward popups shown
    Module::Subscription popups;

private:
    Module::DateTime m_start;
};

}  // namespace Game::Testing
