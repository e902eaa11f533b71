/*
 * Runs coroutines that co_await a tween and checks in which frame they go on, with what result,
 * and when their frames are freed. The coroutines append lines to a Trace, and those holding an
 * Alive guard are counted in an int of the test, so both must outlive the coroutine. The tests
 * step the world, end the tween by completion, by Kill or through a destroyed target, and compare
 * the whole trace, so an extra, missing or misplaced resume fails. Later tests stop the routine,
 * destroy its frame or end the world while it still waits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Alive.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using testing::Alive;
using TweenAwait = testing::TweenWorld;
using Trace = std::vector<std::string>;

class Owner : public Behaviour {};

std::string Frame() { return " f" + std::to_string(Time::frameCount()); }

// The body runs inside the call up to the co_await, so the "waits" line is there before any frame
// is stepped. Trace and alive are kept as pointers in the coroutine frame and are used again at
// the resume.
Routine AwaitTween(Tween tween, std::string name, Trace* trace, int* alive) {
    Alive a(alive);
    trace->push_back(name + " waits" + Frame());
    // The await yields true when the tween completed and false when it was killed, lost its target
    // or was not active to begin with.
    const bool completed = co_await tween;
    trace->push_back(name + (completed ? " completed" : " killed") + Frame());
}

TEST_F(TweenAwait, AwaitResumesAfterCompletionInTheTweenPhase) {
    Trace trace;
    int alive = 0;
    // Half a second takes two frames, so all ends in f2. The tween's own callback runs first, then
    // the awaiters in the order in which they began to wait.
    Tween t = ValueTo(1, 0.5f).OnComplete([&] { trace.push_back("OnComplete" + Frame()); });
    AwaitTween(t, "a", &trace, &alive);
    AwaitTween(t, "b", &trace, &alive);
    EXPECT_EQ(alive, 2);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"a waits f0", "b waits f0"}));
    Frames(1);
    EXPECT_EQ(trace, (Trace{"a waits f0", "b waits f0", "OnComplete f2", "a completed f2", "b completed f2"}));
    EXPECT_EQ(alive, 0);
}

TEST_F(TweenAwait, AwaitAKilledTweenResumesAtTheNextTweenPhase) {
    Trace trace;
    int alive = 0;
    Tween t = ValueTo(1, 5);
    AwaitTween(t, "a", &trace, &alive);
    Frames(1);
    t.Kill();
    EXPECT_EQ(trace, (Trace{"a waits f0"}));  // never from inside the kill
    Frames(1);
    EXPECT_EQ(trace, (Trace{"a waits f0", "a killed f2"}));
    EXPECT_EQ(alive, 0);
    // A kill with completing resumes it as completed; a destroyed target as killed.
    trace.clear();
    // Both tweens end between frames, with the count still at 2, so both lines appear only in f3.
    // The trace is cleared but the frame count goes on.
    Tween u = ValueTo(1, 5);
    AwaitTween(u, "u", &trace, &alive);
    u.Kill(true);
    SceneObject* o = world.CreateObject("O");
    Tween m = Tweens::Move(o->transform(), {1, 1, 1}, 5);
    AwaitTween(m, "m", &trace, &alive);
    world.DestroyImmediate(o);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"u waits f2", "m waits f2", "u completed f3", "m killed f3"}));
    EXPECT_EQ(alive, 0);
}

TEST_F(TweenAwait, AwaitAnInactiveTweenGoesOnAtOnce) {
    Trace trace;
    int alive = 0;
    Tween t = ValueTo(1, 0);
    Frames(1);
    // This tween did complete in frame 1, but its handle is inactive by now. The await does not
    // suspend and yields false, so the line says "killed", just as for the empty handle.
    AwaitTween(t, "late", &trace, &alive);
    AwaitTween(Tween(), "empty", &trace, &alive);
    EXPECT_EQ(trace, (Trace{"late waits f1", "late killed f1", "empty waits f1", "empty killed f1"}));
    EXPECT_EQ(alive, 0);
}

Routine Chain(Trace* trace, float* value) {
    // Awaits one tween after another; each starts when the previous one has ended.
    for (int i = 1; i <= 2; ++i) {
        // The getter reads the value when the tween starts, so step 1 goes from 0 to 1 and step 2
        // from 1 to 2. Step 2 is created during the tween phase of f1 and first advances in f2.
        Tween t = Tweens::To([value] { return *value; }, [value](float v) { *value = v; }, static_cast<float>(i), 0.25f);
        co_await t;
        trace->push_back("step " + std::to_string(i) + Frame());
    }
    // Shows that a routine resumed by a tween can go on to wait for something else: step 2 ends in
    // f2, so this returns in f3.
    co_await NextFrame();
    trace->push_back("after" + Frame());
}

TEST_F(TweenAwait, RoutineAwaitsTweensOneAfterAnother) {
    Trace trace;
    Chain(&trace, &value);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"step 1 f1"}));
    EXPECT_EQ(value, 1.0f);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"step 1 f1", "step 2 f2"}));
    Frames(1);
    EXPECT_EQ(trace, (Trace{"step 1 f1", "step 2 f2", "after f3"}));
}

TEST_F(TweenAwait, StoppedRoutineNeverResumesAndItsFrameIsFreed) {
    Trace trace;
    int alive = 0;
    Owner* owner = world.CreateObject("Owner")->AddComponent<Owner>();
    Tween t = ValueTo(1, 0.5f);
    const RoutineHandle h = owner->StartRoutine(AwaitTween(t, "owned", &trace, &alive));
    // The routine already waits on the tween here, so stopping it must both keep it silent and let
    // its guard go.
    owner->StopRoutine(h);
    Frames(2);  // the tween completes: the cancelled routine unwinds without a statement
    EXPECT_EQ(trace, (Trace{"owned waits f0"}));
    EXPECT_EQ(alive, 0);
    // Its owner destroyed while it waits.
    Tween u = ValueTo(2, 5);
    owner->StartRoutine(AwaitTween(u, "dies", &trace, &alive));
    world.Destroy(owner->gameObject());
    Frames(1);
    // Killing the tween after the owner is gone would resume a routine still waiting on it. No
    // "dies killed" line may appear.
    u.Kill();
    Frames(1);
    EXPECT_EQ(trace, (Trace{"owned waits f0", "dies waits f2"}));
    EXPECT_EQ(alive, 0);
}

// Holds a guard of its own besides the child's, so alive counts 2 while the child waits and shows
// which of the two frames has gone.
Routine Parent(Tween tween, Trace* trace, int* alive) {
    Alive a(alive);
    co_await AwaitTween(tween, "child", trace, alive);
    trace->push_back("parent goes on");
}

TEST_F(TweenAwait, NestedAwaitStoppedWhileTheChildWaits) {
    Trace trace;
    int alive = 0;
    Owner* owner = world.CreateObject("Owner")->AddComponent<Owner>();
    Tween t = ValueTo(1, 5);
    owner->StartRoutine(Parent(t, &trace, &alive));
    EXPECT_EQ(alive, 2);
    // The parent's frame goes at once; the child, suspended on the tween, is cancelled and
    // unwinds when the tween resumes it.
    owner->StopAllRoutines();
    EXPECT_EQ(alive, 1);
    // Even a completing kill writes no "child completed" line, because the child was cancelled
    // before. The frame after it brings alive from 1 to 0.
    t.Kill(true);
    Frames(1);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(trace, (Trace{"child waits f0"}));
}

// A bare coroutine whose frame the test destroys by hand while it waits on a tween.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // Never suspending at the start runs the body to its first co_await inside the call, so
        // the awaiter is on the tween when the call returns.
        std::suspend_never initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame after the body is done. The handle stays valid,
        // and whoever holds it must destroy the frame exactly once.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

Bare BareAwait(Tween tween, Trace* trace, int* alive) {
    Alive a(alive);
    co_await tween;
    trace->push_back("resumed");
}

TEST_F(TweenAwait, FrameDestroyedWhileWaitingLeavesTheTween) {
    Trace trace;
    int alive = 0;
    Tween t = ValueTo(1, 0.25f);
    Bare first = BareAwait(t, &trace, &alive);
    Bare second = BareAwait(t, &trace, &alive);
    EXPECT_EQ(alive, 2);
    first.handle.destroy();  // its awaiter leaves the tween's list
    EXPECT_EQ(alive, 1);
    Frames(1);
    EXPECT_EQ(trace, (Trace{"resumed"}));
    // The guard is a local of the body and goes when the body ends, before the final suspension.
    // The count is 0 although the second frame still exists.
    EXPECT_EQ(alive, 0);
    second.handle.destroy();  // done, at its final suspension
}

TEST(TweenAwaitWorld, WorldEndingDestroysWaitingRoutines) {
    // Declared outside the world's scope, since the guards in the waiting frames write to alive
    // while the world is being torn down.
    Trace trace;
    int alive = 0;
    {
        World world;
        float v = 0;
        Tween t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 5);
        AwaitTween(t, "a", &trace, &alive);
        world.Step(0.25f);
        t.Kill();  // queued for the next tween phase, which never comes
        Tween u = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 5);
        AwaitTween(u, "b", &trace, &alive);
        EXPECT_EQ(alive, 2);
    }
    // Both frames are destroyed and not resumed, so alive falls to 0 while the trace holds only
    // the two "waits" lines, for the killed tween as for the running one.
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(trace, (Trace{"a waits f0", "b waits f1"}));
}

}  // namespace
}  // namespace engine
