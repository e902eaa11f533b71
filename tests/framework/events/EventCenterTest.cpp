/*
 * Exercises the event bus through its static interface: an id is bound to one argument list at
 * first use, and listeners are then called at once or after a queued wait is triggered. The tests
 * cover kind checks, listener order, changes to the list during a dispatch, failures in callbacks,
 * and typed keys as a second way to the same events. All of them work on one global bus, so the
 * fixture resets it after each test; listeners write to locals or to the fixture's log, which the
 * expectations then compare.
 */
#include "framework/events/EventCenter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Module {
namespace {

class EventCenterTest : public ::testing::Test {
protected:
    // Many tests reuse the id "E" with different argument lists. An event left over from an
    // earlier test would make the next one fail with EventTypeMismatch.
    void TearDown() override { EventCenter::Reset(); }
    std::vector<std::string> log;
};

// ---- Kinds ----------------------------------------------------------------------------------

TEST_F(EventCenterTest, AFirstDispatchCreatesTheEventAndAMismatchedRegistrationChangesNothing) {
    // Dispatching to an unknown id creates the event and fixes its kind as int, although nobody
    // listens yet.
    EventCenter::Dispatch<int>("E", 1);
    EXPECT_TRUE(EventCenter::HasEvent("E"));
    EXPECT_THROW(EventCenter::Register<float>("E", [](float) {}), EventTypeMismatch);
    // The rejected registration left no listener behind, and the event still accepts int.
    EXPECT_EQ(EventCenter::AddDispatcher<int>("E").ListenerCount(), 0u);
    int seen = 0;
    EventCenter::Register<int>("E", [&](int v) { seen = v; });
    EventCenter::Dispatch<int>("E", 5);
    EXPECT_EQ(seen, 5);
}

TEST_F(EventCenterTest, EveryOperationChecksTheKind) {
    EventCenter::Register<int>("E", [](int) {});
    // Kinds must match exactly. An int64_t is not converted to int, and a different number of
    // arguments is a mismatch as well.
    EXPECT_THROW(EventCenter::Dispatch<int64_t>("E", 1), EventTypeMismatch);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((EventCenter::Dispatch<int, int>("E", 1, 2)), EventTypeMismatch);
    EXPECT_THROW(EventCenter::Dispatch<>("E"), EventTypeMismatch);
    EXPECT_THROW(EventCenter::UnRegister<float>("E", CallbackKey::NewToken()), EventTypeMismatch);
    EXPECT_THROW(EventCenter::WaitDispatch<float>("E", 1.0f), EventTypeMismatch);
    EXPECT_FALSE(EventCenter::IsWaiting("E"));  // nothing queued by the failed call
    EXPECT_EQ(EventCenter::AddDispatcher<int>("E").ListenerCount(), 1u);
}

TEST_F(EventCenterTest, TheMismatchNamesTheIdAndBothKinds) {
    EventCenter::Dispatch<int>("Named", 1);
    try {
        EventCenter::Dispatch<std::string>("Named", "x");
        FAIL();
    } catch (const EventTypeMismatch& e) {
        const std::string what = e.what();
        // The message must contain the id in quotes and the kind fixed by the first dispatch; on
        // failure the whole text is printed.
        EXPECT_NE(what.find("\"Named\""), std::string::npos) << what;
        EXPECT_NE(what.find("GameEvent<int>"), std::string::npos) << what;
    }
}

TEST_F(EventCenterTest, UnregisteringUnderANewIdCreatesANoArgumentEvent) {
    // Removing an absent callback still creates the event, with the empty argument list of this
    // call, so the later int dispatch is refused.
    EventCenter::UnRegister<>("Fresh", CallbackKey::NewToken());
    EXPECT_TRUE(EventCenter::HasEvent("Fresh"));
    EXPECT_NO_THROW(EventCenter::Dispatch<>("Fresh"));
    EXPECT_THROW(EventCenter::Dispatch<int>("Fresh", 1), EventTypeMismatch);
}

// ---- Registration order ---------------------------------------------------------------------

struct Named {
    // Not owned; the log must outlive each dispatch that reaches On().
    std::vector<std::string>* log;
    std::string name;
    void On(int) { log->push_back(name); }
};

TEST_F(EventCenterTest, RegisteringAgainMovesTheCallbackToTheEnd) {
    Named f{&log, "f"}, g{&log, "g"};
    EventCenter::Register<int>("E", Bind(f, &Named::On));
    // Binding the same object and method again gives an equal key, so this replaces the first
    // entry and f is logged once. The object is part of the key: g, bound to the same method,
    // stays a separate listener.
    EventCenter::Register<int>("E", Bind(f, &Named::On));
    EventCenter::Register<int>("E", Bind(g, &Named::On));
    EventCenter::Dispatch<int>("E", 0);
    EXPECT_EQ(log, (std::vector<std::string>{"f", "g"}));
    log.clear();
    // The list was f, g. Registering f again takes it out of the first place and appends it, which
    // leaves g, f.
    EventCenter::Register<int>("E", Bind(f, &Named::On));
    EventCenter::Dispatch<int>("E", 0);
    EXPECT_EQ(log, (std::vector<std::string>{"g", "f"}));
}

TEST_F(EventCenterTest, UnregisteringRemovesTheCallbackAndKeepsTheEvent) {
    Named f{&log, "f"};
    EventCenter::Register<int>("E", Bind(f, &Named::On));
    // The callback is found by its key, so a freshly bound one removes the one registered earlier.
    EventCenter::UnRegister<int>("E", Bind(f, &Named::On));
    EventCenter::UnRegister<int>("E", Bind(f, &Named::On));  // absent: nothing
    EventCenter::Dispatch<int>("E", 0);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(EventCenter::HasEvent("E"));
}

// ---- Dispatch with no listener, for every argument count -------------------------------------

TEST_F(EventCenterTest, DispatchingWithoutListenersReturnsQuietlyForEveryArgumentCount) {
    EXPECT_NO_THROW(EventCenter::Dispatch<>("E0"));
    EXPECT_NO_THROW(EventCenter::Dispatch<int>("E1", 1));
    EXPECT_NO_THROW((EventCenter::Dispatch<int, int>("E2", 1, 2)));
    EXPECT_NO_THROW((EventCenter::Dispatch<int, int, int>("E3", 1, 2, 3)));
    // The argument types are spelled out, so the literal "four" is converted to std::string
    // instead of deciding the kind.
    EXPECT_NO_THROW((EventCenter::Dispatch<int, float, bool, std::string>("E4", 1, 2.0f, true, "four")));
    EXPECT_NO_THROW((EventCenter::Dispatch<int, int, int, int, int>("E5", 1, 2, 3, 4, 5)));
    EXPECT_NO_THROW((EventCenter::Dispatch<int, int, int, int, int, int>("E6", 1, 2, 3, 4, 5, 6)));
    EventCenter::TriggerDispatch("E4");  // nothing waits: nothing happens
}

TEST_F(EventCenterTest, SixArgumentListenersRegisterOnTheEventObject) {
    // Must be a reference: the listener has to land in the event that the bus itself holds, which
    // the dispatch by id then reaches.
    auto& event = EventCenter::AddDispatcher<int, int, int, int, int, int>("E6");
    int sum = 0;
    event.Register([&](int a, int b, int c, int d, int e, int f) { sum = a + b + c + d + e + f; });
    EventCenter::Dispatch<int, int, int, int, int, int>("E6", 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(sum, 21);
}

// ---- Re-entrancy ----------------------------------------------------------------------------

TEST_F(EventCenterTest, ACallbackThatUnregistersItselfIsCalledOnceByThatDispatchAndNotByTheNext) {
    int calls = 0;
    // The lambda captures this by reference because the key exists only once the callback has been
    // built. It has to be assigned before the first dispatch.
    CallbackKey self;
    Callback<> callback([&] {
        ++calls;
        EventCenter::UnRegister<>("E", self);
    });
    self = callback.Key();
    EventCenter::Register<>("E", callback);
    EventCenter::Register<>("E", [&] { log.push_back("after"); });
    EventCenter::Dispatch<>("E");
    EventCenter::Dispatch<>("E");
    EXPECT_EQ(calls, 1);
    // "after" appears for both dispatches: removing the first listener during the call must not
    // make the running dispatch skip the one behind it.
    EXPECT_EQ(log, (std::vector<std::string>{"after", "after"}));
}

TEST_F(EventCenterTest, ANestedDispatchOfTheSameIdRunsAtOnceWithTheCurrentList) {
    EventCenter::Register<int>("E", [&](int depth) {
        log.push_back("a" + std::to_string(depth));
        if (depth == 0) {
            // Trace: the outer dispatch logs a0 and adds b, then the nested one logs a1 and b1.
            // There is no b0, because the outer dispatch keeps to the list it started with.
            EventCenter::Register<int>("E", [&](int d) { log.push_back("b" + std::to_string(d)); });
            EventCenter::Dispatch<int>("E", 1);
        }
    });
    EventCenter::Dispatch<int>("E", 0);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b1"}));
}

TEST_F(EventCenterTest, AFailureInACallbackEndsTheDispatchAndReachesTheCaller) {
    EventCenter::Register<int>("E", [&](int) { log.push_back("a"); });
    EventCenter::Register<int>("E", [](int) { throw std::runtime_error("boom"); });
    EventCenter::Register<int>("E", [&](int) { log.push_back("c"); });
    EXPECT_THROW(EventCenter::Dispatch<int>("E", 0), std::runtime_error);
    // The listener behind the throwing one is not called, and the exception is passed on rather
    // than swallowed.
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

// ---- Deferred dispatch ----------------------------------------------------------------------

TEST_F(EventCenterTest, DeferredDispatchesAreDeliveredInOrderOnceByTheTrigger) {
    std::vector<int> a, b;
    EventCenter::Register<int>("E", [&](int v) { a.push_back(v); });
    EventCenter::Register<int>("E", [&](int v) { b.push_back(v); });
    EventCenter::WaitDispatch<int>("E", 1);
    EventCenter::WaitDispatch<int>("E", 2);
    EventCenter::WaitDispatch<int>("E", 3);
    // Waiting only stores the values; no listener runs before the trigger.
    EXPECT_TRUE(a.empty());
    EventCenter::TriggerDispatch("E");
    // The first trigger emptied the queue, so this one must not deliver the values again.
    EventCenter::TriggerDispatch("E");
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(EventCenter::IsWaiting("E"));
}

TEST_F(EventCenterTest, RepeatedNoArgumentWaitsLeadToOneCall) {
    int calls = 0;
    EventCenter::Register<>("E", [&] { ++calls; });
    // Without arguments there is nothing to tell two waits apart, so they merge into one pending
    // call. Waits with arguments are kept one by one, as the test above shows.
    EventCenter::WaitDispatch<>("E");
    EventCenter::WaitDispatch<>("E");
    EventCenter::TriggerDispatch("E");
    EXPECT_EQ(calls, 1);
}

TEST_F(EventCenterTest, PendingDispatchesTriggeredWhileNobodyListensAreDropped) {
    EventCenter::WaitDispatch<int>("E", 1);
    EventCenter::WaitDispatch<int>("E", 2);
    // A trigger empties the queue even when there is no listener, so one that registers later does
    // not receive old values.
    EventCenter::TriggerDispatch("E");
    std::vector<int> seen;
    EventCenter::Register<int>("E", [&](int v) { seen.push_back(v); });
    EventCenter::TriggerDispatch("E");
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(EventCenter::AddDispatcher<int>("E").PendingCount(), 0u);
}

TEST_F(EventCenterTest, AWaitQueuedDuringTheDeliveryIsDeliveredInTheSameRun) {
    std::vector<std::string> seen;
    EventCenter::Register<std::string>("E", [&](const std::string& v) {
        seen.push_back(v);
        // The queue grows while one of its entries is being delivered. The new text goes behind
        // "second" and the same trigger reaches it; it differs from "first", so the chain ends
        // there.
        if (v == "first") EventCenter::WaitDispatch<std::string>("E", "queued meanwhile, long enough to allocate");
    });
    EventCenter::WaitDispatch<std::string>("E", "first");
    EventCenter::WaitDispatch<std::string>("E", "second");
    EventCenter::TriggerDispatch("E");
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second", "queued meanwhile, long enough to allocate"}));
    EXPECT_FALSE(EventCenter::IsWaiting("E"));
}

TEST_F(EventCenterTest, AFailingDeferredDeliveryForgetsWhatWasPending) {
    int calls = 0;
    EventCenter::Register<int>("E", [&](int v) {
        ++calls;
        if (v == 2) throw std::runtime_error("boom");
    });
    // 1 is delivered, 2 throws, and 3 is discarded with the rest of the queue. The second trigger
    // therefore finds nothing and calls stays at 2.
    for (int v : {1, 2, 3}) EventCenter::WaitDispatch<int>("E", v);
    EXPECT_THROW(EventCenter::TriggerDispatch("E"), std::runtime_error);
    EXPECT_FALSE(EventCenter::IsWaiting("E"));
    EventCenter::TriggerDispatch("E");
    EXPECT_EQ(calls, 2);
}

// ---- Typed keys -----------------------------------------------------------------------------

TypedEventKey<bool> Paused{"Paused"};
// The keys live as long as the program while the bus is reset after each test, so a key must not
// hold on to an event from before a reset.
TypedEventKey<> Ping{"Ping"};

TEST_F(EventCenterTest, ATypedKeyAndItsTextIdReachTheSameEvent) {
    std::vector<bool> seen;
    EventCenter::Register(Paused, [&](bool v) { seen.push_back(v); });
    EventCenter::Dispatch(Paused, true);
    EventCenter::Dispatch<bool>("Paused", false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // Equal addresses show one shared event, not two events that happen to have the same id.
    EXPECT_EQ(&EventCenter::AddDispatcher(Paused), &EventCenter::AddDispatcher<bool>("Paused"));
    EXPECT_THROW(EventCenter::Dispatch<int>("Paused", 1), EventTypeMismatch);
}

TEST_F(EventCenterTest, ATypedKeyResolvesAgainAfterAReset) {
    int calls = 0;
    EventCenter::Register(Ping, [&] { ++calls; });
    EventCenter::Reset();
    // This dispatch creates a new event under the key. A final count of 10 proves that the old
    // listener, which adds 1, is not reached again.
    EventCenter::Dispatch(Ping);  // the old event and its listener are gone
    EventCenter::Register(Ping, [&] { calls += 10; });
    EventCenter::WaitDispatch(Ping);
    EventCenter::TriggerDispatch(Ping);
    EXPECT_EQ(calls, 10);
}

TEST_F(EventCenterTest, ATypedKeyOverATextIdOfAnotherKindFails) {
    // The text id was used first and fixed the kind as int, so the bool key cannot take it over.
    EventCenter::Dispatch<int>("Paused", 1);
    EXPECT_THROW(EventCenter::Dispatch(Paused, true), EventTypeMismatch);
}

TEST_F(EventCenterTest, ASubscriptionUnregistersWhenItsOwnerEnds) {
    int calls = 0;
    {
        // The inner scope ends the subscription before the second dispatch, so only the first one
        // is counted.
        Subscription s = EventCenter::Subscribe(Ping, [&] { ++calls; });
        EventCenter::Dispatch(Ping);
    }
    EventCenter::Dispatch(Ping);
    Subscription outlives = EventCenter::Subscribe<int>("E", [](int) {});
    EventCenter::Reset();
    // By now the event that this subscription belonged to is gone, so its release has to cope with
    // having nothing to remove.
    outlives.Reset();  // the bus was reset first: harmless
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Module
