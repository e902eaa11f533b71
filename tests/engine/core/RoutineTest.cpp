/*
 * Checks when coroutines of type Routine start, resume and are destroyed. Calling one runs its
 * body at once up to the first wait; after that World::Step resumes it, or a foreign awaiter does.
 * A routine may stay detached or be handed to a Behaviour with StartRoutine, which then ends it on
 * deactivation, stop or destruction. The tests watch two things: a trace with frame numbers shows
 * when statements ran, and a counter held by an Alive local shows whether the coroutine frame
 * still exists.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Alive.h"
#include "Recorder.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Waits.h"
#include "engine/core/World.h"

namespace engine {
namespace {
using testing::Alive;
using testing::FrameWorld;
using Trace = std::vector<std::string>;

class Owner : public Behaviour {};

// A foreign awaiter as the framework's waits will be: it stores the handle and is resumed or
// destroyed from outside.
struct ForeignWait {
    std::coroutine_handle<> held;
    struct Awaiter {
        ForeignWait* w;
        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<> h) { w->held = h; }
        int await_resume() const { return 7; }
    };
    Awaiter operator co_await() { return {this}; }
    // The handle is cleared before the resume, so a routine that awaits this object again stores
    // its new handle in an empty slot.
    void Complete() { std::exchange(held, {}).resume(); }
    // Ends the routine without resuming it; the handle goes to Routine::Discard rather than being
    // destroyed directly.
    void Drop() { Routine::Discard(std::exchange(held, {})); }
};

Routine Steps(Trace* t, int* alive) {
    Alive a(alive);
    t->push_back("start f" + std::to_string(Time::frameCount()));
    co_await NextFrame();
    t->push_back("next f" + std::to_string(Time::frameCount()));
    co_await EndOfFrame();
    t->push_back("end f" + std::to_string(Time::frameCount()));
}

TEST(Routine, StartsSynchronouslyAndResumesInLaterFrames) {
    Trace t;
    int alive = 0;
    FrameWorld world;
    Routine r = Steps(&t, &alive);
    EXPECT_EQ(t, (Trace{"start f0"}));
    EXPECT_FALSE(r.Done());
    world.Step(0.1f);
    world.Step(0.1f);
    // NextFrame, awaited in frame 0, resumes in frame 1, and EndOfFrame, awaited there, resumes
    // later in that same frame. The second step finds nothing left to run.
    EXPECT_EQ(t, (Trace{"start f0", "next f1", "end f1"}));
    EXPECT_TRUE(r.Done());
    EXPECT_EQ(alive, 0);
}

Routine Seconds(Trace* t, float s, bool real) {
    if (real) {
        co_await WaitForSecondsRealtime(s);
    } else {
        co_await WaitForSeconds(s);
    }
    t->push_back("done f" + std::to_string(Time::frameCount()));
}

TEST(Routine, ScaledSecondsStandStillAtScaleZeroRealSecondsDoNot) {
    Trace scaled, real;
    FrameWorld world;
    Time::SetTimeScale(0.0f);
    // The returned Routine is dropped, which detaches the routine instead of ending it.
    Seconds(&scaled, 0.3f, false);
    Seconds(&real, 0.3f, true);
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    EXPECT_EQ(scaled, Trace{});
    // Unscaled time grows by 0.1 a step and reaches 0.3 in frame 3, although the scale is zero.
    EXPECT_EQ(real, (Trace{"done f3"}));
    Time::SetTimeScale(2.0f);
    world.Step(0.1f);
    world.Step(0.1f);
    // Five steps at scale zero added nothing. At scale 2 a step adds 0.2, so the wait is at 0.2 in
    // frame 6 and passes 0.3 in frame 7.
    EXPECT_EQ(scaled, (Trace{"done f7"}));
}

Routine Until(Trace* t, const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    t->push_back("until f" + std::to_string(Time::frameCount()));
}

struct Countdown : IEnumerator {
    int left;
    int calls = 0;
    explicit Countdown(int n) : left(n) {}
    bool MoveNext() override {
        ++calls;
        // Counts down before testing: starting from 3 the calls return true, true, false, so the
        // third one ends the enumeration.
        return --left > 0;
    }
};

Routine Enumerate(Trace* t, Countdown* c) {
    co_await WaitEnumerator(*c);
    t->push_back("enum f" + std::to_string(Time::frameCount()));
}

TEST(Routine, UntilAndEnumeratorArePolledOncePerFrame) {
    Trace t;
    bool flag = false;
    Countdown c(3);
    FrameWorld world;
    Until(&t, &flag);
    Enumerate(&t, &c);
    EXPECT_EQ(c.calls, 1);  // advanced once when awaited
    world.Step(0.1f);
    EXPECT_EQ(c.calls, 2);
    // The condition was false when polled in frame 1, so the routine goes on in frame 2, the same
    // frame in which the third MoveNext returns false.
    flag = true;
    world.Step(0.1f);
    EXPECT_EQ(t, (Trace{"until f2", "enum f2"}));
    EXPECT_EQ(c.calls, 3);

    // Starting from 1, the first MoveNext already returns false, so the routine finishes within
    // the call and needs no step.
    Countdown done(1);
    Enumerate(&t, &done);  // already done when awaited: no suspension
    EXPECT_EQ(t.back(), "enum f2");
}

Routine Loop(int* ticks, int* alive) {
    Alive a(alive);
    for (;;) {
        co_await NextFrame();
        ++*ticks;
    }
}

TEST(Routine, OwnedRoutineStopsOnDeactivationAndIsDestroyed) {
    int ticks = 0, alive = 0;
    FrameWorld world;
    SceneObject* o = world.CreateObject("Owner");
    auto* owner = o->AddComponent<Owner>();
    owner->StartRoutine(Loop(&ticks, &alive));
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(ticks, 2);
    // Deactivation destroys the coroutine frame rather than pausing it, so activating the object
    // again does not bring the loop back and ticks stays at 2.
    o->SetActive(false);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(owner->RoutineCount(), 0u);
    o->SetActive(true);
    world.Step(0.1f);
    EXPECT_EQ(ticks, 2);
}

TEST(Routine, StopOneOrAllAndStopOnDestroy) {
    int t1 = 0, t2 = 0, alive = 0;
    FrameWorld world;
    auto* owner = world.CreateObject("Owner")->AddComponent<Owner>();
    RoutineHandle h1 = owner->StartRoutine(Loop(&t1, &alive));
    owner->StartRoutine(Loop(&t2, &alive));
    world.Step(0.1f);
    // Stopping by handle ends the first loop after one tick; the second goes on to two and is the
    // one frame still alive.
    owner->StopRoutine(h1);
    world.Step(0.1f);
    EXPECT_EQ(t1, 1);
    EXPECT_EQ(t2, 2);
    EXPECT_EQ(alive, 1);
    owner->StartRoutine(Loop(&t1, &alive));
    owner->StopAllRoutines();
    EXPECT_EQ(alive, 0);
    owner->StartRoutine(Loop(&t1, &alive));
    // This Destroy is deferred, so the routine is ended by the following step and not by this
    // call.
    world.Destroy(owner->gameObject());
    world.Step(0.1f);
    EXPECT_EQ(alive, 0);
}

TEST(Routine, StartingOnAnInactiveObjectIsRefused) {
    LogCapture log;
    int ticks = 0, alive = 0;
    FrameWorld world;
    SceneObject* o = world.CreateObject("Owner");
    auto* owner = o->AddComponent<Owner>();
    o->SetActive(false);
    // Loop has already run to its first wait before StartRoutine sees it, so a refusal must also
    // destroy that frame. The returned handle tests false.
    EXPECT_FALSE(owner->StartRoutine(Loop(&ticks, &alive)));
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(log.HasError("couldn't be started"));
}

Routine Fails(Trace* t, int* alive) {
    Alive a(alive);
    co_await NextFrame();
    // Thrown when the world resumes the routine in frame 1, not at the call in the test, so the
    // error must be caught and logged inside Step.
    throw std::runtime_error("routine broke");
    t->push_back("never");
}

TEST(Routine, FailureIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture log;
    Trace t;
    int alive = 0;
    FrameWorld world;
    Fails(&t, &alive);
    Steps(&t, &alive);
    world.Step(0.1f);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"routine broke"}));
    // Steps was started after the failing routine and still runs to its end in the same frame.
    EXPECT_EQ(t, (Trace{"start f0", "next f1", "end f1"}));
    EXPECT_EQ(alive, 0);
}

Routine AwaitForeign(Trace* t, ForeignWait* w, int* alive) {
    Alive a(alive);
    // The awaited value is whatever the awaiter's await_resume returns, here 7.
    const int v = co_await *w;
    t->push_back("foreign " + std::to_string(v));
}

TEST(Routine, ForeignAwaiterResumesOrDestroysADetachedRoutine) {
    Trace t;
    int alive = 0;
    ForeignWait w1, w2;
    AwaitForeign(&t, &w1, &alive);
    AwaitForeign(&t, &w2, &alive);
    EXPECT_EQ(alive, 2);
    w1.Complete();
    EXPECT_EQ(t, (Trace{"foreign 7"}));
    // Unlike Complete(), this leaves the trace at one entry: the Alive local is destroyed, but no
    // statement after the await runs.
    w2.Drop();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(t.size(), 1u);
}

TEST(Routine, OwnerStoppedWhileOnForeignAwaiterNeverRunsAgain) {
    Trace t;
    int alive = 0;
    ForeignWait w;
    FrameWorld world;
    auto* owner = world.CreateObject("Owner")->AddComponent<Owner>();
    owner->StartRoutine(AwaitForeign(&t, &w, &alive));
    // The owner cannot free the frame here, because w keeps a raw handle to it and resuming a
    // freed frame is undefined behaviour. The routine is stopped now and its frame goes when w
    // resumes it.
    DestroyImmediate(owner->gameObject());
    EXPECT_EQ(alive, 1);  // the foreign wait still holds the frame
    w.Complete();         // safe: it unwinds without running another statement
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(alive, 0);
}

Routine Child(Trace* t, int* alive) {
    Alive a(alive);
    co_await NextFrame();
    t->push_back("child f" + std::to_string(Time::frameCount()));
}

Routine Parent(Trace* t, int* alive) {
    Alive a(alive);
    // Child runs to its own wait before Parent suspends. Its completion resumes Parent directly,
    // so both trace entries carry frame 1.
    co_await Child(t, alive);
    t->push_back("parent f" + std::to_string(Time::frameCount()));
}

TEST(Routine, NestedRoutineContinuesItsParentAndDiesWithIt) {
    Trace t;
    int alive = 0;
    FrameWorld world;
    Parent(&t, &alive);
    world.Step(0.1f);
    EXPECT_EQ(t, (Trace{"child f1", "parent f1"}));
    EXPECT_EQ(alive, 0);

    auto* owner = world.CreateObject("Owner")->AddComponent<Owner>();
    owner->StartRoutine(Parent(&t, &alive));
    // One frame for the parent and one for the child it awaits; stopping the parent has to destroy
    // both.
    EXPECT_EQ(alive, 2);
    owner->StopAllRoutines();
    EXPECT_EQ(alive, 0);
}

Routine StopsItself(Owner* owner, Trace* t) {
    co_await NextFrame();  // owned from here on
    t->push_back("before");
    owner->StopAllRoutines();
    // Still runs, because a coroutine cannot be destroyed while it is executing; the stop takes
    // hold at the next co_await.
    t->push_back("same step");
    co_await NextFrame();
    t->push_back("never");
}

TEST(Routine, RoutineStoppingItselfEndsAtItsNextAwait) {
    Trace t;
    FrameWorld world;
    auto* owner = world.CreateObject("Owner")->AddComponent<Owner>();
    // The body runs to its first wait here, before the owner knows the routine. StartRoutine
    // adopts it already suspended.
    Routine r = StopsItself(owner, &t);
    owner->StartRoutine(std::move(r));
    world.Step(0.1f);
    EXPECT_EQ(t, (Trace{"before", "same step"}));
}

Routine Waiter(int* alive) {
    Alive a(alive);
    co_await WaitForSeconds(100.0f);
}

TEST(Routine, WorldTeardownDestroysDetachedWaitingRoutines) {
    int alive = 0;
    {
        World world;
        // No owner and no kept view: the world's wait is what holds these frames, so its
        // destructor has to release them.
        Waiter(&alive);
        Waiter(&alive);
        world.Step(0.1f);
        EXPECT_EQ(alive, 2);
    }
    EXPECT_EQ(alive, 0);
}

TEST(Routine, WaitingWithNoWorldFailsTheRoutine) {
    LogCapture log;
    int alive = 0;
    // No World exists in this test, so the first wait fails at once. The error is logged and the
    // frame is gone before the call returns.
    Waiter(&alive);
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(log.HasError("no world"));
}

TEST(Routine, StopThroughTheView) {
    int ticks = 0, alive = 0;
    FrameWorld world;
    Routine r = Loop(&ticks, &alive);
    r.Stop();
    // The view stays usable after Stop() has destroyed the frame, and reports the routine as done.
    EXPECT_TRUE(r.Done());
    EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace engine
