#include "framework/net/MqttServiceClient.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "MosquittoBroker.h"
#include "MqttFixture.h"
#include "MqttTestServer.h"

namespace Module::Testing {
namespace {

using Answers = std::vector<std::string>;

struct MqttServiceClientTest : MqttFixture {
    void SetUp() override {
        MqttFixture::SetUp();
        UseBroker(server.port());
    }
    MqttTestServer server;
};

// A request answered on its own topic; two requests on one service topic get consecutive
// sequence numbers and separate answers; idle, the client disconnects, and the next request
// connects again with a new client id.
TEST_F(MqttServiceClientTest, RequestsAreAnsweredOnTheirOwnTopicsThenTheIdleClientDisconnects) {
    server.SetHandler([](MqttTestServer& s, const MqttTestServer::Publication& p) { s.Send(p.topic, "answer to " + p.payload); });
    MqttServiceClient* client = MakeClient(500);
    Answers first, second;
    client->Public("Svc/HD_Do", "one", [&](const std::string& a) { first.push_back(a); }, 10, false);
    client->Public("Svc/HD_Do", "two", [&](const std::string& a) { second.push_back(a); }, 10, false);
    EXPECT_TRUE(client->isConnecting());
    ASSERT_EQ(client->PendingTopics().size(), 2u);
    EXPECT_EQ(client->PendingTopics()[0].TopicID, "Svc/HD_Do/0");
    EXPECT_EQ(client->PendingTopics()[1].TopicID, "Svc/HD_Do/1");

    ASSERT_TRUE(Pump([&] { return !first.empty() && !second.empty(); }));
    EXPECT_EQ(first, Answers{"answer to one"});
    EXPECT_EQ(second, Answers{"answer to two"});
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].topic, "Svc/HD_Do/0");
    EXPECT_EQ(received[0].qos, 2);
    EXPECT_FALSE(received[0].retain);
    const auto connects = server.Connects();
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_EQ(connects[0].protocol, "MQIsdp");
    EXPECT_EQ(connects[0].level, 3);
    EXPECT_EQ(connects[0].userName, kUser);
    EXPECT_EQ(connects[0].password, kPassword);
    EXPECT_TRUE(std::regex_match(connects[0].clientId, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));

    ASSERT_TRUE(Pump([&] { return server.Disconnects() == 1 && !client->HasClient(); }));
    EXPECT_TRUE(client->PendingTopics().empty());

    Answers third;
    client->Public("Svc/HD_Do", "three", [&](const std::string& a) { third.push_back(a); }, 10, false);
    EXPECT_EQ(client->PendingTopics()[0].TopicID, "Svc/HD_Do/2");
    ASSERT_TRUE(Pump([&] { return !third.empty(); }));
    EXPECT_EQ(third, Answers{"answer to three"});
    ASSERT_EQ(server.Connects().size(), 2u);
    EXPECT_NE(server.Connects()[1].clientId, connects[0].clientId);
    EXPECT_EQ(first.size() + second.size(), 2u);  // nobody answered twice
}

// The answer comes only after the resend; the late second answer finds nothing pending and is
// only logged.
TEST_F(MqttServiceClientTest, LateAnswerAfterResendIsGivenOnce) {
    server.SetHandler([](MqttTestServer& s, const MqttTestServer::Publication& p) {
        if (s.CountOn(p.topic) < 2) return;  // the first publication stays unanswered
        s.Send(p.topic, R"({"n":1})", 2);
        s.Send(p.topic, R"({"n":2})", 2);
    });
    MqttServiceClient* client = MakeClient();
    Answers answers;
    client->Public("Svc/HD_Late", "req", [&](const std::string& a) { answers.push_back(a); }, 10, false);
    ASSERT_TRUE(Pump([&] { return server.CountOn("Svc/HD_Late/0") == 1; }));
    Advance(10.5f);
    ASSERT_TRUE(Pump([&] { return !answers.empty(); }));
    ASSERT_TRUE(Pump([&] { return CountInfo("Message DecodeMessage on topic: Svc/HD_Late/0:7 bytes") == 2; }));
    EXPECT_EQ(answers, Answers{R"({"n":1})"});
    EXPECT_EQ(server.CountOn("Svc/HD_Late/0"), 2);
}

