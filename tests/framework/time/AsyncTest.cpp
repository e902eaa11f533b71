/*
 * Runs coroutines against the Async wait list and checks in which frame, and in what order, they
 * go on. Calling a helper coroutine runs it up to its first unfinished wait; the fixture's Step
 * then advances frames and polls the list, and a finished wait resumes its routine inside that
 * poll. The helpers append names and frame numbers to a trace, so comparing whole traces checks
 * order and timing together. The alive counter shows separately whether a coroutine frame was
 * freed, which a silent trace cannot tell.
 */
#include "framework/time/Async.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TimeFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "framework/time/AsyncWaits.h"
#include "framework/time/Clock.h"
#include "framework/time/TimeHelper.h"

namespace Module {
namespace {

using Trace = std::vector<std::string>;

// Counts live instances, to prove a routine's frame was freed.
struct Alive {
    explicit Alive(int* n) : n_(n) { ++*n_; }
    Alive(const Alive&) = delete;
    ~Alive() { --*n_; }
    int* n_;
};

std::string Frame() { return "f" + std::to_string(engine::Time::frameCount()); }

// The name is taken by value because the coroutine frame outlives the call: a reference to the
// caller's temporary would dangle after the first suspension. The Alive local goes when the body
// ends or its suspended frame is destroyed.
engine::Routine GameSeconds(Trace* t, std::string name, float seconds, ObjectKey key, int* alive) {
    Alive a(alive);
    t->push_back(name + " start " + Frame());
    co_await Async::WaitforSeconds(seconds, key);
    t->push_back(name + " done " + Frame());
}

engine::Routine RealSeconds(Trace* t, std::string name, float seconds) {
    co_await Async::WaitforSecondsRealTime(seconds);
    t->push_back(name + " done " + Frame());
}

class AsyncTest : public testing::TimeFixture {
protected:
    Trace t;
    int alive = 0;
};

TEST_F(AsyncTest, ARoutineStartsAtOnceAndResumesInsideThePoll) {
    GameSeconds(&t, "a", 0.25f, {}, &alive);
    EXPECT_EQ(t, (Trace{"a start f0"}));
    EXPECT_EQ(Async::ActiveCount(), 1u);
    // Steps of 0.1 add up to 0.1, 0.2 and 0.3, so 0.25 is first reached in frame 3.
    Step(0.1f, 3);
    EXPECT_EQ(t, (Trace{"a start f0", "a done f3"}));
    EXPECT_EQ(Async::ActiveCount(), 0u);
    EXPECT_EQ(alive, 0);
}

TEST_F(AsyncTest, AGameSecondsWaitOfZeroOrLessCompletesAtItsFirstPoll) {
    for (float seconds : {0.0f, -1.0f}) {
        t.clear();
        GameSeconds(&t, "w", seconds, {}, &alive);
        Async::Update();  // a poll with no frame time at all
        EXPECT_EQ(t, (Trace{"w start " + Frame(), "w done " + Frame()})) << seconds;
    }
}

TEST_F(AsyncTest, GameSecondsStandStillWhilePausedRealSecondsDoNot) {
    GameSeconds(&t, "game", 0.25f, {}, &alive);
    RealSeconds(&t, "real", 0.25f);
    TimeHelper::Pause();
    // Five paused frames add nothing to the game wait. After Continue it needs three more, 0.3
    // against 0.25, and ends in frame 8.
    Step(0.1f, 5);
    EXPECT_EQ(t, (Trace{"game start f0", "real done f3"}));
    TimeHelper::Continue();
    Step(0.1f, 3);
    EXPECT_EQ(t, (Trace{"game start f0", "real done f3", "game done f8"}));
}

TEST_F(AsyncTest, AtGameSpeedTwoRealSecondsPassTwiceAsFast) {
    TimeHelper::SetGameSpeed(2.0f);
    RealSeconds(&t, "real", 0.9f);  // 1.8 s of real time at speed 2
    // Each step of 0.1 counts as 0.2 here: four give 0.8, short of 0.9, and the fifth gives 1.0.
    Step(0.1f, 4);
    EXPECT_TRUE(t.empty());
    Step(0.1f);
    EXPECT_EQ(t, (Trace{"real done f5"}));
}

TEST_F(AsyncTest, AtHalfScaleGameSecondsTakeTwiceAsLong) {
    TimeHelper::SetTimeScale(0.5f);
    GameSeconds(&t, "game", 0.5f, {}, &alive);
    // At half scale a step adds 0.05, so nine reach 0.45 and the tenth reaches 0.5; until then the
    // trace holds the start entry alone.
    Step(0.1f, 9);
    EXPECT_EQ(t.size(), 1u);
    Step(0.1f);
    EXPECT_EQ(t.back(), "game done f10");
}

engine::Routine EndOfFrameLoop(Trace* t, int steps) {
    for (int i = 0; i < steps; ++i) {
        co_await Async::WaitForEndOfFrame();
        t->push_back("step " + Frame());
    }
}

TEST_F(AsyncTest, EndOfFrameWaitsCompleteAtTheirSecondPoll) {
    // Created outside the poll: polled in frame 1 (marks), completes in frame 2. Each later one
    // is created by the continuation inside the poll, polled once there, and completes next frame.
    EndOfFrameLoop(&t, 3);
    Step(0.1f, 5);
    EXPECT_EQ(t, (Trace{"step f2", "step f3", "step f4"}));
}

engine::Routine Until(Trace* t, std::string name, int* counter, int at) {
    // The predicate raises the counter on each call, so the counter doubles as the number of
    // polls. It is reached through a pointer and must stay alive while the wait is polled.
    co_await Async::WaitUntil([counter, at] { return ++*counter >= at; });
    t->push_back(name + " done " + Frame());
}

TEST_F(AsyncTest, WaitsThatCompleteTogetherResumeInRegistrationOrderAndTheNextIsStillPolled) {
    int polls = 0;
    GameSeconds(&t, "first", 0.1f, {}, &alive);
    GameSeconds(&t, "second", 0.1f, {}, &alive);
    // A threshold of 100 keeps this wait open, so its counter shows only whether the poll got past
    // the two finished ones.
    Until(&t, "until", &polls, 100);
    Step(0.1f);
    EXPECT_EQ(t, (Trace{"first start f0", "second start f0", "first done f1", "second done f1"}));
    EXPECT_EQ(polls, 1) << "the wait behind two completing ones was polled in that frame";
}

engine::Routine Chain(Trace* t, int* counter) {
    co_await Async::WaitforSeconds(0.1f);
    t->push_back("resumed " + Frame());
    // Appended during the walk: polled in the same walk.
    co_await Async::WaitUntil([counter] { return ++*counter >= 1; });
    t->push_back("until " + Frame());
}

TEST_F(AsyncTest, AWaitAppendedByAContinuationIsPolledInTheSameWalk) {
    int polls = 0;
    Chain(&t, &polls);
    Step(0.1f);
    EXPECT_EQ(t, (Trace{"resumed f1", "until f1"}));
}

engine::Routine WaitTwice(Trace* t, AsyncTask** first, AsyncTask** second) {
    AsyncTask& a = Async::WaitforSeconds(0.0f);
    *first = &a;
    co_await a;
    AsyncTask& b = Async::WaitforSeconds(0.0f);  // appended during the walk: polled in it
    *second = &b;
    co_await b;
    t->push_back("done " + Frame());
}

TEST_F(AsyncTest, ATaskIsBackInItsPoolBeforeItsRoutineResumes) {
    AsyncTask* first = nullptr;
    AsyncTask* second = nullptr;
    WaitTwice(&t, &first, &second);
    // Both waits have zero length, so one walk finishes both: the second is appended by the
    // resumed routine and polled in turn.
    Step();
    EXPECT_EQ(t, (Trace{"done f1"}));
    EXPECT_EQ(first, second) << "the routine received the task it had just freed";
    EXPECT_EQ(AsyncTask::PoolCount(), 1u);
    EXPECT_EQ(WaitForSecondsClass::classPool().size(), 2u)
        << "the first wait entered its pool only after its routine had created the second";
    Async::WaitforSeconds(1.0f);
    EXPECT_EQ(WaitForSecondsClass::classPool().size(), 1u) << "the oldest free wait is taken";
    EXPECT_EQ(AsyncTask::PoolCount(), 0u);
}

engine::Routine AwaitTask(Trace* t, std::string name, AsyncTask* task, int* alive) {
    Alive a(alive);
    co_await *task;
    t->push_back(name + " resumed");
}

TEST_F(AsyncTest, AwaitingOneTaskTwiceResumesOnlyTheLastAwaiterAndFreesTheFirst) {
    AsyncTask& task = Async::WaitforSeconds(0.1f);
    AwaitTask(&t, "A", &task, &alive);
    EXPECT_EQ(alive, 1);
    // The count goes from 1 to 2 as B starts and back to 1 when B's await displaces A and destroys
    // its frame.
    AwaitTask(&t, "B", &task, &alive);
    EXPECT_EQ(alive, 1) << "the first routine can never resume: its frame is gone";
    Step();
    EXPECT_EQ(t, (Trace{"B resumed"}));
    EXPECT_EQ(alive, 0);
}

TEST_F(AsyncTest, StopAsyncAbandonsAnOwnersWaitsAndTheirRoutinesNeverResume) {
    const ObjectKey owner = ObjectKey::NewToken();
    const ObjectKey other = ObjectKey::NewToken();
    GameSeconds(&t, "a", 0.1f, owner, &alive);
    GameSeconds(&t, "b", 0.1f, owner, &alive);  // next to a in the list
    GameSeconds(&t, "c", 0.1f, other, &alive);
    GameSeconds(&t, "d", 0.1f, {}, &alive);
    EXPECT_EQ(alive, 4);
    Async::StopAsync(owner);
    EXPECT_EQ(alive, 2) << "both frames of the owner were freed at once";
    EXPECT_EQ(Async::ActiveCount(), 2u);
    EXPECT_EQ(WaitForSecondsClass::classPool().size(), 0u) << "a stopped wait is not pooled";
    EXPECT_EQ(AsyncTask::PoolCount(), 0u) << "nor is its task";
    GameSeconds(&t, "e", 0.1f, owner, &alive);  // a later wait of the same owner is unaffected
    Async::StopAsync(ObjectKey::NewToken());    // a key without waits: nothing
    Step();
    EXPECT_EQ(t, (Trace{"a start f0", "b start f0", "c start f0", "d start f0", "e start f0", "c done f1", "d done f1",
                        "e done f1"}));
    EXPECT_EQ(alive, 0);
}

TEST_F(AsyncTest, StopAsyncWithTheEmptyKeyStopsEveryWaitWithoutAnOwner) {
    const ObjectKey owner = ObjectKey::NewToken();
    GameSeconds(&t, "owned", 0.1f, owner, &alive);
    GameSeconds(&t, "free1", 0.1f, {}, &alive);
    GameSeconds(&t, "free2", 0.1f, {}, &alive);
    // The empty key is matched as a key and is not a wildcard: the wait with an owner still
    // completes in frame 1.
    Async::StopAsync({});
    Step();
    EXPECT_EQ(t, (Trace{"owned start f0", "free1 start f0", "free2 start f0", "owned done f1"}));
    EXPECT_EQ(alive, 0);
}

engine::Routine StopsOthers(Trace* t, ObjectKey victims, ObjectKey self) {
    co_await Async::WaitforSeconds(0.1f, self);
    t->push_back("stopper " + Frame());
    Async::StopAsync(victims);
    Async::StopAsync(self);  // its own, completing wait: only taken out of the list
    // Appended during the walk and polled in it, this wait already counts 0.1 in frame 1 and
    // reaches 0.2, past 0.15, in frame 2. First polled a frame later, it would end in frame 3.
    co_await Async::WaitforSeconds(0.15f, self);
    t->push_back("stopper again " + Frame());
}

TEST_F(AsyncTest, AContinuationMayStopWaitsAheadOfTheWalkAndItsOwnCompletingWait) {
    const ObjectKey victims = ObjectKey::NewToken();
    const ObjectKey self = ObjectKey::NewToken();
    StopsOthers(&t, victims, self);
    GameSeconds(&t, "victim", 0.1f, victims, &alive);
    GameSeconds(&t, "bystander", 0.1f, {}, &alive);
    // The victim lies between the stopper and the bystander; taking it out while the walk is under
    // way must not make the walk miss the bystander.
    Step();
    EXPECT_EQ(t, (Trace{"victim start f0", "bystander start f0", "stopper f1", "bystander done f1"}));
    EXPECT_EQ(WaitForSecondsClass::classPool().size(), 2u)
        << "the stopper's completing wait still went back to its pool, beside the bystander's; the victim's did not";
    Step();
    EXPECT_EQ(t.back(), "stopper again f2");
    EXPECT_EQ(alive, 0);
}

engine::Routine Fails(Trace* t) {
    co_await Async::WaitforSeconds(0.1f);
    t->push_back("before failure");
    throw std::runtime_error("the chest is locked");
}

TEST_F(AsyncTest, AFailureInsideARoutineIsLoggedOnceAndTheOtherWaitsGoOn) {
    engine::LogCapture capture;
    Fails(&t);
    // Registered behind the failing routine, to show that an exception thrown inside the poll does
    // not end the walk.
    GameSeconds(&t, "after", 0.1f, {}, &alive);
    Step(0.1f, 3);
    EXPECT_EQ(t, (Trace{"after start f0", "before failure", "after done f1"}));
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"the chest is locked"});
}

