// The time and condition actions: their ends, pauses, frame callbacks and progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkillTestKit.h"
#include "framework/actor/FrameCallbacks.h"
#include "framework/actor/PredicateAction.h"
#include "framework/actor/TimeAction.h"
#include "framework/time/Clock.h"

namespace Module::SkillAction {
namespace {

using Testing::TestSkillAgent;

// Clock is static state shared by the tests, so it is emptied on both sides of each one. A test
// moves time by setting agent.delta and calling Clock::Update, then checks what the action raised.
class SkillActionTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::KillAll(); }
    void TearDown() override { Clock::KillAll(); }

    // A frame callback that records its argument.
    std::function<void(float)> Record() {
        return [this](float value) { fired.push_back(value); };
    }

    TestSkillAgent agent;
    std::vector<float> fired;
};

TEST_F(SkillActionTest, OneFrameCallbackPerUpdateTheFirstWhoseThresholdIsReached) {
    FrameCallbacks callbacks;
    callbacks.Add(0.3f, Record());
    callbacks.Add(0.5f, Record());
    callbacks.Fire(0.2f);
    EXPECT_TRUE(fired.empty());
    // 0.9 is past both thresholds, yet one call fires one callback. The callback receives its own
    // threshold, 0.3, not the 0.9 passed to Fire.
    callbacks.Fire(0.9f);
    EXPECT_EQ(fired, std::vector<float>{0.3f});
    callbacks.Fire(0.9f);
    EXPECT_EQ(fired, (std::vector<float>{0.3f, 0.5f}));
    callbacks.Fire(1.0f);
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_TRUE(callbacks.Empty());
}

TEST_F(SkillActionTest, ATimeActionReportsElapsedProgressAndFiresItsCallbacksOneByOne) {
    TimeAction action(1.0f, agent);
    std::vector<float> progress;
    auto update = action.onUpdate.Subscribe([&](ISkillAction*, float p) { progress.push_back(p); });
    action.SetTimeCallback(0.3f, Record());
    action.SetTimeCallback(0.5f, Record());
    action.Start();
    agent.delta = 0.2f;
    Clock::Update();
    action.OnUpdate();
    EXPECT_TRUE(fired.empty());
    agent.delta = 0.7f;
    Clock::Update();
    action.OnUpdate();
    EXPECT_EQ(fired, std::vector<float>{0.3f});
    // There is no Clock::Update in between: the elapsed time stays at 0.9 s and OnUpdate alone
    // delivers the 0.5 callback. A frame that jumps past several thresholds thus spreads their
    // callbacks over the following updates.
    action.OnUpdate();
    EXPECT_EQ(fired, (std::vector<float>{0.3f, 0.5f}));
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_NEAR(progress[0], 0.2f, 1e-5f);
    EXPECT_NEAR(progress[1], 0.9f, 1e-5f);
}

TEST_F(SkillActionTest, ATimeActionEndsFromItsClockOnTheOwnersScaledTime) {
    TimeAction action(1.0f, agent);
    int32_t ends = 0;
    auto end = action.onEnd.Subscribe([&](ISkillAction* a) {
        EXPECT_EQ(a, &action);
        ++ends;
    });
    agent.delta = 0.25f;
    // A Clock::Update now adds 0.25 * 2 = 0.5 s, so the second one reaches the 1 s duration.
    // OnUpdate is not called in this test: the end comes from the clock.
    agent.scale = 2.0f;
    action.Start();
    Clock::Update();
    EXPECT_EQ(ends, 0);
    Clock::Update();
    EXPECT_EQ(ends, 1);
    Clock::Update();
    EXPECT_EQ(ends, 1);
    // Started again: from 0.
    action.Start();
    // At scale 1 a frame adds 0.25 s: three frames give 0.75 s and the fourth ends the action.
    // Time kept from the first run would end it sooner.
    agent.scale = 1.0f;
    for (int32_t i = 0; i < 3; ++i) Clock::Update();
    EXPECT_EQ(ends, 1);
    Clock::Update();
    EXPECT_EQ(ends, 2);
}