// Unanswered, a request with a 10 s interval is published at once and then every 10 s of real
// time; the frames' scaled time does not matter.
TEST_F(MqttServiceClientTest, UnansweredRequestIsPublishedEveryInterval) {
    MqttServiceClient* client = MakeClient();
    int answered = 0;
    client->Public("Svc/HD_None", "req", [&](const std::string&) { ++answered; }, 10, false);
    ASSERT_TRUE(Pump([&] { return server.CountOn("Svc/HD_None/0") == 1; }));
    engine::Time::SetTimeScale(0.0f);
    Advance(9.0f);
    Pump([] { return false; }, 0.3, 0.001f);
    EXPECT_EQ(server.CountOn("Svc/HD_None/0"), 1);
    Advance(1.5f);
    ASSERT_TRUE(Pump([&] { return server.CountOn("Svc/HD_None/0") == 2; }, 10, 0.001f));
    Advance(10.0f);
    ASSERT_TRUE(Pump([&] { return server.CountOn("Svc/HD_None/0") == 3; }, 10, 0.001f));
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(client->PendingTopics().size(), 1u);
    EXPECT_TRUE(client->IsConnected());
}

bool StayA(const std::string&) { return false; }

// Pushed messages reach every callback of their topic in order; one that answers true ends;
// the same callback twice is refused; a message nobody waits for is logged and dropped.
TEST_F(MqttServiceClientTest, PushMessagesReachTheirCallbacks) {
    MqttServiceClient* client = MakeClient();
    Answers order;
    client->SubscribeTopics("Push/Notice", PushCallback([&](const std::string& t) {
                                order.push_back("ends:" + t);
                                return true;
                            }));
    client->SubscribeTopics("Push/Notice", &StayA);
    client->SubscribeTopics("Push/Notice", &StayA);
    EXPECT_TRUE(log.HasError("Already Sub Topic[Push/Notice]["));
    ASSERT_EQ(client->SubTopics().size(), 1u);
    EXPECT_EQ(client->SubTopics()[0].second.size(), 2u);

    ASSERT_TRUE(Pump([&] { return client->IsConnected(); }));
    server.Send("Push/Other", "nobody");
    server.Send("Push/Notice", "first");
    ASSERT_TRUE(Pump([&] { return !order.empty(); }));
    EXPECT_EQ(order, Answers{"ends:first"});
    ASSERT_EQ(client->SubTopics().size(), 1u);
    ASSERT_EQ(client->SubTopics()[0].second.size(), 1u);
    EXPECT_EQ(client->SubTopics()[0].second[0].CB.Key(), CallbackKey(&StayA));
    server.Send("Push/Notice", "second");
    ASSERT_TRUE(Pump([&] { return CountInfo("Message DecodeMessage on topic: Push/Notice:6 bytes") == 1; }));
    EXPECT_EQ(order, Answers{"ends:first"});
    EXPECT_TRUE(client->IsConnected());  // the push registration keeps the connection
    EXPECT_EQ(CountInfo("OnMqttMessageReceived [topic:Push/Other]"), 1);
}