TEST_F(AsyncTest, AFailingPredicateIsLoggedAndItsWaitAbandoned) {
    engine::LogCapture capture;
    int polls = 0;
    Until(&t, "ok", &polls, 2);
    // The lambda has no captures and gets the trace as a parameter: parameters are kept in the
    // coroutine frame, while captures would live in the closure, a temporary gone after this
    // statement.
    [](Trace* trace) -> engine::Routine {
        co_await Async::WaitUntil([]() -> bool { throw std::runtime_error("no floor"); });
        trace->push_back("never");
    }(&t);
    Step(0.1f, 3);
    EXPECT_EQ(t, (Trace{"ok done f2"}));
    // Three frames were stepped but one error was logged, so the wait was not polled again after
    // its first failure.
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("no floor"), std::string::npos);
    EXPECT_EQ(Async::ActiveCount(), 0u);
}

// Both interfaces are answered by the one isDone override; the casts in the test choose through
// which of them a wait looks.
struct FakeDone : engine::IWebDownload, engine::IAsyncOperation {
    bool done = false;
    bool isDone() const override { return done; }
};

engine::Routine Observe(Trace* t, std::string name, AsyncTask* task) {
    co_await *task;
    t->push_back(name + " " + Frame());
}

TEST_F(AsyncTest, DownloadOperationAndProcessWaitsCompleteWhenTheirObjectSaysSo) {
    FakeDone download, operation;
    Clock clock(0.3f);
    Observe(&t, "download", &Async::WaitForDownload(static_cast<const engine::IWebDownload&>(download)));
    Observe(&t, "operation", &Async::WaitForAsyncOption(static_cast<const engine::IAsyncOperation&>(operation)));
    Observe(&t, "clock", &Async::WaitProcess(clock));
    clock.StartTick();
    Step();
    // Set between steps, the flag is seen by the next poll: set after step 1, it ends the wait in
    // frame 2. The operation's flag follows one frame later.
    download.done = true;
    Step();
    operation.done = true;
    Step(0.1f, 2);
    EXPECT_EQ(t, (Trace{"download f2", "operation f3", "clock f4"}))
        << "the clock completes in frame 3's timer tick, after the waits were polled";
}

