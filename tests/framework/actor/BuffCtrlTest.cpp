// Buffs under their controller: the tick schedule on the owner's game time, the three stacking
// policies, removal, pause, death, and callbacks that change the list while it is being walked.
#include "framework/actor/BuffCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuffTestAgent.h"

namespace Module {
namespace {

using Testing::BuffEvents;
using Testing::BuffTestAgent;
using Testing::OtherBuff;
using Testing::RecordingBuff;
using Testing::ShieldBuff;

// One schedule: the owner's total time and intervals, the frame time and the frames run.
struct ScheduleCase {
    const char* name;
    float totalTime;
    // Used in turn and from the start again after the last; with an empty list the buff never
    // ticks.
    std::vector<float> interval;
    float frame;
    int frames;
    // Elapsed time at each tick, and the tick's scheduled time.
    std::vector<float> tickTimes;
    // The time each tick was due, which can lie well before the elapsed time at which it was
    // delivered.
    std::vector<float> scheduled;
    // Whether the buff is still in the list after the frames.
    bool present;
};

class BuffScheduleTest : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(BuffScheduleTest, TicksOnTheAccumulatedScheduleOnePerUpdate) {
    const ScheduleCase& c = GetParam();
    BuffTestAgent agent;
    // Set before AddBuff, because the buff takes its total time and intervals from the owner when
    // it is added.
    agent.totalTime = c.totalTime;
    agent.interval = c.interval;
    agent.delta = c.frame;
    BuffEvents events;
    RecordingBuff* buff = agent.buffs.AddBuff<RecordingBuff>(RecordingBuff::buffName, BuffType::Independent, 1);
    ASSERT_NE(buff, nullptr);
    // The recorder is attached only after AddBuff has returned, so nothing that happens during the
    // adding is counted.
    buff->events = &events;
    for (int i = 0; i < c.frames; ++i) agent.Frame();
    // The vectors are compared exactly. The ticking cases use frames of 0.25, 0.5, 1 and 2
    // seconds, which a float holds without rounding; a frame such as 0.1 would add up to slightly
    // different times.
    EXPECT_EQ(events.tickTimes, c.tickTimes);
    EXPECT_EQ(events.scheduled, c.scheduled);
    EXPECT_EQ(agent.buffs.buffList().size(), c.present ? 1u : 0u);
    // A buff that ran out was stopped and removed once.
    EXPECT_EQ(events.removes, c.present ? 0 : 1);
    EXPECT_EQ(events.stops, c.present ? 0 : 1);
}

// With interval 0.1 and frames of 0.25, the ticks due at 0.1 and 0.2 are both past at the first
// update, but only the first is delivered and the second waits until 0.5. Intervals 1 and 2 fall
// due at 1, 3, 4, 6, 7 and 9, and 16 frames of 0.5 reach only 8. In the last case the buff reaches
// its total time of 2 together with its second tick; the end is checked first, so that tick is
// lost.
INSTANTIATE_TEST_SUITE_P(
    Schedules, BuffScheduleTest,
    ::testing::Values(
        ScheduleCase{"TotalZeroEndsAtTheFirstUpdateWithoutATick", 0.0f, {0.1f}, 0.1f, 1, {}, {}, false},
        ScheduleCase{"NoIntervalsNoTicks", 10.0f, {}, 0.5f, 4, {}, {}, true},
        ScheduleCase{"TenthOfASecondAtQuarterUpdates", 10.0f, {0.1f}, 0.25f, 3, {0.25f, 0.5f, 0.75f}, {0.1f, 0.2f, 0.3f}, true},
        ScheduleCase{"OneAndTwoUsedInTurn", 20.0f, {1.0f, 2.0f}, 0.5f, 16, {1, 3, 4, 6, 7}, {1, 3, 4, 6, 7}, true},
        ScheduleCase{"LongFramesCatchUpOnePerUpdate", 10.0f, {0.5f}, 2.0f, 3, {2, 4, 6}, {0.5f, 1.0f, 1.5f}, true},
        ScheduleCase{"TheLastUpdateEndsWithoutATick", 2.0f, {1.0f}, 1.0f, 2, {1}, {1}, false}),
    [](const ::testing::TestParamInfo<ScheduleCase>& info) { return std::string(info.param.name); });

class BuffCtrlTest : public ::testing::Test {
protected:
    // AddBuff gives null when a policy refuses, so the recorder is attached only to a buff that
    // exists. When Restart returns the present buff and no recorder is passed, the earlier one
    // stays attached.
    RecordingBuff* Add(BuffType type, BuffEvents* events = nullptr, int32_t layer = 1) {
        RecordingBuff* buff = agent.buffs.AddBuff<RecordingBuff>(RecordingBuff::buffName, type, layer);
        if (buff && events) buff->events = events;
        return buff;
    }
    size_t Count() const { return agent.buffs.buffList().size(); }

