/*
 * Runs lists of start-up steps and checks when each one begins, in which frame, and what holds the
 * next one back. The steps share one process object: a step may reset it, complete it or leave it
 * alone, and the routine goes on once the process is done. The three helpers below build these
 * kinds of step and log their name with the frame number. Some tests start the routine through an
 * entry, where it begins in frame 1; others call Run directly, which executes the first steps at
 * once in frame 0.
 */
#include "framework/shell/StartUpRoutine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestEntry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"

namespace Module {
namespace {
using testing::Journal;
using testing::TestEntry;
using Trace = std::vector<std::string>;

// Adds the current frame number, for example "A f1", so that one comparison checks both the order
// and the timing.
std::string Frame(const std::string& what) { return what + " f" + std::to_string(engine::Time::frameCount()); }

// The three forms of a start-up step.
StartUpStep AtOnce(Trace* t, std::string name) {
    // Reset clears the done state and SetComplete sets it again and adds one to the counter. The
    // routine finds the process done and goes on in the same frame.
    return {name, [t, name](AsyncLoadProcessPtr p) {
                t->push_back(Frame(name));
                p->Reset();
                p->SetComplete();
                return p;
            }};
}
StartUpStep Later(Trace* t, std::string name, AsyncLoadProcessPtr* held) {
    // The process is reset and handed out through held, so the step stays open until the test
    // completes it.
    return {name, [t, name, held](AsyncLoadProcessPtr p) {
                t->push_back(Frame(name));
                p->Reset();
                *held = p;  // the work's completion calls SetComplete
                return p;
            }};
}
StartUpStep Untouched(Trace* t, std::string name) {
    // Leaves the process as the step before left it. After a finished step it is still done, so
    // the routine does not wait; as the first step it would wait, because a new process is not
    // done.
    return {name, [t, name](AsyncLoadProcessPtr p) {
                t->push_back(Frame(name));
                return p;
            }};
}

struct StartUpRoutineTest : ::testing::Test {
    StartUpRoutineTest() { engine::Time::SetFixedDeltaTime(0.0f); }
    // The warning time is static. Restoring it in the destructor also covers a test that leaves
    // early through a failed ASSERT.
    ~StartUpRoutineTest() override { StartUpRoutine::SetStepWarningSeconds(30.0f); }

    TestEntry* MakeEntry(std::vector<StartUpStep> steps) {
        TestEntry* entry = world.CreateObject("GamePlay")->AddComponent<TestEntry>(&journal);
        // Set after Awake but before the first world step, whose Start begins the routine with
        // this list.
        entry->startSteps = std::move(steps);
        return entry;
    }