class Owner : public engine::Behaviour {};

TEST_F(AsyncTest, ARoutineOfADestroyedComponentIsFreedWhenItsOwnerStopsItsWaits) {
    engine::SceneObject* object = world->CreateObject("Mummy");
    Owner* owner = object->AddComponent<Owner>();
    const ObjectKey key(object);
    owner->StartRoutine(GameSeconds(&t, "owned", 1.0f, key, &alive));
    Step();
    world->Destroy(object);  // the engine cancels the routine; the wait still holds its frame
    Step();
    EXPECT_EQ(alive, 1);
    Async::StopAsync(key);  // what the owner does when it is destroyed
    EXPECT_EQ(alive, 0);
    // Another 1.5 seconds carry the time past the one-second wait, which would resume the routine
    // by now if it were still listed.
    Step(0.5f, 3);
    EXPECT_EQ(t, (Trace{"owned start f0"}));
}

TEST_F(AsyncTest, ACancelledRoutineResumedByItsWaitUnwindsWithoutRunningOn) {
    engine::SceneObject* object = world->CreateObject("Mummy");
    Owner* owner = object->AddComponent<Owner>();
    owner->StartRoutine(GameSeconds(&t, "owned", 0.2f, {}, &alive));
    owner->StopAllRoutines();
    // The wait runs out in frame 2 although its routine was cancelled. Resuming must then destroy
    // the frame, so alive drops to 0 and no done entry appears.
    Step(0.1f, 3);
    EXPECT_EQ(t, (Trace{"owned start f0"}));
    EXPECT_EQ(alive, 0);
}

TEST_F(AsyncTest, ClearingTheEndOfFramePoolLogsItsSize) {
    EndOfFrameLoop(&t, 1);
    // The wait needs two polls to finish and return to its pool; only then is there a front
    // element to clear and a size of 1 to log.
    Step(0.1f, 2);
    engine::LogCapture capture;
    WaitForEndOfFrameClass::classPool().front()->Clear();
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"1"});
    EXPECT_TRUE(WaitForEndOfFrameClass::classPool().empty());
}

TEST_F(AsyncTest, ResetFreesEveryWaitingRoutine) {
    for (int i = 0; i < 3; ++i) GameSeconds(&t, "w", 10.0f, ObjectKey::NewToken(), &alive);
    AsyncTask& unawaited = Async::WaitforSeconds(0.0f);
    (void)unawaited;
    Async::Reset();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(Async::ActiveCount(), 0u);
}

}  // namespace
}  // namespace Module