TEST_F(SkillActionTest, ATimeActionPausesContinuesAndBreaksWithoutAnEnd) {
    TimeAction action(0.3f, agent);
    int32_t ends = 0;
    int32_t breaks = 0;
    auto end = action.onEnd.Subscribe([&](ISkillAction*) { ++ends; });
    auto broken = action.onBreak.Subscribe([&](ISkillAction*) { ++breaks; });
    action.Continue();  // not paused: nothing to resume
    EXPECT_FALSE(action.timeClock().isActive());
    action.Start();
    action.Pause();
    // Five frames of the default 0.1 s would pass the 0.3 s duration. The pause holds the clock at
    // 0, so three full frames are still needed after Continue.
    for (int32_t i = 0; i < 5; ++i) Clock::Update();
    EXPECT_EQ(ends, 0);
    action.Continue();
    for (int32_t i = 0; i < 3; ++i) Clock::Update();
    EXPECT_EQ(ends, 1);
    action.Start();
    // A zero threshold asks for no waiting time, so the empty list below comes from the break and
    // not from a callback that was not due yet.
    action.SetTimeCallback(0.0f, Record());
    action.Break();
    for (int32_t i = 0; i < 5; ++i) Clock::Update();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(breaks, 1);
    action.OnUpdate();
    EXPECT_TRUE(fired.empty());  // dropped by the break
}

TEST_F(SkillActionTest, ADestroyedTimeActionLeavesNoRunningClock) {
    {
        TimeAction action(1.0f, agent);
        action.Start();
        EXPECT_EQ(Clock::RunningCount(), 1u);
    }
    // The action's destructor has to take its clock along, or the next Clock::Update would work on
    // a destroyed action.
    EXPECT_EQ(Clock::RunningCount(), 0u);
    Clock::Update();
}

TEST_F(SkillActionTest, APredicateAlreadyTrueEndsAtTheFirstUpdateThenReportsItsTime) {
    agent.predicateReady = true;
    agent.delta = 0.1f;
    PredicateAction action(agent, [&] { return agent.predicateReady; });
    std::vector<std::string> order;
    auto end = action.onEnd.Subscribe([&](ISkillAction*) { order.push_back("end"); });
    auto update = action.onUpdate.Subscribe([&](ISkillAction*, float t) {
        // Rounds to tenths of a second: 0.1 * 10 + 0.5 = 1.5, cut to 1.
        order.push_back("update " + std::to_string(static_cast<int>(t * 10 + 0.5f)));
    });
    action.OnUpdate();  // not started
    EXPECT_TRUE(order.empty());
    action.Start();
    action.OnUpdate();
    // The end is raised first. The update after it still reports this frame's 0.1 s, although the
    // action is no longer started.
    EXPECT_EQ(order, (std::vector<std::string>{"end", "update 1"}));
    EXPECT_FALSE(action.isStart());
    action.OnUpdate();
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(SkillActionTest, APausedPredicateNeitherAdvancesNorTests) {
    int32_t asked = 0;
    agent.delta = 0.1f;
    // Never true, so the action cannot end by itself and asked counts how often the condition was
    // tested.
    PredicateAction action(agent, [&] {
        ++asked;
        return false;
    });
    action.SetTimeCallback(0.3f, Record());
    action.SetTimeCallback(0.5f, Record());
    action.Start();
    action.OnUpdate();
    action.Pause();
    for (int32_t i = 0; i < 5; ++i) action.OnUpdate();
    EXPECT_EQ(asked, 1);
    EXPECT_NEAR(action.currTime(), 0.1f, 1e-6f);
    action.Continue();
    agent.delta = 0.8f;  // 0.9 s: only the first callback
    action.OnUpdate();
    EXPECT_EQ(fired, std::vector<float>{0.3f});
    agent.delta = 0.0f;
    action.OnUpdate();
    EXPECT_EQ(fired, (std::vector<float>{0.3f, 0.5f}));
    action.Break();
    EXPECT_FALSE(action.isStart());
    EXPECT_FLOAT_EQ(action.currTime(), 0.0f);
    action.Dispose();
    action.Start();
    action.OnUpdate();  // no predicate any more: never ends
    EXPECT_TRUE(action.isStart());
}

}  // namespace
}  // namespace Module::SkillAction
