/*
 * Checks the progress object by itself: a done flag that a waiter polls through MoveNext, and a
 * step counter that SetComplete raises and Reset keeps.
 */
#include "framework/core/AsyncLoadProcess.h"

#include <gtest/gtest.h>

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
    // Process is the counter as a share of 100 steps, so three steps give 0.03.
    EXPECT_FLOAT_EQ(p.Process(), 0.03f);
    p.SetIsDone(true);  // a direct set counts nothing
    EXPECT_FALSE(p.MoveNext());
    EXPECT_EQ(p.currentProcess(), 3.0f);
}

TEST(AsyncLoadProcess, TheCounterStopsAtOneHundred) {
    AsyncLoadProcess p;
    // Far more steps than the counter holds; without the cap Process would reach 2.5.
    for (int i = 0; i < 250; ++i) p.SetComplete();
    EXPECT_EQ(p.currentProcess(), 100.0f);
    EXPECT_EQ(p.Process(), 1.0f);
}

}  // namespace
}  // namespace Module
