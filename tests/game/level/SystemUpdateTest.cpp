#include "game/level/SystemUpdate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Game {
namespace {

using Slot = SystemUpdate::Slot;

class SystemUpdateTest : public ::testing::Test {
protected:
    void TearDown() override { SystemUpdate::Reset(); }
};

const Slot kOrder[] = {Slot::Setting,        Slot::UIController,      Slot::Async,
                       Slot::Clock,          Slot::LocalSaveFile,     Slot::QueueRunMethod,
                       Slot::PredicateCallback, Slot::TimeHelper,     Slot::BattleController};

TEST_F(SystemUpdateTest, TicksTheNineSlotsInTheirFixedOrder) {
    std::vector<std::string> log;
    // Filled in reverse, ticked in order.
    for (int i = 8; i >= 0; --i) {
        const Slot slot = kOrder[i];
        SystemUpdate::SetSlot(slot, [&log, slot] { log.emplace_back(SystemUpdate::SlotName(slot)); });
    }
    SystemUpdate::Update();
    EXPECT_EQ(log, (std::vector<std::string>{"Setting", "UIController", "Async", "Clock", "LocalSaveFile",
                                             "QueueRunMethod", "PredicateCallback", "TimeHelper",
                                             "BattleController"}));
}

TEST_F(SystemUpdateTest, EmptySlotsAreSkipped) {
    int calls = 0;
    SystemUpdate::SetSlot(Slot::Clock, [&] { ++calls; });
    SystemUpdate::Update();
    SystemUpdate::SetSlot(Slot::Clock, nullptr);
    EXPECT_FALSE(SystemUpdate::HasSlot(Slot::Clock));
    SystemUpdate::Update();
    EXPECT_EQ(calls, 1);
}

TEST_F(SystemUpdateTest, AFailingSlotIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> log;
    SystemUpdate::SetSlot(Slot::Setting, [&] { log.push_back("Setting"); });
    SystemUpdate::SetSlot(Slot::Async, [] { throw std::runtime_error("wait broke"); });
    SystemUpdate::SetSlot(Slot::BattleController, [&] { log.push_back("BattleController"); });
    engine::LogCapture capture;
    EXPECT_NO_THROW(SystemUpdate::Update());
    EXPECT_EQ(log, (std::vector<std::string>{"Setting", "BattleController"}));
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"SystemUpdate.Async: wait broke"});
}

TEST_F(SystemUpdateTest, ASlotMayRefillItselfWhileTicking) {
    int first = 0, second = 0;
    SystemUpdate::SetSlot(Slot::Clock, [&] {
        ++first;
        SystemUpdate::SetSlot(Slot::Clock, [&] { ++second; });
    });
    SystemUpdate::Update();
    SystemUpdate::Update();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

TEST_F(SystemUpdateTest, TheSaveFileSlotStartsFilledAndResetBringsItBack) {
    EXPECT_TRUE(SystemUpdate::HasSlot(Slot::LocalSaveFile));
    EXPECT_FALSE(SystemUpdate::HasSlot(Slot::Clock));
    SystemUpdate::SetSlot(Slot::LocalSaveFile, nullptr);
    EXPECT_FALSE(SystemUpdate::HasSlot(Slot::LocalSaveFile));
    SystemUpdate::Reset();
    EXPECT_TRUE(SystemUpdate::HasSlot(Slot::LocalSaveFile));
    engine::LogCapture capture;
    SystemUpdate::Update();  // no save file registered: nothing to write
    EXPECT_TRUE(capture.Errors().empty());
}

}  // namespace
}  // namespace Game