// A lost connection answers every pending request and push callback once and drops them.
TEST_F(MqttServiceClientTest, LostConnectionAnswersEverythingOnce) {
    MqttServiceClient* client = MakeClient();
    Answers a, b, pushed;
    client->Public("Svc/HD_X", "1", [&](const std::string& t) { a.push_back(t); }, 10, false);
    client->Public("Svc/HD_Y", "2", [&](const std::string& t) { b.push_back(t); }, 10, false);
    client->SubscribeTopics("Push/Z", PushCallback([&](const std::string& t) {
                                pushed.push_back(t);
                                return false;
                            }));
    ASSERT_TRUE(Pump([&] { return server.Received().size() == 2; }));
    server.DropConnections();
    ASSERT_TRUE(Pump([&] { return !a.empty() && !b.empty(); }));
    Pump([] { return false; }, 0.2);
    EXPECT_EQ(a, Answers{MqttServiceClient::kErrorText});
    EXPECT_EQ(b, Answers{MqttServiceClient::kErrorText});
    EXPECT_EQ(pushed, Answers{MqttServiceClient::kErrorText});
    EXPECT_TRUE(client->PendingTopics().empty());
    EXPECT_TRUE(client->SubTopics().empty());
    EXPECT_TRUE(log.HasError("OnMqttConnectionClosed:True=False"));
    EXPECT_TRUE(client->HasClient());  // the client object stays; the next request reconnects

    Answers again;
    server.SetHandler([](MqttTestServer& s, const MqttTestServer::Publication& p) { s.Send(p.topic, "ok"); });
    client->Public("Svc/HD_X", "3", [&](const std::string& t) { again.push_back(t); }, 10, false);
    ASSERT_TRUE(Pump([&] { return !again.empty(); }));
    EXPECT_EQ(again, Answers{"ok"});
}

// Without a network, and against a port nobody listens on, the connection fails and every
// pending request gets the failure text once.
TEST_F(MqttServiceClientTest, FailedConnectionsAnswerWithTheFailureText) {
    MqttServiceClient* client = MakeClient();
    int failed = 0;
    client->ConnectionFailed.Add([&] { ++failed; });

    MqttServiceClient::SetReachabilityTest([] { return false; });
    Answers offline;
    client->Public("Svc/HD_A", "x", [&](const std::string& t) { offline.push_back(t); }, 10, false);
    EXPECT_EQ(offline, Answers{MqttServiceClient::kFailedRequestText});
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(client->isConnecting());

    MqttServiceClient::SetReachabilityTest(nullptr);
    client->brokerPort = FreeLoopbackPort();
    Answers refused, pushed;
    client->Public("Svc/HD_A", "y", [&](const std::string& t) { refused.push_back(t); }, 10, false);
    client->SubscribeTopics("Push/A", PushCallback([&](const std::string& t) {
                                pushed.push_back(t);
                                return false;
                            }));
    ASSERT_TRUE(Pump([&] { return !refused.empty(); }));
    Pump([] { return false; }, 0.2);
    EXPECT_EQ(refused, Answers{MqttServiceClient::kFailedRequestText});
    EXPECT_EQ(pushed, Answers{MqttServiceClient::kErrorText});
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(client->HasClient());
    EXPECT_TRUE(log.HasError("Failed to connect to 127.0.0.1:"));
}

// Losing the network while an attempt is under way fails the requests waiting then, but the
// attempt goes on: a request after that joins it instead of starting a second one.
TEST_F(MqttServiceClientTest, ANoNetFailureDuringAnAttemptLeavesOneAttemptAtATime) {
    server.SetHandler([](MqttTestServer& s, const MqttTestServer::Publication& p) { s.Send(p.topic, "ok"); });
    MqttServiceClient* client = MakeClient(300);
    Answers first, offline, later;
    client->Public("Svc/HD_A", "1", [&](const std::string& t) { first.push_back(t); }, 10, false);
    ASSERT_TRUE(client->isConnecting());
    MqttServiceClient::SetReachabilityTest([] { return false; });
    client->Public("Svc/HD_A", "2", [&](const std::string& t) { offline.push_back(t); }, 10, false);
    EXPECT_EQ(first, Answers{MqttServiceClient::kFailedRequestText});
    EXPECT_EQ(offline, Answers{MqttServiceClient::kFailedRequestText});
    EXPECT_TRUE(client->isConnecting());
    MqttServiceClient::SetReachabilityTest(nullptr);
    client->Public("Svc/HD_A", "3", [&](const std::string& t) { later.push_back(t); }, 10, false);
    ASSERT_TRUE(Pump([&] { return !later.empty(); }));
    ASSERT_TRUE(Pump([&] { return !client->isConnecting(); }));
    EXPECT_EQ(later, Answers{"ok"});
    EXPECT_EQ(CountInfo("DoConnect"), 1);
    EXPECT_EQ(first.size(), 1u);
}

