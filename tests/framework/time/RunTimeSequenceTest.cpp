/*
 * Drives a sequence of steps through explicit NextAction calls and compares the order of its hooks
 * and step begins with a recorded trace. One call completes the running step and begins the next;
 * the call after the last step raises completion, and with autoDestroy the sequence then drops its
 * steps and hooks. A step may call NextAction from its own begin, so calls can nest. Hooks and
 * steps push into the fixture's one trace, which makes the order between them visible.
 */
#include "framework/time/RunTimeSequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TimeFixture.h"
#include "engine/core/Routine.h"
#include "framework/time/Async.h"
#include "framework/time/RunTimeAction.h"

namespace Module {
namespace {

using Trace = std::vector<std::string>;

class RunTimeSequenceTest : public testing::TimeFixture {
protected:
    // A sequence whose hooks write into t.
    void Hook(RunTimeSequence& s) {
        s.OnStart([this] { t.push_back("start"); });
        s.OnNextAction([this](IRunTime* step) { t.push_back("next " + (step ? std::to_string(step->index()) : "none")); });
        s.OnComplete([this] { t.push_back("complete"); });
    }
    // Hides TimeFixture::Step, so a test of this class that wants to run a frame has to call
    // TimeFixture::Step by its full name.
    std::shared_ptr<RunTimeAction> Step(const std::string& name, std::function<void()> extra = nullptr) {
        return std::make_shared<RunTimeAction>([this, name, extra] {
            t.push_back("begin " + name);
            if (extra) extra();
        });
    }
    Trace t;
};

TEST_F(RunTimeSequenceTest, StepsCountFromOneAndAClearStartsAgain) {
    RunTimeSequence s;
    auto a = Step("a"), b = Step("b"), c = Step("c");
    s.AddRange({a, b, c});
    EXPECT_EQ(a->index(), 1);
    EXPECT_EQ(c->index(), 3);
    EXPECT_EQ(s.count(), 3);
    s.Clear();
    auto d = Step("d");
    s.Add(d);
    EXPECT_EQ(d->index(), 1);
    s.AddRange(nullptr);
    EXPECT_EQ(s.count(), 1);
}

TEST_F(RunTimeSequenceTest, EachNextActionCompletesOneStepAndBeginsTheNext) {
    RunTimeSequence s;
    Hook(s);
    auto one = Step("1"), two = Step("2");
    s.Add(one);
    s.Add(two);
    s.NextAction();
    // The next hook fires after the step's begin has returned, and the step stays incomplete until
    // the following call.
    EXPECT_EQ(t, (Trace{"start", "begin 1", "next 1"}));
    EXPECT_FALSE(one->isComplete());
    s.NextAction();
    EXPECT_TRUE(one->isComplete());
    EXPECT_EQ(s.run(), two.get());
    s.NextAction();
    EXPECT_TRUE(two->isComplete());
    EXPECT_EQ(t, (Trace{"start", "begin 1", "next 1", "begin 2", "next 2", "complete"}));
    EXPECT_FALSE(s.isComplete()) << "autoDestroy cleared the flag";
    EXPECT_EQ(s.run(), nullptr);
    s.NextAction();  // the hooks went with the clear: a new empty run raises nothing
    EXPECT_EQ(t.size(), 6u);
}

TEST_F(RunTimeSequenceTest, AnEmptySequenceStartsAndCompletesInOneCall) {
    RunTimeSequence s;
    Hook(s);
    s.NextAction();
    EXPECT_EQ(t, (Trace{"start", "complete"}));
}

TEST_F(RunTimeSequenceTest, WithoutAutoDestroyItStaysCompleteAndOnlyCompletesTheLastStepAgain) {
    RunTimeSequence s;
    s.autoDestroy = false;
    Hook(s);
    s.Add(Step("1"));
    s.NextAction();
    s.NextAction();
    EXPECT_TRUE(s.isComplete());
    EXPECT_FALSE(s.MoveNext());
    s.NextAction();
    EXPECT_EQ(t, (Trace{"start", "begin 1", "next 1", "complete"}));
}

TEST_F(RunTimeSequenceTest, AListenerAnswersForCompletionAndSurvivesTheClear) {
    RunTimeSequence s;
    bool ready = false;
    s.SetListener([&] { return ready; });
    // No step was added or run: with a listener set, its answer decides, not the sequence's own
    // progress.
    EXPECT_FALSE(s.isComplete());
    ready = true;
    EXPECT_TRUE(s.isComplete());
    s.Reset();
    EXPECT_TRUE(s.isComplete());
}

TEST_F(RunTimeSequenceTest, StepsThatAdvanceFromTheirOwnBeginRunNestedToTheEnd) {
    RunTimeSequence s;
    Hook(s);
    s.Add(Step("1", [&] { s.NextAction(); }));
    s.Add(Step("2", [&] { s.NextAction(); }));
    s.Add(Step("3"));
    s.NextAction();
    // The three begins nest inside one NextAction call. As they return, innermost first, each
    // level reports the running step, which is 3 by then.
    EXPECT_EQ(t, (Trace{"start", "begin 1", "begin 2", "begin 3", "next 3", "next 3", "next 3"}))
        << "each begin reports the step running when it returns";
    s.NextAction();
    EXPECT_EQ(t.back(), "complete");
}

TEST_F(RunTimeSequenceTest, ANestedChainToTheEndClearsBeforeTheOuterStepsReport) {
    RunTimeSequence s;
    Hook(s);
    s.Add(Step("1", [&] { s.NextAction(); }));
    s.Add(Step("2", [&] { s.NextAction(); }));
    s.NextAction();
    // Step 2's nested call finds nothing left, completes and clears the hooks, so neither outer
    // level has a next hook to report to.
    EXPECT_EQ(t, (Trace{"start", "begin 1", "begin 2", "complete"}));
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(s.totalChild(), 0);
}

TEST_F(RunTimeSequenceTest, AddSequenceMovesTheQueuedStepsInOrder) {
    RunTimeSequence s, other;
    s.Add(Step("a"));
    for (const char* n : {"w", "x", "y", "z"}) other.Add(Step(n));
    s.AddSequence(other);
    EXPECT_EQ(other.count(), 0);
    EXPECT_EQ(s.count(), 5);
    // Five calls begin the five steps; the last one is still running, since only a sixth call
    // would complete it.
    for (int i = 0; i < 5; ++i) s.NextAction();
    EXPECT_EQ(t, (Trace{"begin a", "begin w", "begin x", "begin y", "begin z"}));
}

TEST_F(RunTimeSequenceTest, IdsCountTheSequencesCreated) {
    // The counter is static and earlier tests may have raised it, so the ids are checked relative
    // to its present value.
    const int32_t before = RunTimeSequence::totalCount();
    RunTimeSequence a, b;
    EXPECT_EQ(a.ID(), before + 1);
    EXPECT_EQ(b.ID(), before + 2);
    EXPECT_EQ(RunTimeSequence::totalCount(), before + 2);
}

TEST_F(RunTimeSequenceTest, AnArgumentStepKeepsItsArgument) {
    RunTimeActionOf<std::string> step("GuideUI", [this] { t.push_back("open"); });
    step.BeginAction();
    EXPECT_EQ(step.arg(), "GuideUI");
    EXPECT_EQ(t, Trace{"open"});
}

// Takes pointers because the routine outlives this call: the trace and the sequence must stay
// alive until it has finished.
engine::Routine Tutorial(Trace* t, RunTimeSequence* s) {
    co_await Async::WaitProcess(*s);
    t->push_back("tutorial over");
}

TEST_F(RunTimeSequenceTest, ATutorialAdvancesStageByStageFromCallbacksAndCanBeAwaited) {
    // Stages advance later, from callbacks (a window opened, a key pressed), not from their begin.
    RunTimeSequence s;
    // An automatic clear would reset the complete flag at once; without it, a wait that looks in a
    // later frame still finds the sequence complete.
    s.autoDestroy = false;
    s.Add(Step("open bag"));
    s.Add(Step("use torch"));
    Tutorial(&t, &s);
    s.NextAction();
    TimeFixture::Step();
    QueueRunMethod::EnqueueAction([&] { s.NextAction(); });
    QueueRunMethod::EnqueueAction([&] { s.NextAction(); });
    TimeFixture::Step();
    EXPECT_EQ(t, (Trace{"begin open bag", "begin use torch"}));
    // The fixture's ticker runs the waits ahead of the queued calls, so a completion made by a
    // queued call is noticed in a later frame at the earliest.
    TimeFixture::Step();
    TimeFixture::Step();
    EXPECT_EQ(t, (Trace{"begin open bag", "begin use torch", "tutorial over"}));
}

}  // namespace
}  // namespace Module
