/*
 * Tests a clock that can be advanced in two ways: by hand through DelatimeUpdate, which works on
 * an idle clock too, or by the fixture's Step, which ticks the clocks in the running list.
 * StartTick puts a clock into that list; completing, pausing, stopping or being destroyed takes it
 * out. Callbacks are recorded in a trace, so their order is checked along with their number.
 * Further tests cover the source of the frame delta, lookup by ID, ownership by the list and
 * changes to the list while a tick walks it.
 */
#include "framework/time/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TimeFixture.h"
#include "engine/core/Log.h"
#include "framework/time/TimeHelper.h"

namespace Module {
namespace {

using Trace = std::vector<std::string>;

class ClockTest : public testing::TimeFixture {
protected:
    // Records every callback of the clock as "name(arg)".
    void Watch(Clock& c, const std::string& tag = "") {
        // The prefix tells several clocks apart in one trace: the tag "zero" gives "zero.start".
        // Each handler copies it, since this local is gone when they run. onUpdate is not recorded
        // here; tests that need it add their own handler.
        const std::string p = tag.empty() ? "" : tag + ".";
        c.onStart.Add([this, p] { t.push_back(p + "start"); });
        c.onRestart.Add([this, p] { t.push_back(p + "restart"); });
        c.onPause.Add([this, p] { t.push_back(p + "pause"); });
        c.onComplete.Add([this, p] { t.push_back(p + "complete"); });
        c.onStop.Add([this, p] { t.push_back(p + "stop"); });
        c.onInterval.Add([this, p](int32_t i) { t.push_back(p + "interval(" + std::to_string(i) + ")"); });
        c.onSecond.Add([this, p](int32_t s) { t.push_back(p + "second(" + std::to_string(s) + ")"); });
        c.onMinute.Add([this, p](int32_t m) { t.push_back(p + "minute(" + std::to_string(m) + ")"); });
        c.onHour.Add([this, p](int32_t h) { t.push_back(p + "hour(" + std::to_string(h) + ")"); });
    }
    Trace t;
};

TEST_F(ClockTest, AFiveSecondClockWithTenthSecondMarksRaisesFiftyMarks) {
    struct Case {
        float dt;
        int32_t raised;  // marks raised before completion (at most one per frame)
        int32_t frames;  // frames until complete
    } cases[] = {{0.05f, 50, 100}, {0.2f, 26, 26}, {1.0f, 5, 5}};  // 25 steps of 0.2f fall short of 5
    // Coarse steps lose marks: at 1.0 per frame, five frames raise marks 0 to 4 and the clock
    // completes with 45 unraised. At 0.05 a mark falls due every second frame, so all 50 come
    // within 100.
    for (const Case& k : cases) {
        Clock c(5.0f);
        c.SetInterval(0.1f);
        ASSERT_EQ(c.intervalTime().size(), 50u);
        EXPECT_FLOAT_EQ(c.intervalTime().front(), 0.1f);
        // Compared exactly, because the time ends at the target: a last mark rounded to just above
        // 5 would never be reached.
        EXPECT_EQ(c.intervalTime().back(), 5.0f);
        std::vector<int32_t> marks;
        c.onInterval.Add([&](int32_t i) { marks.push_back(i); });
        c.StartTick();
        int32_t frames = 0;
        while (c.isActive() && frames < 1000) {
            Step(k.dt);
            ++frames;
        }
        EXPECT_EQ(frames, k.frames) << k.dt;
        ASSERT_EQ(static_cast<int32_t>(marks.size()), k.raised) << k.dt;
        for (int32_t i = 0; i < k.raised; ++i) EXPECT_EQ(marks[static_cast<size_t>(i)], i);
    }
}

TEST_F(ClockTest, WholeSecondsMinutesAndHoursAreRaisedWhenReachedNotOneByOne) {
    struct Case {
        std::vector<float> advances;
        Trace expected;
    } cases[] = {
        {{0.5f, 0.5f, 0.9f, 0.2f}, {"second(1)", "second(2)"}},
        {{3.7f}, {"second(3)"}},
        {{59.0f, 1.0f}, {"second(59)", "second(60)", "minute(1)"}},
        {{3599.5f, 0.5f, 61.0f}, {"second(3599)", "minute(59)", "second(3600)", "minute(60)", "hour(1)", "second(3661)",
                                  "minute(61)"}},
    };
    for (const Case& k : cases) {
        t.clear();
        Clock c;
        Watch(c);
        // An advance reports the newest whole value and leaves out the ones jumped over: 0 to 3.7
        // gives second(3) without 1 or 2. Going from 3599.5 to 3600 raises second, minute and
        // hour, in that order.
        for (float a : k.advances) c.DelatimeUpdate(a);
        EXPECT_EQ(t, k.expected);
    }
}

// The four mark tests of an advance written out plainly, run at every advance.
struct PlainMarks {
    std::vector<float> marks;
    int32_t index = 0, second = 0, minute = 0, hour = 0;
    float time = 0;

