/*
 * Checks the queue that carries native messages to scene objects. Send and SendAt only store a
 * message; a NativeMessagePump in the world hands the due ones over during a frame, to the named
 * active object. Its receivers are asked in turn until one returns true, and a failure is logged
 * without stopping the rest. The queue and the list of received texts are static, so TearDown
 * clears both.
 */
#include "engine/native/NativeMessages.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

std::vector<std::string>& Received() {
    static std::vector<std::string> received;
    return received;
}

// Takes "Hello" and "Fail"; "Fail" throws. "Again" queues another message while delivered.
class Greeter : public Component, public INativeMessageReceiver {
public:
    // Returning false passes the message on to the object's next receiver; returning true ends the
    // search.
    bool OnNativeMessage(std::string_view method, const std::string& text) override {
        if (method == "Fail") throw std::runtime_error("receiver failed");
        if (method == "Again") {
            Received().push_back("Again:" + text);
            // Sent from inside a delivery, so the queue grows while it is being worked through.
            NativeMessages::Send("Target", "Hello", "queued during delivery");
            return true;
        }
        if (method != "Hello") return false;
        Received().push_back(name() + ":" + text);
        return true;
    }
};

// Takes only "Other".
class Other : public Component, public INativeMessageReceiver {
public:
    bool OnNativeMessage(std::string_view method, const std::string& text) override {
        if (method != "Other") return false;
        Received().push_back("Other:" + text);
        return true;
    }
};

class NativeMessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject* pumpObject = world.CreateObject("Pump");
        pumpObject->AddComponent<NativeMessagePump>();
        target = world.CreateObject("Target");
        // Other comes before Greeter, so "Hello" reaches Greeter only after Other has declined it.
        target->AddComponent<Other>();
        target->AddComponent<Greeter>();
        world.Step(0.1f);  // the pump starts
    }
    void TearDown() override {
        NativeMessages::Reset();
        Received().clear();
    }
    World world;
    SceneObject* target = nullptr;
};

TEST_F(NativeMessagesTest, MessagesReachTheFirstReceiverThatTakesTheirMethodAtTheNextFrame) {
    NativeMessages::Send("Target", "Hello", "one");
    NativeMessages::Send("Target", "Other", "two");
    // Send itself delivers nothing, even to an object that is ready.
    EXPECT_TRUE(Received().empty());
    world.Step(0.1f);
    EXPECT_EQ(Received(), (std::vector<std::string>{"Target:one", "Other:two"}));
    EXPECT_EQ(NativeMessages::PendingCount(), 0u);
}

TEST_F(NativeMessagesTest, AMessageSentDuringTheDeliveryWaitsForTheNextFrame) {
    NativeMessages::Send("Target", "Again", "x");
    world.Step(0.1f);
    EXPECT_EQ(Received(), (std::vector<std::string>{"Again:x"}));
    // The step has already delivered in this frame, so a direct call must not hand over the
    // message queued meanwhile.
    NativeMessages::Deliver();  // the same frame: nothing more
    EXPECT_EQ(Received().size(), 1u);
    world.Step(0.1f);
    EXPECT_EQ(Received(), (std::vector<std::string>{"Again:x", "Target:queued during delivery"}));
}

TEST_F(NativeMessagesTest, MissingObjectsAndReceiversAndFailuresAreLoggedAndTheRestDelivered) {
    LogCapture log;
    NativeMessages::Send("Nobody", "Hello", "a");
    NativeMessages::Send("Target", "Unknown", "b");
    NativeMessages::Send("Target", "Fail", "c");
    // Sent last on purpose: it arrives only if the three failures before it do not end the
    // delivery.
    NativeMessages::Send("Target", "Hello", "d");
    world.Step(0.1f);
    EXPECT_EQ(Received(), (std::vector<std::string>{"Target:d"}));
    EXPECT_TRUE(log.HasError("no active object 'Nobody'"));
    EXPECT_TRUE(log.HasError("has no receiver for it"));
    EXPECT_TRUE(log.HasError("receiver failed"));
}

TEST_F(NativeMessagesTest, AnInactiveObjectReceivesNothing) {
    LogCapture log;
    // The object still exists, but for messages an inactive object counts as missing and gives the
    // same error.
    target->SetActive(false);
    NativeMessages::Send("Target", "Hello", "a");
    world.Step(0.1f);
    EXPECT_TRUE(Received().empty());
    EXPECT_TRUE(log.HasError("no active object"));
}

TEST_F(NativeMessagesTest, TimedMessagesWaitForTheirTimeInOrder) {
    // Sent first but due last, so the order of arrival must come from the due time. The two
    // messages for 0.25 share a time and keep the order in which they were sent.
    NativeMessages::SendAt(0.45, "Target", "Hello", "late");
    NativeMessages::SendAt(0.25, "Target", "Hello", "early");
    NativeMessages::SendAt(0.25, "Target", "Hello", "early too");
    // SetUp has already stepped to 0.1 s. The due times lie between frame times, so rounding in
    // the summed steps cannot change which frame delivers them.
    world.Step(0.1f);  // 0.2 s
    EXPECT_TRUE(Received().empty());
    world.Step(0.1f);  // 0.3 s
    EXPECT_EQ(Received(), (std::vector<std::string>{"Target:early", "Target:early too"}));
    world.Step(0.1f);
    world.Step(0.1f);  // 0.5 s
    EXPECT_EQ(Received().back(), "Target:late");
    EXPECT_EQ(NativeMessages::PendingCount(), 0u);
}

}  // namespace
}  // namespace engine
