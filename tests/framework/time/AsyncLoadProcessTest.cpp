/*
 * Checks a waitable load step that holds a done flag, which decides MoveNext, and a counter of
 * completed steps, from which Process derives a fraction. SetComplete changes both, while Reset
 * and SetIsDone leave the counter alone. The last test puts the step under co_await and records
 * the frame in which the routine resumes.
 */
#include "framework/time/AsyncLoadProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"

namespace Module {
namespace {

TEST(AsyncLoadProcess, StartsNotDoneAtZero) {
    AsyncLoadProcess p;
    EXPECT_FALSE(p.IsDone());
    EXPECT_TRUE(p.MoveNext());
    EXPECT_EQ(p.currentProcess(), 0.0f);
    EXPECT_EQ(p.Process(), 0.0f);
    EXPECT_FALSE(p.Current().has_value());
}

TEST(AsyncLoadProcess, SetCompleteEndsTheWaitAndCountsTheStep) {
    AsyncLoadProcess p;
    p.SetComplete();
    EXPECT_TRUE(p.IsDone());
    EXPECT_FALSE(p.MoveNext());
    EXPECT_EQ(p.currentProcess(), 1.0f);
}

TEST(AsyncLoadProcess, ResetStartsANewStepAndKeepsTheCounter) {
    AsyncLoadProcess p;
    for (int i = 0; i < 3; ++i) {
        p.Reset();
        EXPECT_TRUE(p.MoveNext());
        p.SetComplete();
    }
    p.Reset();
    EXPECT_FALSE(p.IsDone());
    EXPECT_EQ(p.currentProcess(), 3.0f);
    // The fraction is the counter over one hundred: three completed steps give 3 / 100 = 0.03.
    EXPECT_FLOAT_EQ(p.Process(), 0.03f);
    p.SetIsDone(true);  // a direct set counts nothing
    EXPECT_FALSE(p.MoveNext());
    EXPECT_EQ(p.currentProcess(), 3.0f);
}

TEST(AsyncLoadProcess, TheCounterStopsAtOneHundred) {
    AsyncLoadProcess p;
    // Each call counts even without a Reset in between, so 250 calls run well past the limit.
    for (int i = 0; i < 250; ++i) p.SetComplete();
    EXPECT_EQ(p.currentProcess(), 100.0f);
    EXPECT_EQ(p.Process(), 1.0f);
}

engine::Routine AwaitProcess(AsyncLoadProcess* p, std::vector<int32_t>* resumed) {
    co_await engine::WaitEnumerator(*p);
    resumed->push_back(engine::Time::frameCount());
}

TEST(AsyncLoadProcess, ARoutineWaitsOnItWithTheEnginesEnumeratorWait) {
    engine::World world;
    engine::Time::SetFixedDeltaTime(0.0f);
    AsyncLoadProcess p;
    std::vector<int32_t> resumed;
    engine::Routine r = AwaitProcess(&p, &resumed);
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_TRUE(resumed.empty());
    // Two steps with the flag clear left the routine suspended; set before the third, it lets the
    // routine resume in frame 3.
    p.SetComplete();
    world.Step(0.1f);
    EXPECT_EQ(resumed, (std::vector<int32_t>{3}));

    AwaitProcess(&p, &resumed);  // already done: no suspension at all
    EXPECT_EQ(resumed, (std::vector<int32_t>{3, 3}));
}

}  // namespace
}  // namespace Module
