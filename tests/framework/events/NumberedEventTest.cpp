/*
 * Tests the events addressed by number, which travel over the same bus under text ids such as
 * EventKey_12 and carry a text and a sender pointer. A fake level object plays both ends: its
 * senders ask it for a condition before they fire, and its receivers run their logic entries on it
 * and report back to whoever sent. The fake records each call, and the tests compare these
 * records. Receivers are subscribed when they are initialised, so their number and count have to
 * be set before that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventCenter.h"
#include "framework/events/EventReceiver.h"
#include "framework/events/EventSender.h"
#include "framework/events/EventTools.h"

namespace Module {
namespace {

// A level object that owns senders and receivers and records what it is told.
class FakeLevelObject : public IEventSender, public IEventReceiver {
public:
    struct Run {
        std::string logical;
        IEventCallback* sender;
        RunLogicalFlag flag;
        std::string senderArg;
        std::vector<std::string> args;
    };

    explicit FakeLevelObject(std::string name = "") : name_(std::move(name)) {}

    // IEventCallback
    void EventCallback(int32_t eventID, IEventCallback* receiver) override { callbacks.push_back({eventID, receiver}); }
    // IEventReceiver
    int32_t key() const override { return 1; }
    EventReceiverList& receiver() override { return receivers; }
    void RunLogical(const std::string& logical, IEventCallback* sender, RunLogicalFlag flag, const std::string& senderArg,
                    const std::vector<std::string>& args) override {
        runs.push_back({logical, sender, flag, senderArg, args});
        // Several objects can share one order log, which then shows how their calls interleave.
        if (order) order->push_back(name_ + ":" + logical);
        // Runs after the record is stored, so a hook can read runs.size() to learn which call it
        // is in.
        if (onRun) onRun();
    }
    // IEventSender
    std::vector<EventSender>& sender() override { return senders; }
    bool TryPredicate(const std::string& predicate, const std::vector<std::string>& sendArg,
                      const std::vector<std::string>& predicateArgs) override {
        predicates.push_back(predicate);
        // "None" holds for any arguments, "Match" only when both lists are equal, and any other
        // name is refused.
        return predicate == "None" || (predicate == "Match" && sendArg == predicateArgs);
    }

    // Adds a subscribed receiver of number key with the named logic entries.
    EventReceiver& Listen(int32_t number, int32_t receiveCount, std::vector<std::string> logicNames) {
        // The list shares ownership of the receiver, so the returned reference is valid only while
        // receivers still holds it.
        auto r = std::make_shared<EventReceiver>();
        r->eventKey = number;
        r->receiveCount = receiveCount;
        for (auto& n : logicNames) r->logical.push_back({false, n, {"arg-" + n}});
        r->InitReceiver(this);
        receivers.push_back(r);
        return *r;
    }

    std::vector<Run> runs;
    std::vector<std::pair<int32_t, IEventCallback*>> callbacks;
    std::vector<std::string> predicates;
    std::vector<std::string>* order = nullptr;
    std::function<void()> onRun;
    EventReceiverList receivers;
    std::vector<EventSender> senders;

private:
    std::string name_;
};

size_t ListenersOf(int32_t number) {
    // The argument list must be the one used by numbered events, otherwise the lookup throws. An
    // unknown number gets an empty event and reports 0.
    return EventCenter::AddDispatcher<std::string, IEventCallback*>(EventTools::GetKey(number)).ListenerCount();
}

class NumberedEventTest : public ::testing::Test {
protected:
    void TearDown() override { EventCenter::Reset(); }

    // The sender keeps a pointer to the owner, which must outlive it.
    EventSender MakeSender(FakeLevelObject& owner, std::string predicate, std::vector<EventID> events,
                           std::vector<std::string> predicateArgs = {}) {
        EventSender s;
        s.InitSender(&owner);
        s.predicate = std::move(predicate);
        s.predicateArgs = std::move(predicateArgs);
        s.eventKey = std::move(events);
        return s;
    }
};

TEST_F(NumberedEventTest, TheNumberTravelsInTheIdWithItsSign) {
    EXPECT_EQ(EventTools::GetKey(12), "EventKey_12");
    EXPECT_EQ(EventTools::GetKey(-7), "EventKey_-7");
    EXPECT_EQ(EventTools::GetKey(0), "EventKey_0");
    // The lowest int32_t is written as a subtraction because the literal 2147483648 does not fit
    // an int.
    EXPECT_EQ(EventTools::GetKey(-2147483647 - 1), "EventKey_-2147483648");
    EXPECT_EQ((EventID{12, "x"}).ToString(), "12");
}

TEST_F(NumberedEventTest, ASendReachesTheBusWithTheTextAndTheSender) {
    FakeLevelObject owner;
    std::string seenArg;
    IEventCallback* seenSender = nullptr;
    EventCenter::Register<std::string, IEventCallback*>("EventKey_12", [&](const std::string& a, IEventCallback* s) {
        seenArg = a;
        seenSender = s;
    });
    EventTools::SendEvent(12, "open", &owner);
    EXPECT_EQ(seenArg, "open");
    EXPECT_EQ(seenSender, &owner);
    // A numbered event is an ordinary bus event with a fixed kind, so the usual check applies to
    // its id.
    EXPECT_THROW(EventCenter::Dispatch<int>("EventKey_12", 1), EventTypeMismatch);
}

TEST_F(NumberedEventTest, AReceiverRunsItsLogicWithTheFlagsAndTellsTheSender) {
    FakeLevelObject sender, target;
    auto& r = target.Listen(5, -1, {"Open", "Light"});
    // Changed after the receiver has subscribed and still effective, because the entries are read
    // when an event arrives.
    r.logical[1].save = true;
    EventTools::SendEvent(5, "hello", &sender);
    ASSERT_EQ(target.runs.size(), 2u);
    EXPECT_EQ(target.runs[0].logical, "Open");
    EXPECT_EQ(target.runs[0].flag, RunLogicalFlag::WithPerformance);
    // The entry marked save runs with flag value 3; the unmarked one gets plain WithPerformance.
    EXPECT_EQ(static_cast<int32_t>(target.runs[1].flag), 3);
    EXPECT_EQ(target.runs[1].senderArg, "hello");
    EXPECT_EQ(target.runs[1].args, std::vector<std::string>{"arg-Light"});
    EXPECT_EQ(target.runs[1].sender, &sender);
    ASSERT_EQ(sender.callbacks.size(), 2u);
    // The sender is given the number and the object that owns the receiver, not the receiver
    // record itself.
    EXPECT_EQ(sender.callbacks[0], (std::pair<int32_t, IEventCallback*>{5, static_cast<IEventReceiver*>(&target)}));
}

TEST_F(NumberedEventTest, ThreeLogicEntriesTellTheSenderThreeTimesPerReceipt) {
    FakeLevelObject sender, target;
    target.Listen(5, -1, {"a", "b", "c"});
    EventTools::SendEvent(5, "", &sender);
    EventTools::SendEvent(5, "", &sender);
    // Two receipts with three entries each make 6 reports. The third send has no sender to tell,
    // yet its logic still runs, which brings the runs to 9.
    EXPECT_EQ(sender.callbacks.size(), 6u);
    EventTools::SendEvent(5, "", nullptr);  // no sender: nobody is told
    EXPECT_EQ(sender.callbacks.size(), 6u);
    EXPECT_EQ(target.runs.size(), 9u);
}

// receiveCount -> the number of receipts that run the logic out of five sends
struct CountCase {
    int32_t receiveCount;
    size_t runs;
};
class ReceiveCount : public NumberedEventTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ReceiveCount, EndsTheSubscriptionAfterTheCount) {
    FakeLevelObject target;
    auto& r = target.Listen(3, GetParam().receiveCount, {"Run"});
    // Five sends are more than any limited case allows, so a subscription that did not end would
    // show as extra runs.
    for (int i = 0; i < 5; ++i) EventTools::SendEvent(3, "", nullptr);
    EXPECT_EQ(target.runs.size(), GetParam().runs);
    if (GetParam().receiveCount == -1) {
        EXPECT_EQ(r.currReceiveCount, 0);  // unlimited: never counted
        EXPECT_EQ(ListenersOf(3), 1u);
    } else {
        EXPECT_EQ(ListenersOf(3), 0u);
    }
}

// Only -1 means unlimited. 0 and -5 still run once, because the limit is applied at a receipt and
// not before it, so they behave like 1.
INSTANTIATE_TEST_SUITE_P(Counts, ReceiveCount,
                         ::testing::Values(CountCase{-1, 5}, CountCase{0, 1}, CountCase{-5, 1}, CountCase{1, 1},
                                           CountCase{2, 2}));

TEST_F(NumberedEventTest, ResetValueRestartsTheCountAndMovesTheReceiverBehindTheOthers) {
    std::vector<std::string> order;
    FakeLevelObject first("first"), second("second");
    first.order = &order;
    second.order = &order;
    auto& r = first.Listen(8, 2, {"go"});
    second.Listen(8, -1, {"go"});
    EventTools::SendEvent(8, "", nullptr);
    EventTools::SendEvent(8, "", nullptr);
    EventTools::SendEvent(8, "", nullptr);  // the first has used its count
    // The limit of 2 lets the first object answer two sends; the third reaches only the second
    // object.
    EXPECT_EQ(order, (std::vector<std::string>{"first:go", "second:go", "first:go", "second:go", "second:go"}));
    order.clear();
    // Sets the count back to 0 and subscribes again. The new subscription goes to the end of the
    // list, so second now runs before first.
    r.ResetValue();
    EXPECT_EQ(r.currReceiveCount, 0);
    EventTools::SendEvent(8, "", nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"second:go", "first:go"}));
    order.clear();
    r.ResetValue();  // already subscribed: moves behind, not twice
    // Both receivers are moved to the end in turn, first and then second, which restores the
    // original order with one call each.
    second.receivers[0]->ResetValue();
    EventTools::SendEvent(8, "", nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"first:go", "second:go"}));
}

TEST_F(NumberedEventTest, AReceiverWithoutLogicStillCountsAndEnds) {
    FakeLevelObject target;
    auto& r = target.Listen(4, 2, {});
    EventTools::SendEvent(4, "", nullptr);
    EXPECT_EQ(r.currReceiveCount, 1);
    EventTools::SendEvent(4, "", nullptr);
    // The subscription ended with the second receipt, so this send leaves the count at 2.
    EventTools::SendEvent(4, "", nullptr);
    EXPECT_EQ(r.currReceiveCount, 2);
}

TEST_F(NumberedEventTest, DisposeUnsubscribesAndDestructionDoesToo) {
    FakeLevelObject target;
    auto& r = target.Listen(4, -1, {"a"});
    r.Dispose();
    EventTools::SendEvent(4, "", nullptr);
    EXPECT_TRUE(target.runs.empty());
    // Subscribes again after Dispose(), so that the next step tests the end of a live
    // subscription.
    r.ResetValue();
    // Drops the last owner of the receiver; r must not be used from here on.
    target.receivers.clear();  // the record ends: the bus holds nothing of it
    EventTools::SendEvent(4, "", nullptr);
    EXPECT_TRUE(target.runs.empty());
    EXPECT_EQ(ListenersOf(4), 0u);
}

TEST_F(NumberedEventTest, AReceiverWhoseOwnerDropsItDuringItsLogicFinishesSafely) {
    FakeLevelObject target;
    auto& r = target.Listen(6, 1, {"a", "b"});
    (void)r;
    // The first entry's logic removes the receiver that is still running. Entry "b" must run all
    // the same, which makes 2 runs, and the limit of 1 must still end the subscription.
    target.onRun = [&] { target.receivers.clear(); };
    EventTools::SendEvent(6, "", nullptr);
    EXPECT_EQ(target.runs.size(), 2u);
    EventTools::SendEvent(6, "", nullptr);
    EXPECT_EQ(target.runs.size(), 2u);
}

TEST_F(NumberedEventTest, TrySendEventSendsOnlyWhenTheOwnersConditionHolds) {
    FakeLevelObject owner, target;
    target.Listen(1, -1, {"hit"});
    auto s = MakeSender(owner, "Match", {{1, "x"}}, {"on"});
    s.TrySendEvent({"off"});
    EXPECT_TRUE(target.runs.empty());
    s.TrySendEvent({"on"});
    EXPECT_EQ(target.runs.size(), 1u);
    // The text sent is the one stored with the event, not the argument of TrySendEvent(), which
    // serves only the condition.
    EXPECT_EQ(target.runs[0].senderArg, "x");
    EXPECT_EQ(owner.predicates, (std::vector<std::string>{"Match", "Match"}));
}

TEST_F(NumberedEventTest, ASenderWithoutEventsOrOwnerSendsNothing) {
    FakeLevelObject owner, target;
    target.Listen(1, -1, {"hit"});
    auto empty = MakeSender(owner, "None", {});
    empty.TrySendEvent({});
    // An empty event list ends the attempt before the owner's condition is evaluated.
    EXPECT_TRUE(owner.predicates.empty());  // stops before asking
    auto orphan = MakeSender(owner, "None", {{1, ""}});
    orphan.sender = nullptr;
    orphan.TrySendEvent({});
    EXPECT_TRUE(target.runs.empty());
}

TEST_F(NumberedEventTest, SendFiresEachEventCompletelyInOrderAlsoTheSameNumberTwice) {
    std::vector<std::string> order;
    FakeLevelObject owner, a("a"), b("b");
    a.order = &order;
    b.order = &order;
    a.Listen(1, -1, {"one"});
    b.Listen(2, -1, {"two"});
    // Number 1 is listed twice and fires twice; repeated entries are not merged.
    auto s = MakeSender(owner, "None", {{1, ""}, {2, ""}, {1, ""}});
    s.Send();
    EXPECT_EQ(order, (std::vector<std::string>{"a:one", "b:two", "a:one"}));
}

TEST_F(NumberedEventTest, LogicThatSendsFurtherEventsNestsInsideTheDispatch) {
    std::vector<std::string> order;
    FakeLevelObject a("a"), b("b");
    a.order = &order;
    b.order = &order;
    a.Listen(1, -1, {"first", "last"});
    b.Listen(2, -1, {"nested"});
    a.onRun = [&] {
        // Limits the nested send to the first entry. By the time "last" runs, runs.size() is 2.
        if (a.runs.size() == 1) EventTools::SendEvent(2, "", &a);
    };
    EventTools::SendEvent(1, "", nullptr);
    // "b:nested" stands between a's two entries: the inner send finishes before the outer receiver
    // goes on to its next entry.
    EXPECT_EQ(order, (std::vector<std::string>{"a:first", "b:nested", "a:last"}));
}

}  // namespace
}  // namespace Module