    void Advance(float dt, Trace& out) {
        time += dt;
        const float v = time;
        // An if and not a loop: one advance raises one mark at most, even when it passes several.
        if (index < static_cast<int32_t>(marks.size()) && v >= marks[static_cast<size_t>(index)])
            out.push_back("interval(" + std::to_string(index++) + ")");
        // The inner assignment stores the new count and prints it. Counts do not fall with the
        // time: 119.5 going back to 119.25 gives second(119), and the smaller times after it give
        // no further second.
        if (v >= static_cast<float>(second) + 1.0f)
            out.push_back("second(" + std::to_string(second = static_cast<int32_t>(v)) + ")");
        if (v / 60.0f >= static_cast<float>(minute) + 1.0f)
            out.push_back("minute(" + std::to_string(minute = static_cast<int32_t>(v / 60.0f)) + ")");
        if (v / 3600.0f >= static_cast<float>(hour) + 1.0f)
            out.push_back("hour(" + std::to_string(hour = static_cast<int32_t>(v / 3600.0f)) + ")");
    }
};

TEST_F(ClockTest, TheMarksAreRaisedAtTheAdvanceThatReachesThemWhateverTheStep) {
    struct Case {
        float start;      // the time set before the first advance
        float step;       // each advance
        int32_t steps;
        float interval;   // 0: no marks
        int32_t resetAt;  // the advance before which the clock is reset (-1: none)
    } cases[] = {
        {59.99f, 0.0001f, 400, 0, -1},    // a minute reached in the last digits
        {3599.9f, 0.001f, 300, 0, -1},    // an hour likewise
        {0, 0.1f, 700, 0.25f, -1},        // marks, seconds and a minute
        {0, 61.0f, 130, 0, -1},           // a minute every advance, then the hours
        {119.5f, -0.25f, 8, 0, -1},       // time running back
        {0, 0.7f, 200, 1.5f, 100},        // reset halfway: every count starts again
        {7199.999f, 0.0002f, 50, 0, -1},  // the second hour
    };
    for (const Case& k : cases) {
        Clock c;
        if (k.interval > 0) c.SetInterval(k.interval);
        t.clear();
        Watch(c);
        PlainMarks plain;
        // The marks are copied from the clock, so what is compared is when they are raised, not
        // how they were computed.
        plain.marks = c.intervalTime();
        Trace expected;
        c.SetCurrentTime(k.start);
        // Only the time is moved; the counts stay at 0, so units below the start time are caught
        // up by the first advance.
        plain.time = k.start;
        for (int32_t i = 0; i < k.steps; ++i) {
            if (i == k.resetAt) {
                c.Reset();
                plain = PlainMarks{plain.marks};
            }
            c.DelatimeUpdate(k.step);
            plain.Advance(k.step, expected);
        }
        EXPECT_EQ(t, expected) << k.start << " + " << k.steps << " x " << k.step;
        // Two empty traces would compare equal, so each forward case has to expect at least one
        // entry.
        EXPECT_FALSE(expected.empty() && k.step > 0) << k.start;
    }
}

TEST_F(ClockTest, ALargeDeltaEndsExactlyAtTheTargetAfterTheOtherChecksAndWithoutOnUpdate) {
    Clock c(2.5f);
    c.SetInterval(1.0f);
    Watch(c);
    std::vector<float> updates;
    c.onUpdate.Add([&](float v) { updates.push_back(v); });
    c.StartTick();
    c.DelatimeUpdate(1.0f);
    // 1.0 plus 10.0 is cut to the target of 2.5 before the checks, hence second(2) and not
    // second(11). Mark 1, at 2.0, is raised on the way; completion comes last and onUpdate is left
    // out.
    c.DelatimeUpdate(10.0f);
    EXPECT_EQ(c.currentTime(), 2.5f);
    EXPECT_EQ(t, (Trace{"start", "interval(0)", "second(1)", "interval(1)", "second(2)", "complete"}));
    EXPECT_EQ(updates, std::vector<float>{1.0f});
    EXPECT_TRUE(c.isComplete());
    EXPECT_FALSE(c.isActive());
    // percent is not the share elapsed: with 2.5 of 2.5 gone it reads 0.
    EXPECT_EQ(c.percent(), 0.0f);
    EXPECT_EQ(c.remainTime(), 0.0f);
    c.DelatimeUpdate(1.0f);  // complete: nothing more
    EXPECT_EQ(t.size(), 6u);
}

TEST_F(ClockTest, AListenerCompletesEarlyWithoutMakingTheClockComplete) {
    Clock c(10.0f);
    Watch(c);
    c.SetListener([&c] { return c.currentTime() >= 0.3f; });
    c.StartTick();
    Step(0.1f, 5);
    EXPECT_EQ(t, (Trace{"start", "complete"}));
    // isComplete and MoveNext go by the target of 10, not by the listener, so code waiting on the
    // enumerator would go on waiting.
    EXPECT_FALSE(c.isComplete());
    EXPECT_FALSE(c.isActive());
    EXPECT_TRUE(c.MoveNext());
}

TEST_F(ClockTest, ATargetOfZeroOrAResumedCompletedClockRaisesNothingAndLeavesTheList) {
    Clock zero(0.0f);
    Watch(zero, "zero");
    EXPECT_EQ(zero.percent(), 1.0f);
    zero.StartTick();
    Clock done(0.2f);
    Watch(done, "done");
    done.StartTick();
    Step(0.1f, 2);
    // The time still stands at 0.2, so the next tick drops the clock without a second complete;
    // onStart is raised all the same.
    done.StartTick();  // again, without a restart
    Step(0.1f);
    EXPECT_EQ(t, (Trace{"zero.start", "done.start", "done.complete", "done.start"}));
    EXPECT_FALSE(zero.isActive());
    EXPECT_FALSE(done.isActive());
    EXPECT_EQ(Clock::RunningCount(), 0u);
}

TEST_F(ClockTest, AClockSetPastItsTargetLeavesTheListAtItsNextTickRaisingNothing) {
    Clock past(2.0f);
    Watch(past, "past");
    past.SetCurrentTime(5.0f);
    past.StartTick();
    EXPECT_TRUE(past.isActive());
    Step(0.1f);
    EXPECT_EQ(t, (Trace{"past.start"}));
    EXPECT_FALSE(past.isActive());
    EXPECT_EQ(Clock::RunningCount(), 0u);
    EXPECT_EQ(past.currentTime(), 5.0f);
}

TEST_F(ClockTest, StopWithAutoKillRaisesOnStopThenDropsEveryHandler) {
    for (bool autoKill : {true, false}) {
        t.clear();
        Clock c(1.0f);
        c.SetAutoKill(autoKill);
        Watch(c);
        c.StartTick();
        Step(0.5f);
        c.Stop();
        EXPECT_EQ(c.currentTime(), 0.0f);
        // With auto-kill this raises nothing, because the handlers were dropped after onStop.
        // Without it the clock counts from 0 again, and two steps of 0.5 give second(1) and
        // completion.
        c.Restart();
        Step(0.5f, 2);
        if (autoKill) {
            EXPECT_EQ(t, (Trace{"start", "stop"}));
        } else {
            EXPECT_EQ(t, (Trace{"start", "stop", "restart", "second(1)", "complete"}));
        }
    }
}

TEST_F(ClockTest, PauseAndStartTickKeepTheElapsedTimeRestartResetsIt) {
    Clock c(10.0f);
    c.StartTick();
    Step(0.5f, 2);
    c.Pause();
    Step(0.5f, 2);
    EXPECT_EQ(c.currentTime(), 1.0f);
    c.StartTick();
    Step(0.5f);
    EXPECT_EQ(c.currentTime(), 1.5f);
    c.Restart();
    EXPECT_EQ(c.currentTime(), 0.0f);
    EXPECT_EQ(c.currentSecond(), 0);
    EXPECT_TRUE(c.isActive());
}

// Returns four different deltas, 3, 2, 1.5 and 1, so the value read tells which method was called
// and with which flag. None depends on the pause in TimeHelper, which is why the owner rows expect
// the same value twice.
class FakeOwner : public ITimeCtrl {
public:
    float timeScale() const override { return 0.5f; }
    float GetUnscaleDelatime(bool ignorePause) const override { return ignorePause ? 3.0f : 2.0f; }
    float GetDelatime(bool ignorePause) const override { return ignorePause ? 1.5f : 1.0f; }
    void SetTimescale(float) override {}
    std::shared_ptr<ITimeScaleTween> SetTimescale(float, float) override { return nullptr; }
};

TEST_F(ClockTest, TheFrameDeltaComesFromTheOwnerOrTheGameClockByTheTwoFlags) {
    FakeOwner owner;
    TimeHelper::SetTimeScale(0.5f);
    struct Case {
        bool withOwner, ignoreTimescale, ignorePause;
        float running, paused;
    } cases[] = {
        {true, true, false, 2.0f, 2.0f},  {true, false, false, 1.0f, 1.0f},  {true, true, true, 3.0f, 3.0f},
        {true, false, true, 1.5f, 1.5f},  {false, false, false, 0.05f, 0.0f}, {false, true, false, 0.1f, 0.0f},
        {false, false, true, 0.05f, 0.0f}, {false, true, true, 0.1f, 0.1f},
    };
    // Gives the frame a delta of 0.1 before the first reading. Without an owner the scale of 0.5
    // makes it 0.05, and a paused reading is non-zero only when both flags are set.
    Step(0.1f);
    for (const Case& k : cases) {
        Clock c;
        if (k.withOwner) c.SetOwner(&owner);
        c.SetIgnoreTimescale(k.ignoreTimescale);
        c.SetIgnorePause(k.ignorePause);
        EXPECT_FLOAT_EQ(c.GetDelatime(), k.running) << k.withOwner << k.ignoreTimescale << k.ignorePause;
        TimeHelper::Pause();
        Step(0.1f);
        EXPECT_FLOAT_EQ(c.GetDelatime(), k.paused) << k.withOwner << k.ignoreTimescale << k.ignorePause;
        TimeHelper::Continue();
        Step(0.1f);
    }
}

TEST_F(ClockTest, TheTickAdvancesEveryRunningClockOnceWhateverLeavesOrJoins) {
    Clock first(0.1f), second(1.0f), late(1.0f);
    // late joins the list while the tick is walking it, and first leaves it in the same tick; the
    // walk has to handle both without missing second.
    first.onComplete.Add([&] { late.StartTick(); });
    first.StartTick();
    second.StartTick();
    Step(0.1f);
    EXPECT_FALSE(first.isActive());
    EXPECT_FLOAT_EQ(second.currentTime(), 0.1f) << "the clock behind a completing one still advanced";
    EXPECT_FLOAT_EQ(late.currentTime(), 0.1f) << "a clock started during the tick advanced in it";
    EXPECT_EQ(Clock::RunningCount(), 2u);
}

TEST_F(ClockTest, AClockStoppedByAnEarlierOneInTheTickIsNotAdvanced) {
    Clock a(5.0f), b(5.0f);
    a.onUpdate.Add([&](float) { b.Pause(); });
    a.StartTick();
    b.StartTick();
    Step(0.1f);
    EXPECT_EQ(b.currentTime(), 0.0f);
}

TEST_F(ClockTest, GetClockByIdGivesTheRunningClockOrAFreshIdleOne) {
    const ObjectKey id = ObjectKey::NewToken();
    auto a = Clock::GetClockByID(id, 4.0f);
    auto b = Clock::GetClockByID(id);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->targetTime(), 4.0f);
    EXPECT_EQ(b->targetTime(), Clock::Unlimited);
    EXPECT_FALSE(a->isActive());
    a->StartTick();
    EXPECT_EQ(Clock::GetClockByID(id), a);
    Clock member;
    member.SetID(ObjectKey::NewToken(), "tag").StartTick();
    // The lookup also finds a clock with automatic storage and returns a pointer to that very
    // object, so the pointer must not be used after the scope ends.
    EXPECT_EQ(Clock::GetClockByID(member.ID()).get(), &member);
}

TEST_F(ClockTest, KillStopsTheClocksOfAnIdAndKillAllEmptiesTheListSilently) {
    const ObjectKey id = ObjectKey::NewToken();
    Clock a(5.0f), b(5.0f), c(5.0f);
    a.SetID(id, "");
    b.SetID(id, "");
    Watch(a, "a");
    Watch(c, "c");
    for (Clock* k : {&a, &b, &c}) k->StartTick();
    Step(0.5f);
    Clock::Kill(id);
    EXPECT_FALSE(a.isActive());
    EXPECT_FALSE(b.isActive());
    EXPECT_EQ(a.currentTime(), 0.0f);
    EXPECT_TRUE(c.isActive());
    // KillAll only empties the list: no onStop is raised and the time stays at 0.5. Kill, by
    // contrast, raised onStop and set the time to 0.
    Clock::KillAll();
    EXPECT_FALSE(c.isActive());
    EXPECT_FLOAT_EQ(c.currentTime(), 0.5f);
    EXPECT_EQ(t, (Trace{"a.start", "c.start", "a.stop"}));
}

TEST_F(ClockTest, AStartedSharedClockLivesUntilItLeavesTheList) {
    std::weak_ptr<Clock> watch;
    int completed = 0;
    {
        auto c = Clock::Create(0.2f);
        c->onComplete.Add([&] { ++completed; });
        c->StartTick();
        watch = c;
    }
    // With c out of scope, the running list holds the last strong reference; it lets go at
    // completion, in the second of the three frames.
    EXPECT_FALSE(watch.expired());
    Step(0.1f, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ClockTest, AClockDestroyedWhileRunningLeavesTheList) {
    auto keep = std::make_unique<Clock>(5.0f);
    Clock after(5.0f);
    keep->StartTick();
    after.StartTick();
    // The list must drop its entry here, or the next tick would reach a destroyed clock.
    keep.reset();
    EXPECT_EQ(Clock::RunningCount(), 1u);
    Step(0.1f);
    EXPECT_FLOAT_EQ(after.currentTime(), 0.1f);
}

TEST_F(ClockTest, SetIntervalNeedsAPositiveStepAndACountThatFitsAnInt) {
    struct Case {
        float target, step;
        size_t marks;
    } cases[] = {{3.0f, 1.0f, 3u}, {3.5f, 1.0f, 3u}, {3.0f, 0.0f, 0u}, {3.0f, -1.0f, 0u},
                 {3.0f, std::nanf(""), 0u}, {Clock::Unlimited, 1.0f, 0u}, {3e9f, 1.0f, 0u}, {0.5f, 1.0f, 0u}};
    for (const Case& k : cases) {
        Clock c(k.target);
        // An old mark is put in first: a rejected step must clear it, giving 0 and not 1. Zero,
        // negative and NaN steps are rejected, as is a count of 3e9, above the int32 limit of
        // 2147483647. Other counts are rounded down: 3.5 gives 3 and 0.5 gives none.
        c.SetIntervalTime({9.0f});
        c.SetInterval(k.step);
        EXPECT_EQ(c.intervalTime().size(), k.marks) << k.target << " / " << k.step;
    }
}

TEST_F(ClockTest, AFailingCallbackIsLoggedAndTheOtherClocksStillAdvance) {
    engine::LogCapture capture;
    Clock bad(5.0f), good(5.0f);
    bad.onUpdate.Add([](float) { throw std::runtime_error("trap jammed"); });
    bad.StartTick();
    good.StartTick();
    Step(0.1f);
    EXPECT_FLOAT_EQ(good.currentTime(), 0.1f);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Clock.Update: trap jammed"});
}

TEST_F(ClockTest, TheTextFormIsTheCreationTimeAndTheEnumeratorRunsUntilTheTarget) {
    Clock c(0.2f);
    EXPECT_EQ(c.ToString(), "2024-03-10 09:30:00");
    EXPECT_TRUE(c.MoveNext());
    c.StartTick();
    Step(0.1f, 2);
    EXPECT_FALSE(c.MoveNext());
    EXPECT_EQ(c.Current(), 0.2f);
    c.Reset();
    EXPECT_TRUE(c.MoveNext());
}

// A shared clock whose only owner is the running list, reached through a plain pointer (as a
// found clock's callers hold it), survives its own stop, pause and completion until its
// handlers have run; asan reports the freed clock otherwise.
TEST_F(ClockTest, AClockKeptOnlyByTheRunningListOutlivesItsOwnStopPauseAndCompletion) {
    for (const char* how : {"stop", "pause", "complete"}) {
        SCOPED_TRACE(how);
        bool handled = false;
        Clock* plain = nullptr;
        {
            std::shared_ptr<Clock> c = Clock::Create(10.0f);
            c->onStop.Add([&] { handled = true; });
            c->onPause.Add([&] { handled = true; });
            c->onComplete.Add([&] { handled = true; });
            c->StartTick();
            plain = c.get();
        }
        // If the clock were already gone, plain would dangle; the assertion ends the test before
        // it is used.
        ASSERT_EQ(Clock::RunningCount(), 1u);
        // Copied into a string because == between char pointers would compare addresses.
        const std::string h = how;
        if (h == "stop") plain->Stop();
        if (h == "pause") plain->Pause();
        if (h == "complete") plain->Complete();
        // The handler is stored in the clock, so leaving the list must not free the clock before
        // the handler returns.
        EXPECT_TRUE(handled);
        EXPECT_EQ(Clock::RunningCount(), 0u);
    }
}

}  // namespace
}  // namespace Module
