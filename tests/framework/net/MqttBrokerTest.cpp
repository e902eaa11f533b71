// The client against a real mosquitto broker started by the test.
#include <MQTTAsync.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "MosquittoBroker.h"
#include "MqttFixture.h"

namespace Module::Testing {
namespace {

// A second broker client that subscribes at QoS 2 and records what it receives.
class Observer {
public:
    struct Message {
        std::string topic;
        std::string payload;
        int qos;
        int retained;
    };

    // Connects and then subscribes, waiting up to 10 s for each step. The library reports on a
    // thread of its own, hence the atomic flags and the mutex. A failed step just leaves its flag
    // unset, so callers must check ready().
    Observer(uint16_t port, const std::string& topicFilter) {
        const std::string uri = "tcp://127.0.0.1:" + std::to_string(port);
        MQTTAsync_create(&handle_, uri.c_str(), "observer", MQTTCLIENT_PERSISTENCE_NONE, nullptr);
        // The callbacks have to be set before connecting, and the one for arriving messages is the
        // one the library insists on.
        MQTTAsync_setCallbacks(handle_, this, nullptr, &Observer::Arrived, nullptr);
        MQTTAsync_connectOptions options = MQTTAsync_connectOptions_initializer;
        options.username = MqttFixture::kUser;
        options.password = MqttFixture::kPassword;
        // The library takes a plain function pointer, so the lambda captures nothing and gets the
        // observer through context.
        options.onSuccess = [](void* self, MQTTAsync_successData*) { static_cast<Observer*>(self)->connected_ = true; };
        options.context = this;
        MQTTAsync_connect(handle_, &options);
        if (!WaitFor([this] { return connected_.load(); })) return;
        MQTTAsync_responseOptions response = MQTTAsync_responseOptions_initializer;
        response.onSuccess = [](void* self, MQTTAsync_successData*) { static_cast<Observer*>(self)->subscribed_ = true; };
        response.context = this;
        // A broker delivers at the lower of the published and the subscribed QoS; subscribing at 2
        // therefore shows the publisher's own level.
        MQTTAsync_subscribe(handle_, topicFilter.c_str(), 2, &response);
        WaitFor([this] { return subscribed_.load(); });
    }
    ~Observer() { MQTTAsync_destroy(&handle_); }

    bool ready() const { return subscribed_; }
    // Returns a copy made under the lock, so a test can read it while further messages arrive.
    std::vector<Message> Messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }

private:
    template <class F>
    static bool WaitFor(F done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Asks once more, since the condition may have come true during the last sleep.
        return done();
    }
    static int Arrived(void* context, char* topic, int topicLen, MQTTAsync_message* m) {
        auto* self = static_cast<Observer*>(context);
        {
            std::lock_guard lock(self->mutex_);
            // A topicLen of 0 means the topic ends at its zero byte; otherwise the length counts,
            // as the topic may contain zero bytes. The payload has no terminator and needs its
            // length.
            self->messages_.push_back({topicLen > 0 ? std::string(topic, topicLen) : std::string(topic),
                                       std::string(static_cast<const char*>(m->payload), m->payloadlen), m->qos, m->retained});
        }
        MQTTAsync_freeMessage(&m);
        MQTTAsync_free(topic);
        // Returning 1 tells the library that the message was taken, which makes freeing the
        // message and the topic this function's duty; 0 would have it delivered again.
        return 1;
    }