// A bad address fails at creation of the client.
TEST_F(MqttServiceClientTest, BadAddressFailsTheConnection) {
    MqttServiceClient* client = MakeClient();
    client->brokerPort = 70000;
    Answers answers;
    client->Public("Svc/HD_A", "x", [&](const std::string& t) { answers.push_back(t); }, 10, false);
    ASSERT_TRUE(Pump([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, Answers{MqttServiceClient::kFailedRequestText});
    EXPECT_TRUE(log.HasError("CONNECTION FAILED! broker port 70000 is out of range"));
}

// The empty address falls back to the platform's server address.
TEST_F(MqttServiceClientTest, EmptyAddressUsesThePlatformServer) {
    ServicePlatform::SetProvider([] {
        ServicePlatformInfo info;
        info.Server_Ip = "127.0.0.1";
        return info;
    });
    server.SetHandler([](MqttTestServer& s, const MqttTestServer::Publication& p) { s.Send(p.topic, "ok"); });
    MqttServiceClient* client = MakeClient();
    client->brokerAddress.clear();
    Answers answers;
    client->Public("Svc/HD_A", "x", [&](const std::string& t) { answers.push_back(t); }, 10, false);
    ASSERT_TRUE(Pump([&] { return !answers.empty(); }));
    EXPECT_EQ(client->brokerAddress, "127.0.0.1");
}

// The first client is the instance; a later one destroys its own object.
TEST_F(MqttServiceClientTest, SecondClientDestroysItself) {
    MqttServiceClient* first = MakeClient();
    engine::Ref<MqttServiceClient> second(MakeClient());
    world->Step(0.02f);
    EXPECT_EQ(MqttServiceClient::Instance(), first);
    EXPECT_FALSE(second);
}

// Destroying the client while it connects or is connected ends everything quietly.
TEST_F(MqttServiceClientTest, DestroyingTheClientMidwayCallsNothing) {
    for (int stage = 0; stage < 2; ++stage) {
        MqttServiceClient* client = MakeClient();
        int answered = 0;
        client->Public("Svc/HD_A", "x", [&](const std::string&) { ++answered; }, 10, false);
        if (stage == 1) {
            ASSERT_TRUE(Pump([&] { return server.CountOn("Svc/HD_A/0") >= 1; }));
        }
        server.Send("Svc/HD_A/0", "late");
        world->Destroy(client->gameObject());
        world->Step(0.02f);
        Pump([] { return false; }, 0.2);
        EXPECT_EQ(answered, 0) << "stage " << stage;
        EXPECT_EQ(MqttServiceClient::Instance(), nullptr);
    }
}

// Logs name topics and lengths, never payloads or the password.
TEST_F(MqttServiceClientTest, LogsCarryNoPayloadsAndNoPassword) {
    server.SetHandler([](MqttTestServer& s, const MqttTestServer::Publication& p) { s.Send(p.topic, "reply-SECRET"); });
    MqttServiceClient* client = MakeClient();
    Answers answers;
    client->Public("Svc/HD_Pay", "token-SECRET", [&](const std::string& t) { answers.push_back(t); }, 10, false);
    ASSERT_TRUE(Pump([&] { return !answers.empty(); }));
    EXPECT_TRUE(NeverLogged("SECRET"));
    EXPECT_TRUE(NeverLogged(kUser));
}

}  // namespace
}  // namespace Module::Testing