    BuffTestAgent agent;
};

TEST_F(BuffCtrlTest, ANewBuffIsInitialisedAddedAndRestartedWithTheOwnersSchedule) {
    agent.totalTime = 3.0f;
    agent.interval = {0.5f, 1.0f};
    RecordingBuff* buff = Add(BuffType::Restart, nullptr, 4);
    ASSERT_NE(buff, nullptr);
    // owner() is typed as the interface, so the agent is converted to that base before the
    // pointers are compared.
    EXPECT_EQ(buff->owner(), static_cast<IBuffObject*>(&agent));
    EXPECT_EQ(buff->type(), BuffType::Restart);
    EXPECT_TRUE(buff->isActive());
    EXPECT_EQ(buff->option().totalTime, 3.0f);
    EXPECT_EQ(buff->option().interval, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(buff->option().layCount, 4);
    ASSERT_EQ(Count(), 1u);
    EXPECT_EQ(agent.buffs.buffList()[0].get(), buff);
}

TEST_F(BuffCtrlTest, RestartTakesThePresentBuffKeepingItsIdentityAndPlace) {
    agent.interval = {0.1f};
    BuffEvents events;
    RecordingBuff* first = Add(BuffType::Restart, &events);
    Add(BuffType::Independent);  // a second one behind it
    agent.Frame();
    agent.Frame();
    // Two frames of 0.1 s with an interval of 0.1 s have delivered ticks 0 and 1, so index 2 is
    // next.
    ASSERT_EQ(first->intervalIndex(), 2);
    RecordingBuff* again = Add(BuffType::Restart, nullptr, 2);
    // The restart reaches back to the same object, so pointers held to it stay valid. Only its
    // time, index and option are set anew, and it keeps its place ahead of the second buff.
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->time(), 0.0f);
    EXPECT_EQ(first->intervalIndex(), 0);
    EXPECT_EQ(first->totalIntervaltime(), 0.0f);
    EXPECT_EQ(first->option().layCount, 2);
    ASSERT_EQ(Count(), 2u);
    EXPECT_EQ(agent.buffs.buffList()[0].get(), first);
    agent.Frame();
    // The recorder was never replaced, so one log spans both runs, and the index in it falls back
    // to 0.
    EXPECT_EQ(events.log, (std::vector<std::string>{"tick 0", "tick 1", "tick 0"}));
}

TEST_F(BuffCtrlTest, RestartLeavesABuffOfAnotherKindUnderTheSameNameAndAddsOne) {
    OtherBuff* other = agent.buffs.AddBuff<OtherBuff>(OtherBuff::buffName, BuffType::Independent, 1);
    agent.Frame();
    RecordingBuff* buff = Add(BuffType::Restart);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(Count(), 2u);
    // The other buff still has the 0.1 s of its one frame: a restart looks at the class as well as
    // the name and leaves this one alone.
    EXPECT_FLOAT_EQ(other->time(), 0.1f);
}

TEST_F(BuffCtrlTest, IgnoreSecondKeepsThePresentBuffUntouched) {
    RecordingBuff* first = Add(BuffType::IgnoreSecond);
    agent.Frame();
    // The refused add returns nullptr and not the present buff, so a caller cannot use the result
    // to reach the buff already there.
    EXPECT_EQ(Add(BuffType::IgnoreSecond), nullptr);
    EXPECT_EQ(Count(), 1u);
    EXPECT_FLOAT_EQ(first->time(), 0.1f);
}

TEST_F(BuffCtrlTest, IgnoreSecondAddsWhenTheFirstOfThatNameIsAnotherKind) {
    agent.buffs.AddBuff<OtherBuff>(OtherBuff::buffName, BuffType::Independent, 1);
    // Sharing the name is not enough to be ignored; the buff found has to be of the requested
    // class too.
    EXPECT_NE(Add(BuffType::IgnoreSecond), nullptr);
    EXPECT_EQ(Count(), 2u);
}

TEST_F(BuffCtrlTest, IndependentBuffsOfOneNameAdvanceSeparately) {
    RecordingBuff* first = Add(BuffType::Independent);
    agent.Frame();
    RecordingBuff* second = Add(BuffType::Independent);
    ASSERT_NE(second, first);
    agent.Frame();
    EXPECT_EQ(Count(), 2u);
    // The first buff lived through both frames and the second through one, so adding the second
    // did not reset the first.
    EXPECT_FLOAT_EQ(first->time(), 0.2f);
    EXPECT_FLOAT_EQ(second->time(), 0.1f);
}

TEST_F(BuffCtrlTest, NothingIsAddedForADeadOwnerOrAnUnknownPolicy) {
    // 7 lies outside the policies, and the agent is still alive here, so the refusal comes from
    // the policy alone. The dead owner is tried afterwards with a valid one.
    EXPECT_EQ(Add(static_cast<BuffType>(7)), nullptr);
    agent.exists = false;
    EXPECT_EQ(Add(BuffType::Independent), nullptr);
    EXPECT_EQ(Count(), 0u);
}

TEST_F(BuffCtrlTest, ARemovedBuffStaysInactiveUntilTheNextUpdateAndIsRemovedOnce) {
    BuffEvents events;
    RecordingBuff* buff = Add(BuffType::Independent, &events);
    agent.buffs.RemoveBuff(RecordingBuff::buffName);
    agent.buffs.RemoveBuff(RecordingBuff::buffName);  // already taken out
    // RemoveBuff only takes the buff out of action; its entry stays until the next update. Code
    // that walks buffList() therefore has to check isActive().
    ASSERT_EQ(Count(), 1u);
    EXPECT_FALSE(buff->isActive());
    EXPECT_EQ(buff->layCount(), 0);
    agent.Frame();
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(events.removes, 1);
}

TEST_F(BuffCtrlTest, RemoveBuffTakesOnlyThatNameAndNothingWhileTheOwnerIsDead) {
    BuffEvents events;
    agent.buffs.AddBuff<ShieldBuff>(ShieldBuff::buffName, BuffType::Independent, 1);
    RecordingBuff* buff = Add(BuffType::Independent, &events);
    agent.exists = false;
    // With the owner dead the call is ignored altogether and is not made up for later: the buff
    // goes only through the second call.
    agent.buffs.RemoveBuff(RecordingBuff::buffName);
    EXPECT_TRUE(buff->isActive());
    agent.exists = true;
    agent.buffs.RemoveBuff(RecordingBuff::buffName);
    agent.Frame();
    ASSERT_EQ(Count(), 1u);
    EXPECT_EQ(agent.buffs.buffList()[0]->name(), ShieldBuff::buffName);
    EXPECT_EQ(events.removes, 1);
}

TEST_F(BuffCtrlTest, ClearBuffRemovesEveryBuffOnceAndEmptiesTheListAtOnce) {
    BuffEvents a, b;
    Add(BuffType::Independent, &a);
    Add(BuffType::Independent, &b);
    agent.buffs.RemoveBuff(RecordingBuff::buffName);
    Add(BuffType::Independent, &b);
    // The buffs taken out by RemoveBuff are still in the list here. ClearBuff must not report them
    // a second time, so the one buff of a and the two of b come to 1 and 2 removals.
    agent.buffs.ClearBuff();
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(a.removes, 1);
    EXPECT_EQ(b.removes, 2);
}

TEST_F(BuffCtrlTest, APausedControllerKeepsItsBuffsAndTheirTimes) {
    RecordingBuff* buff = Add(BuffType::Independent);
    agent.Frame();
    agent.buffs.Pause();
    EXPECT_EQ(agent.buffs.initStation(), InitStation::UnActive);
    EXPECT_TRUE(buff->isPause());
    // Fifty frames of 0.1 s are 5 s. The buff still shows 0.1 afterwards, and 0.2 after one more
    // frame, so the time spent paused is not caught up.
    for (int i = 0; i < 50; ++i) agent.Frame();  // past its total time
    EXPECT_EQ(Count(), 1u);
    EXPECT_FLOAT_EQ(buff->time(), 0.1f);
    agent.buffs.Continue();
    agent.Frame();
    EXPECT_FLOAT_EQ(buff->time(), 0.2f);
}

TEST_F(BuffCtrlTest, TimeIsTheOwnersScaledGameTimeStandingStillWhileTheGameIsPaused) {
    RecordingBuff* buff = Add(BuffType::Independent);
    agent.scale = 2.0f;
    // A frame of 0.1 s at scale 2 adds 0.2 s; the frame during the game's pause adds nothing.
    agent.Frame();
    agent.paused = true;
    agent.Frame();
    EXPECT_FLOAT_EQ(buff->time(), 0.2f);
}

TEST_F(BuffCtrlTest, DeathStopsEveryBuffAndEmptiesTheList) {
    BuffEvents events;
    Add(BuffType::Independent, &events);
    Add(BuffType::Independent, &events);
    agent.Die();
    EXPECT_EQ(Count(), 0u);
    // Death stops the buffs without reporting a removal, unlike running out, which counts one of
    // each.
    EXPECT_EQ(events.stops, 2);
    EXPECT_EQ(events.removes, 0);
}

TEST_F(BuffCtrlTest, ATickThatClearsTheListEndsThePass) {
    agent.interval = {0.1f};
    BuffEvents a, b;
    RecordingBuff* first = Add(BuffType::Independent, &a);
    Add(BuffType::Independent, &b);
    // The first buff empties the list while the update is walking it, so the pass must end there
    // and not go on to the second entry. The further frame below checks that the next update copes
    // with the emptied list.
    first->onTick = [this](int32_t) { agent.buffs.ClearBuff(); };
    agent.Frame();
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(a.removes, 1);
    EXPECT_EQ(b.removes, 1);
    EXPECT_TRUE(b.log.empty());  // taken out before its turn
    agent.Frame();
}

TEST_F(BuffCtrlTest, ATickThatRemovesItsOwnKindGetsOneRemoval) {
    agent.interval = {0.1f};
    BuffEvents events;
    RecordingBuff* buff = Add(BuffType::Independent, &events);
    buff->onTick = [this](int32_t) { agent.buffs.RemoveBuff(RecordingBuff::buffName); };
    agent.Frame();
    // Taken out during the update, the buff is gone by the end of the same frame; outside an
    // update it would have stayed until the next one.
    EXPECT_EQ(Count(), 0u);
    EXPECT_EQ(events.removes, 1);
}

TEST_F(BuffCtrlTest, ABuffAddedByATickIsAdvancedInTheSamePass) {
    agent.interval = {0.1f};
    RecordingBuff* buff = Add(BuffType::Independent);
    RecordingBuff* added = nullptr;
    buff->onTick = [&](int32_t index) {
        // Only the first tick adds a buff, so later ticks would not keep growing the list.
        if (index == 0) added = agent.buffs.AddBuff<RecordingBuff>(RecordingBuff::buffName, BuffType::Independent, 1);
    };
    agent.Frame();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Count(), 2u);
    // The new buff joins the end of the list and the pass still reaches it, so it receives the
    // whole 0.1 s of the frame in which it was born.
    EXPECT_FLOAT_EQ(added->time(), 0.1f);
}

TEST_F(BuffCtrlTest, ATickThatRestartsItsOwnBuffStartsTheScheduleAgain) {
    agent.interval = {0.1f};
    RecordingBuff* buff = Add(BuffType::Restart);
    buff->onTick = [this](int32_t) { agent.buffs.AddBuff<RecordingBuff>(RecordingBuff::buffName, BuffType::Restart, 1); };
    agent.Frame();
    // The frame had brought the time to 0.1 before the tick restarted the buff. Time and index
    // must still read 0 afterwards, so the update may not advance the index of a schedule that its
    // own tick has reset.
    EXPECT_EQ(buff->time(), 0.0f);
    EXPECT_EQ(buff->intervalIndex(), 0);
    EXPECT_EQ(Count(), 1u);
}

}  // namespace
}  // namespace Module