    MQTTAsync handle_ = nullptr;
    std::atomic<bool> connected_{false};
    std::atomic<bool> subscribed_{false};
    mutable std::mutex mutex_;
    std::vector<Message> messages_;
};

struct MqttBrokerTest : MqttFixture {
    void SetUp() override {
        MqttFixture::SetUp();
        // Skipping, like a failed ASSERT here, leaves out the test body but not TearDown, which
        // then finds both pointers null.
        if (!MosquittoBroker::Program()) GTEST_SKIP() << "the mosquitto broker is not installed (scripts/deps installs it)";
        broker = std::make_unique<MosquittoBroker>(kUser, kPassword);
        ASSERT_TRUE(broker->Start()) << "mosquitto did not start; its log is in " << broker->folder();
        // MakeClient reads the settings when it creates the client, so they must name this
        // broker's port before a test begins.
        UseBroker(broker->port());
    }
    void TearDown() override {
        // The observer and the client go first, while the broker still runs; stopping it earlier
        // would look to them like a lost connection.
        observer.reset();
        MqttFixture::TearDown();
        broker.reset();
    }
    std::unique_ptr<MosquittoBroker> broker;
    std::unique_ptr<Observer> observer;
};

TEST_F(MqttBrokerTest, ConnectsAndPublishesAtQoS2WithoutRetain) {
    observer = std::make_unique<Observer>(broker->port(), "Svc/#");
    // The request is not retained, so an observer that subscribed after the publication would miss
    // it.
    ASSERT_TRUE(observer->ready());
    MqttServiceClient* client = MakeClient();
    int succeeded = 0;
    client->ConnectionSucceeded.Add([&] { ++succeeded; });
    int answered = 0;
    client->Public("Svc/HD_Check", R"({"k":"v"})", [&](const std::string&) { ++answered; }, 10, false);
    ASSERT_TRUE(Pump([&] { return !observer->Messages().empty(); }));
    const auto messages = observer->Messages();
    // The client appends its sequence number to the service topic; the first request gets 0.
    EXPECT_EQ(messages[0].topic, "Svc/HD_Check/0");
    EXPECT_EQ(messages[0].payload, R"({"k":"v"})");
    EXPECT_EQ(messages[0].qos, 2);
    EXPECT_EQ(messages[0].retained, 0);
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(client->IsConnected());
    // The observer records the request without replying, so the request's callback must stay
    // silent.
    EXPECT_EQ(answered, 0);
}

TEST_F(MqttBrokerTest, WrongPasswordIsRefused) {
    MqttServiceClient* client = MakeClient();
    // The first request opens the connection, so a password changed before it is the one sent.
    client->mqttPassword = "wrong";
    int failed = 0;
    client->ConnectionFailed.Add([&] { ++failed; });
    std::vector<std::string> answers;
    client->Public("Svc/HD_Check", "x", [&](const std::string& t) { answers.push_back(t); }, 10, false);
    ASSERT_TRUE(Pump([&] { return !answers.empty(); }));
    // The condition cannot come true, so this just runs frames for 0.2 s, in which a second answer
    // or failure would show up.
    Pump([] { return false; }, 0.2);
    EXPECT_EQ(answers, std::vector<std::string>{MqttServiceClient::kFailedRequestText});
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(client->HasClient());
    EXPECT_TRUE(log.HasError("Failed to connect to 127.0.0.1:"));
    EXPECT_TRUE(NeverLogged("wrong"));
}

// Killing the broker answers every pending request and push callback once with the error text;
// after a restart the next request connects again and is published.
TEST_F(MqttBrokerTest, KilledBrokerAnswersEverythingPendingOnceAndARestartServesAgain) {
    MqttServiceClient* client = MakeClient();
    std::vector<std::string> a, b, pushed;
    client->Public("Svc/HD_A", "1", [&](const std::string& t) { a.push_back(t); }, 10, false);
    client->Public("Svc/HD_B", "2", [&](const std::string& t) { b.push_back(t); }, 10, false);
    client->SubscribeTopics("Push/P", PushCallback([&](const std::string& t) {
                                pushed.push_back(t);
                                // Returning false keeps the callback registered, so it is still
                                // there when the broker dies.
                                return false;
                            }));
    // Waits until the second request has been sent too, so that the kill hits an established
    // connection and not an attempt to connect.
    ASSERT_TRUE(Pump([&] { return client->IsConnected() && client->PendingTopics().size() == 2 && client->PendingTopics()[1].IsSend; }));

    broker->Kill();
    ASSERT_TRUE(Pump([&] { return !a.empty() && !b.empty() && !pushed.empty(); }));
    // More frames after the first answers, so that a repeated one would be caught by the
    // comparisons below.
    Pump([] { return false; }, 0.3);
    EXPECT_EQ(a, std::vector<std::string>{MqttServiceClient::kErrorText});
    EXPECT_EQ(b, std::vector<std::string>{MqttServiceClient::kErrorText});
    EXPECT_EQ(pushed, std::vector<std::string>{MqttServiceClient::kErrorText});
    EXPECT_EQ(CountInfo("CONNECTION LOST!"), 1);

    // The restarted broker uses the same port and password file, so the client's settings still
    // fit.
    ASSERT_TRUE(broker->Start());
    observer = std::make_unique<Observer>(broker->port(), "Svc/#");
    ASSERT_TRUE(observer->ready());
    std::vector<std::string> c;
    client->Public("Svc/HD_C", "3", [&](const std::string& t) { c.push_back(t); }, 10, false);
    ASSERT_TRUE(Pump([&] { return !observer->Messages().empty(); }));
    // The sequence number is shared by the service topics and goes on after the reconnect: HD_A
    // took 0, HD_B took 1, HD_C gets 2. Being the first message seen, it also shows that the two
    // answered requests were not published again ahead of it.
    EXPECT_EQ(observer->Messages()[0].topic, "Svc/HD_C/2");
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(a.size() + b.size(), 2u);
}

}  // namespace
}  // namespace Module::Testing
