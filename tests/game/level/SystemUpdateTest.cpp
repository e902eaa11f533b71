/*
 * Runs the static slot table behind SystemUpdate::Update and checks its fixed order, its handling
 * of empty and throwing slots, and changes made to slots while an update is under way. Most tests
 * put small lambdas in slots and call Update directly; the framework test lets World::Step reach
 * the same call through the EntryTick component. Slots and framework queues are shared by the
 * whole process, so the fixture resets them after each test.
 */
#include "game/level/SystemUpdate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/actor/PredicateCallback.h"
#include "framework/time/Async.h"
#include "framework/time/Clock.h"
#include "framework/time/QueueRunMethod.h"
#include "framework/time/TimeHelper.h"

namespace Game {
namespace {

using Slot = SystemUpdate::Slot;

class SystemUpdateTest : public ::testing::Test {
protected:
    // Slots and queues may still hold lambdas that refer to a finished test's locals, so they are
    // dropped here before another test can call Update.
    void TearDown() override {
        Module::Async::Reset();
        Module::Clock::KillAll();
        Module::QueueRunMethod::Reset();
        Module::PredicateCallback::Reset();
        Module::TimeHelper::Reset();
        SystemUpdate::Reset();
    }
};

// What the entry component does each frame after its hook lists.
class EntryTick : public engine::Behaviour {
protected:
    void Update() override { SystemUpdate::Update(); }
};

// The caller's vector must outlive the suspended coroutine. The frame number is read after the
// resume, so the entry names the frame in which the wait ended.
engine::Routine Wait(std::vector<std::string>* log, float seconds) {
    co_await Module::Async::WaitforSeconds(seconds);
    log->push_back("wait f" + std::to_string(engine::Time::frameCount()));
}

const Slot kOrder[] = {Slot::Setting,        Slot::UIController,      Slot::Async,
                       Slot::Clock,          Slot::LocalSaveFile,     Slot::QueueRunMethod,
                       Slot::PredicateCallback, Slot::TimeHelper,     Slot::BattleController};

TEST_F(SystemUpdateTest, TicksTheNineSlotsInTheirFixedOrder) {
    std::vector<std::string> log;
    // Filled in reverse, ticked in order.
    for (int i = 8; i >= 0; --i) {
        const Slot slot = kOrder[i];
        // The slot is captured by value because the loop variable is gone when Update runs the
        // lambda.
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
    // Assigning nullptr empties the slot, so the second Update leaves the count at 1.
    SystemUpdate::SetSlot(Slot::Clock, nullptr);
    EXPECT_FALSE(SystemUpdate::HasSlot(Slot::Clock));
    SystemUpdate::Update();
    EXPECT_EQ(calls, 1);
}

TEST_F(SystemUpdateTest, AFailingSlotIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> log;
    SystemUpdate::SetSlot(Slot::Setting, [&] { log.push_back("Setting"); });
    // Async lies between the two logging slots, so BattleController in the log proves that the
    // pass went on after the throw.
    SystemUpdate::SetSlot(Slot::Async, [] { throw std::runtime_error("wait broke"); });
    SystemUpdate::SetSlot(Slot::BattleController, [&] { log.push_back("BattleController"); });
    engine::LogCapture capture;
    EXPECT_NO_THROW(SystemUpdate::Update());
    EXPECT_EQ(log, (std::vector<std::string>{"Setting", "BattleController"}));
    // The logged text is the slot's name followed by the exception's own message.
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"SystemUpdate.Async: wait broke"});
}

TEST_F(SystemUpdateTest, ASlotMayRefillItselfWhileTicking) {
    int first = 0, second = 0;
    // The slot is replaced while its own function is running. The replacement waits for the next
    // Update: a pass that ran it at once would end with second at 2.
    SystemUpdate::SetSlot(Slot::Clock, [&] {
        ++first;
        SystemUpdate::SetSlot(Slot::Clock, [&] { ++second; });
    });
    SystemUpdate::Update();
    SystemUpdate::Update();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(SystemUpdateTest, ASlotFilledByAnEarlierTickRunsInThatFrameAndOneEmptiedDoesNot) {
    // The slots that start filled are emptied too, so just this test's lambdas can run.
    for (size_t i = 0; i < SystemUpdate::SlotCount; ++i) SystemUpdate::SetSlot(static_cast<Slot>(i), nullptr);
    std::vector<std::string> log;
    SystemUpdate::SetSlot(Slot::Clock, [&] { log.push_back("Clock"); });
    // Setting is ticked first, so its changes reach later slots in the same pass: TimeHelper runs
    // although it was empty at the start, and Clock is skipped although it was filled.
    SystemUpdate::SetSlot(Slot::Setting, [&] {
        log.push_back("Setting");
        SystemUpdate::SetSlot(Slot::TimeHelper, [&] { log.push_back("TimeHelper"); });
        SystemUpdate::SetSlot(Slot::Clock, nullptr);
        SystemUpdate::SetSlot(Slot::Setting, nullptr);
    });
    SystemUpdate::Update();
    EXPECT_EQ(log, (std::vector<std::string>{"Setting", "TimeHelper"}));
    SystemUpdate::Update();
    EXPECT_EQ(log, (std::vector<std::string>{"Setting", "TimeHelper", "TimeHelper"}));
    EXPECT_FALSE(SystemUpdate::HasSlot(Slot::Setting));
}

TEST_F(SystemUpdateTest, TheFrameworkSlotsRunWaitsTimersQueuedCallsAndGameTimeInOrder) {
    engine::World world;
    engine::Time::SetFixedDeltaTime(0.0f);
    for (Slot slot : {Slot::Async, Slot::Clock, Slot::LocalSaveFile, Slot::QueueRunMethod, Slot::PredicateCallback,
                      Slot::TimeHelper})
        EXPECT_TRUE(SystemUpdate::HasSlot(slot)) << SystemUpdate::SlotName(slot);
    world.CreateObject("GamePlay")->AddComponent<EntryTick>();

    std::vector<std::string> log;
    Wait(&log, 0.25f);
    Module::Clock clock(0.2f);
    clock.onComplete.Add([&] { log.push_back("clock f" + std::to_string(engine::Time::frameCount())); });
    clock.StartTick();
    Module::QueueRunMethod::EnqueueAction([&] { log.push_back("queued f" + std::to_string(engine::Time::frameCount())); });
    // Polled after the queued call of the same frame, once, as it removes itself.
    Module::PredicateCallback::GetCallback<Module::PredicateCallback>(
        Module::ObjectKey::NewToken(), nullptr,
        [&] { log.push_back("predicate f" + std::to_string(engine::Time::frameCount())); }, true);
    Module::TimeHelper::onNewDay().Add([&] { log.push_back("new day f" + std::to_string(engine::Time::frameCount())); });
    // Steps of 0.1 s bring the 0.2 s clock to its end in frame 2. The 0.25 s wait stands at 0.2
    // then, gains nothing in the paused frames 3 and 4, and ends in frame 5 at 0.3. Without the
    // pause it would end in frame 3. The three entries of frame 1 follow the slot order, not the
    // order of registration.
    world.Step(0.1f);
    world.Step(0.1f);
    Module::TimeHelper::Pause();  // the waits and the timer stand still
    world.Step(0.1f);
    world.Step(0.1f);
    Module::TimeHelper::Continue();
    world.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"queued f1", "predicate f1", "new day f1", "clock f2", "wait f5"}));
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

TEST_F(SystemUpdateTest, TheFrameworkSlotsStartFilledAndResetBringsThemBack) {
    EXPECT_TRUE(SystemUpdate::HasSlot(Slot::LocalSaveFile));
    EXPECT_TRUE(SystemUpdate::HasSlot(Slot::Setting));
    // Emptied first, so that the check after Reset shows a refill and not a slot that was never
    // touched.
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
