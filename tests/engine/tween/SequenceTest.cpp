/*
 * Runs sequences of tweens over plain floats in a world stepped by 0.25 seconds a frame, and
 * checks when each part starts, ends and reports. Tweens are created on their own and then handed
 * to a sequence, which places them on its timeline and drives them from there. Completions are
 * written to a shared trace with their frame number, so one comparison covers both order and
 * timing. The rest deals with killing, refused placements, destroyed targets, nesting and
 * awaiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

class SequenceTest : public testing::TweenWorld {
protected:
    // A linear tween on a float that logs, say, "a f2" when it completes in frame 2. It keeps the
    // pointer and reads the start value through it later, so the float must outlive the tween.
    Tween Linear(float* v, float end, float duration, std::string name) {
        return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { trace.push_back(name + " f" + std::to_string(Time::frameCount())); });
    }
    Trace trace;
    float a = 0, b = 0, c = 0;
};

TEST_F(SequenceTest, AppendRunsInTurnJoinRunsAlongside) {
    // a: [0, 0.5], b joined to a: [0, 1], c appended: [1, 1.5] (appended after the longest).
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(&a, 1, 0.5f, "a")).Join(Linear(&b, 1, 1, "b")).Append(Linear(&c, 1, 0.5f, "c"));
    s.OnComplete([this] { trace.push_back("sequence f" + std::to_string(Time::frameCount())); });
    Frames(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    EXPECT_EQ(c, 0.0f);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"a f2"}));
    c = 3;  // the start value is read when the timeline reaches the tween
    Frames(2);
    EXPECT_EQ(trace, (Trace{"a f2", "b f4"}));
    EXPECT_EQ(c, 3.0f);  // reached, at its start
    Frames(1);
    // The tween began at 3, the value found when the timeline reached it, and not at the 0 of its
    // creation. Halfway through its 0.5 seconds: 3 + (1 - 3) * 0.5 = 2.
    EXPECT_FLOAT_EQ(c, 2.0f);
    EXPECT_TRUE(s.IsActive());
    Frames(1);
    EXPECT_EQ(trace, (Trace{"a f2", "b f4", "c f6", "sequence f6"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(world.tweens().activeCount(), 0);
}

TEST_F(SequenceTest, DelaysShiftPlacementAndOneFrameMaySpanSeveralTweens) {
    Sequence s = Tweens::NewSequence();
    // On the sequence's timeline a runs from 0 to 0.1. The delay of b counts from there, so it
    // runs from 0.6 to 0.7, and c takes no time at 0.7. By frame 4 the timeline stands at 0.75, so
    // b, c and the sequence all complete in that frame, in order.
    s.Append(Linear(&a, 1, 0.1f, "a")).Append(Linear(&b, 1, 0.1f, "b").SetDelay(0.5f)).Append(Linear(&c, 1, 0, "c"));
    s.SetDelay(0.25f).OnComplete([this] { trace.push_back("sequence"); });
    Frames(1);  // the sequence's own delay
    EXPECT_EQ(a, 0.0f);
    Frames(1);  // a ends (0.1 of 0.25)
    EXPECT_EQ(trace, (Trace{"a f2"}));
    Frames(2);  // b waits 0.5 after a, then runs 0.1; c (no time) right after it
    EXPECT_EQ(trace, (Trace{"a f2", "b f4", "c f4", "sequence"}));
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
}

TEST_F(SequenceTest, KillWithAndWithoutCompleting) {
    Sequence s = Tweens::NewSequence();
    Tween ta = Linear(&a, 1, 1, "a");
    s.Append(ta).Append(Linear(&b, 2, 1, "b"));
    s.OnComplete([this] { trace.push_back("sequence"); });
    Frames(2);
    EXPECT_TRUE(ta.IsActive());
    EXPECT_TRUE(ta.IsPlaying());
    s.Pause();
    EXPECT_FALSE(ta.IsPlaying());  // inside a paused sequence
    s.Play();
    // Completing sets the end values at once and reports in timeline order, even for b, which had
    // not begun. No frame passes, hence "f2" for both.
    s.Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(trace, (Trace{"a f2", "b f2", "sequence"}));
    EXPECT_FALSE(ta.IsActive());
    trace.clear();
    a = b = 0;
    Sequence t = Tweens::NewSequence();
    Tween tb = Linear(&b, 1, 1, "b");
    t.Append(Linear(&a, 1, 1, "a")).Append(tb).OnComplete([this] { trace.push_back("sequence"); });
    Frames(2);
    t.Kill();
    EXPECT_FALSE(tb.IsActive());
    // Eight frames are the full two seconds of the sequence, so a tween that survived the kill
    // would show. A plain Kill leaves a at the 0.5 it had reached and calls no handler.
    Frames(8);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_TRUE(trace.empty());
}

TEST_F(SequenceTest, TweensInsideAreDrivenOnlyByTheSequence) {
    LogCapture log;
    Sequence s = Tweens::NewSequence();
    Tween inner = Linear(&a, 1, 1, "a").SetId("inner");
    s.Append(inner);
    inner.Kill();
    inner.Pause();
    EXPECT_TRUE(log.HasError("Tween.Kill: a tween inside a sequence is driven by its sequence"));
    // Killing by id passes over tweens inside a sequence, so it counts none.
    EXPECT_EQ(Tweens::KillById("inner"), 0);
    EXPECT_TRUE(inner.IsPlaying());
    // Refused placements.
    log.Clear();
    s.Append(inner);      // already inside
    s.Append(s);          // itself
    s.Append(Tween());    // inactive
    Tween running = Linear(&b, 1, 1, "b");
    Frames(1);
    s.Append(Linear(&c, 1, 1, "c"));  // the sequence has started
    Sequence other = Tweens::NewSequence();
    other.Append(running);            // the tween has started
    // One error for each of the five refused calls to Append. A refused tween is left as it was: b
    // goes on by itself and ends in frame 4.
    EXPECT_EQ(log.Errors().size(), 5u);
    Frames(3);
    EXPECT_EQ(trace, (Trace{"a f4", "b f4"}));
}

TEST_F(SequenceTest, TargetDestroyedInsideStopsThatTweenOnly) {
    LogCapture log;
    SceneObject* o = world.CreateObject("O");
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Move(o->transform(), {1, 0, 0}, 0.5f).OnComplete([this] { trace.push_back("move"); }))
        .Join(Linear(&a, 1, 1, "a"));
    s.OnComplete([this] { trace.push_back("sequence"); });
    Frames(1);
    // The move is dropped without its completion call, but the sequence keeps its length and
    // completes with a, and nothing is logged as an error.
    world.DestroyImmediate(o);
    Frames(3);
    EXPECT_EQ(trace, (Trace{"a f4", "sequence"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SequenceTest, SequenceWithADestroyedTargetStopsSilently) {
    SceneObject* view = world.CreateObject("View");
    Sequence s = Tweens::NewSequence();
    // Here the target belongs to the sequence itself, so its destruction ends everything inside.
    // The float stays at the 0.25 of the one frame that ran.
    s.Append(Linear(&a, 1, 1, "a")).SetTarget(view);
    s.OnComplete([this] { trace.push_back("sequence"); });
    Frames(1);
    world.DestroyImmediate(view);
    Frames(4);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_TRUE(trace.empty());
}

Routine AwaitSequence(Sequence s, Trace* trace) {
    // The await gives true when the sequence completed and false when it was killed. The trace is
    // held by pointer across the wait, so it must outlive the coroutine.
    const bool completed = co_await s;
    trace->push_back(completed ? "awaited" : "killed");
}

TEST_F(SequenceTest, NestedSequenceAndAwaitingOne) {
    Sequence inner = Tweens::NewSequence();
    inner.Append(Linear(&a, 1, 0.5f, "a")).Append(Linear(&b, 1, 0.5f, "b"));
    Sequence outer = Tweens::NewSequence();
    // The inner sequence takes up one second of the outer one, like a single tween of that length,
    // so c runs from 1 to 1.5.
    outer.Append(inner).Append(Linear(&c, 1, 0.5f, "c"));
    outer.OnComplete([this] { trace.push_back("outer"); });
    AwaitSequence(outer, &trace);
    Frames(6);
    // The completion handler runs before the waiting coroutine resumes, both in frame 6.
    EXPECT_EQ(trace, (Trace{"a f2", "b f4", "c f6", "outer", "awaited"}));
    EXPECT_EQ(world.tweens().activeCount(), 0);
}

TEST_F(SequenceTest, EmptySequenceCompletesAtTheNextUpdate) {
    Sequence s = Tweens::NewSequence();
    s.OnComplete([this] { trace.push_back("empty"); });
    EXPECT_TRUE(trace.empty());
    // Even a step of no time completes it, but not the creation itself, which leaves the caller
    // room to append tweens and set handlers first.
    world.Step(0.0f);
    EXPECT_EQ(trace, (Trace{"empty"}));
}

}  // namespace
}  // namespace engine