    // The traces and the journal come before world, so they still exist while the world destroys
    // components that point to them.
    Trace trace;
    Journal journal;
    engine::World world;
};

TEST_F(StartUpRoutineTest, EachStepWaitsOnTheProcessBeforeTheNext) {
    AsyncLoadProcessPtr held;
    TestEntry* entry = MakeEntry({AtOnce(&trace, "DataMgr.Init"), Later(&trace, "Language.Init", &held),
                                  Untouched(&trace, "Mission.Init"), AtOnce(&trace, "Collection.Init")});
    // The later step's work completes from a callback of frame 3.
    entry->OnGameUpdate.Add([&] {
        // held is emptied before the call, so the work completes once. The hook runs before the
        // routine is resumed, which is why Mission.Init still begins in frame 3.
        if (engine::Time::frameCount() == 3 && held) std::exchange(held, nullptr)->SetComplete();
    });

    world.Step(0.1f);  // Start: the routine begins
    EXPECT_EQ(trace, (Trace{"DataMgr.Init f1", "Language.Init f1"}));
    EXPECT_EQ(entry->RoutineCount(), 1u);
    world.Step(0.1f);
    EXPECT_EQ(trace.size(), 2u);  // still waiting
    world.Step(0.1f);
    EXPECT_EQ(trace, (Trace{"DataMgr.Init f1", "Language.Init f1", "Mission.Init f3", "Collection.Init f3"}));
    EXPECT_EQ(entry->RoutineCount(), 0u);  // the routine ended after the last step
    EXPECT_TRUE(entry->process->IsDone());
    // The value is the counter divided by 100. Two steps at once and one later step count, the
    // untouched one does not: 3 / 100 = 0.03.
    EXPECT_FLOAT_EQ(entry->process->Process(), 0.03f);  // three finished steps
}

TEST_F(StartUpRoutineTest, TheFirstStepMustCompleteTheProcessItself) {
    TestEntry* entry = MakeEntry({Untouched(&trace, "Setting.Init"), Untouched(&trace, "DataMgr.Init")});
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    EXPECT_EQ(trace, (Trace{"Setting.Init f1"}));
    // Completed from outside after frame 5, so the second step begins in frame 6.
    entry->process->SetComplete();
    world.Step(0.1f);
    EXPECT_EQ(trace, (Trace{"Setting.Init f1", "DataMgr.Init f6"}));
}

TEST_F(StartUpRoutineTest, TheCounterStopsAtOneHundredAndResetKeepsIt) {
    std::vector<StartUpStep> steps;
    // More steps than the counter can show: all 150 run in a single frame while the counter stops
    // at 100.
    for (int i = 0; i < 150; ++i) steps.push_back(AtOnce(&trace, "Step" + std::to_string(i)));
    steps.push_back({"Reset", [](AsyncLoadProcessPtr p) {
                         p->Reset();
                         p->SetIsDone(true);  // done without counting
                         return p;
                     }});
    TestEntry* entry = MakeEntry(std::move(steps));
    world.Step(0.1f);
    // The 151st step writes no trace, so 150 entries mean that all the others ran.
    EXPECT_EQ(trace.size(), 150u);
    EXPECT_EQ(entry->process->currentProcess(), 100.0f);
    EXPECT_EQ(entry->process->Process(), 1.0f);
    EXPECT_EQ(entry->RoutineCount(), 0u);
}

TEST_F(StartUpRoutineTest, AStepThatKeepsStartUpWaitingIsReportedOnceByName) {
    struct Case {
        float setting;       // 0: the default
        int quietFrames;     // one-second frames without a report
        const char* message;
    };
    for (const Case c : {Case{0.0f, 29, "Start-up step Language.Init has not completed after 30 s; start-up is waiting for it"},
                         Case{5.0f, 4, "Start-up step Language.Init has not completed after 5 s; start-up is waiting for it"}}) {
        SCOPED_TRACE(c.setting);
        // The first case leaves the setting alone and so checks the default of 30 s; the second
        // sets 5 s.
        if (c.setting > 0) StartUpRoutine::SetStepWarningSeconds(c.setting);
        EXPECT_EQ(StartUpRoutine::stepWarningSeconds(), c.setting > 0 ? c.setting : 30.0f);
        AsyncLoadProcessPtr process = std::make_shared<AsyncLoadProcess>();
        AsyncLoadProcessPtr held;
        Trace t;
        engine::LogCapture log;
        // Run executes Setting.Init and Language.Init at once, so the waiting time starts before
        // the first world step.
        engine::Routine r = StartUpRoutine::Run(process, {AtOnce(&t, "Setting.Init"), Later(&t, "Language.Init", &held),
                                                          Untouched(&t, "Analytics.Init")});
        for (int i = 0; i < c.quietFrames; ++i) world.Step(1.0f);
        EXPECT_TRUE(log.Errors().empty());
        // These two steps pass the limit, for example seconds 30 and 31 after 29 quiet ones, and
        // together they may add only one report.
        world.Step(1.0f);
        world.Step(1.0f);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(log.Errors()[0], c.message);
        for (int i = 0; i < 100; ++i) world.Step(1.0f);
        EXPECT_EQ(log.Errors().size(), 1u);  // once per step
        EXPECT_EQ(t.size(), 2u);             // and the step still holds start-up

        held->SetComplete();
        world.Step(1.0f);
        // The first 14 characters are the step's name; the frame number behind it differs between
        // the two cases.
        EXPECT_EQ(t.back().substr(0, 14), "Analytics.Init");
        EXPECT_TRUE(r.Done());
        StartUpRoutine::SetStepWarningSeconds(30.0f);
    }
}

TEST_F(StartUpRoutineTest, TheObserverHearsEachStepBeginAndEndAndCannotBreakStartUp) {
    AsyncLoadProcessPtr process = std::make_shared<AsyncLoadProcess>();
    AsyncLoadProcessPtr held;
    Trace heard;
    engine::LogCapture log;
    engine::Routine r = StartUpRoutine::Run(
        process, {AtOnce(&trace, "Setting.Init"), Later(&trace, "Language.Init", &held), Untouched(&trace, "Mission.Init")},
        [&](const StartUpProgress& p) {
            heard.push_back(Frame(std::string(p.name) + (p.done ? " done " : " begins ") + std::to_string(p.index) + "/" +
                                  std::to_string(p.count) + " counter " + std::to_string(static_cast<int>(p.process->currentProcess()))));
            // Throws before the last step runs. The step must still run, and its end must still be
            // reported to the observer.
            if (p.name == "Mission.Init" && !p.done) throw std::runtime_error("observer failed");
        });
    world.Step(0.1f);
    held->SetComplete();
    world.Step(0.1f);
    EXPECT_TRUE(r.Done());
    // The index starts at 0. The counter is read after the step is complete, so it has already
    // grown at "done"; Mission.Init leaves it at 2 because it completes nothing itself.
    EXPECT_EQ(heard, (Trace{"Setting.Init begins 0/3 counter 0 f0", "Setting.Init done 0/3 counter 1 f0",
                            "Language.Init begins 1/3 counter 1 f0", "Language.Init done 1/3 counter 2 f2",
                            "Mission.Init begins 2/3 counter 2 f2", "Mission.Init done 2/3 counter 2 f2"}));
    EXPECT_EQ(trace.back(), "Mission.Init f2");
    EXPECT_TRUE(log.HasError("observer failed"));
}

TEST_F(StartUpRoutineTest, AFailingStepEndsStartUpWithALogEntry) {
    engine::LogCapture log;
    // The failure happens inside Run, so the routine is done before any frame, and PlayerInfo.Init
    // never begins.
    engine::Routine r = StartUpRoutine::Run(
        std::make_shared<AsyncLoadProcess>(),
        {AtOnce(&trace, "Setting.Init"), {"DataMgr.Init", [](AsyncLoadProcessPtr) -> AsyncLoadProcessPtr {
                                              throw std::runtime_error("no database");
                                          }},
         AtOnce(&trace, "PlayerInfo.Init")});
    EXPECT_TRUE(r.Done());
    EXPECT_EQ(trace, (Trace{"Setting.Init f0"}));
    EXPECT_TRUE(log.HasError("no database"));
}

TEST_F(StartUpRoutineTest, AStepReturningNoProcessWaitsOnTheSharedOne) {
    engine::LogCapture log;
    AsyncLoadProcessPtr process = std::make_shared<AsyncLoadProcess>();
    // The step resets the shared process and returns null. The routine logs the step's name and
    // waits on the process it was given, so start-up neither crashes nor skips ahead.
    engine::Routine r = StartUpRoutine::Run(process, {{"Broken.Init", [&](AsyncLoadProcessPtr p) -> AsyncLoadProcessPtr {
                                                           p->Reset();
                                                           return nullptr;
                                                       }},
                                                      Untouched(&trace, "Next.Init")});
    EXPECT_TRUE(log.HasError("Broken.Init"));
    world.Step(0.1f);
    EXPECT_TRUE(trace.empty());
    // Completing the shared process is what frees the routine; the next step then begins in frame
    // 2.
    process->SetComplete();
    world.Step(0.1f);
    EXPECT_EQ(trace, (Trace{"Next.Init f2"}));
    EXPECT_TRUE(r.Done());
}

TEST_F(StartUpRoutineTest, WithoutAProcessNoStepRuns) {
    engine::LogCapture log;
    engine::Routine r = StartUpRoutine::Run(nullptr, {AtOnce(&trace, "Setting.Init")});
    EXPECT_TRUE(r.Done());
    EXPECT_TRUE(trace.empty());
    // Exactly one error is logged, and no step is called with a null process.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(StartUpRoutineTest, DestroyingTheEntryMidStepEndsTheRoutineAndALateCompletionIsHarmless) {
    AsyncLoadProcessPtr held;
    TestEntry* entry = MakeEntry({AtOnce(&trace, "A"), Later(&trace, "B", &held), AtOnce(&trace, "C")});
    world.Step(0.1f);
    ASSERT_EQ(entry->RoutineCount(), 1u);
    // The routine belongs to the entry and ends with it. The process lives on through held, so
    // completing it later is valid but has nobody left to resume, and step C never runs.
    world.DestroyImmediate(entry->gameObject());
    world.Step(0.1f);
    held->SetComplete();  // the work finishes after its entry is gone
    world.Step(0.1f);
    EXPECT_EQ(trace, (Trace{"A f1", "B f1"}));
}

}  // namespace
}  // namespace Module
