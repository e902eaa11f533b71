/*
 * Runs the config, recharge and redeem services against an MQTT server inside the test. A service
 * call publishes a JSON request, the handler installed in SetUp replies on the same topic with the
 * next scripted answer, and Pump runs until the service's callback has been reached. Answers are
 * queued before the request they belong to, because a request that finds none gets no reply. The
 * services are singletons, so state such as cached switches lives outside the test objects.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MqttFixture.h"
#include "MqttTestServer.h"
#include "framework/net/ConfigService.h"
#include "framework/net/RechargeService.h"
#include "framework/net/RedeemService.h"

namespace Module::Testing {
namespace {

// Only the version and the player ID are set here; the game 103 and channel 3 in the expected
// requests do not come from this function.
ServicePlatformInfo TestPlatform() {
    ServicePlatformInfo info;
    info.Version = "2.3.4";
    info.UserID = "0123456789abcdef0123456789abcdef";
    return info;
}

// The game server's part: each request topic (without its sequence number) has a list of
// answers, given in turn; the requests are recorded.
struct RemoteServicesTest : MqttFixture {
    void SetUp() override {
        MqttFixture::SetUp();
        UseBroker(server.port());
        ServicePlatform::SetProvider(&TestPlatform);
        server.SetHandler([this](MqttTestServer& s, const MqttTestServer::Publication& p) {
            // Cuts at the last slash because the handler name contains one itself:
            // "ActivityConfigMurvo2/HD_GetConfig/0" becomes "ActivityConfigMurvo2/HD_GetConfig",
            // the key used with Answer.
            const std::string handler = p.topic.substr(0, p.topic.rfind('/'));
            std::string answer;
            {
                // The lock covers only the lookup and is released before the reply is sent.
                std::lock_guard lock(mutex);
                auto& list = answers[handler];
                // An unknown topic gets an empty list from operator[] and ends here too: the
                // request is recorded but stays unanswered.
                if (list.empty()) return;
                answer = list.front();
                list.erase(list.begin());
            }
            s.Send(p.topic, answer);
        });
        // Comes last, so that the broker address, the platform provider and the handler are in
        // place before the client exists.
        MakeClient();
    }
    void Answer(const std::string& handler, std::string text) {
        std::lock_guard lock(mutex);
        answers[handler].push_back(std::move(text));
    }
    // Needs at least one recorded request, since back() on an empty list is undefined.
    ServiceJson LastRequest() const { return ServiceJson::parse(server.Received().back().payload); }

    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> answers;
    // Declared last and therefore destroyed first, while the mutex and the answers its handler
    // uses still exist.
    MqttTestServer server;
};

// The two forms treat a name that is already there differently: JSON overwrites the value and
// keeps its position ("game" goes from 0 to 103 in second place), while a map throws. A null JSON
// value becomes an object with just the four common parameters.
TEST_F(RemoteServicesTest, CommonParametersAreAddedToJsonAndMaps) {
    const ServiceJson json = ServiceBase::AddCommonParam(ServiceJson{{"a", 1}, {"game", 0}});
    EXPECT_EQ(json.dump(), R"({"a":1,"game":103,"channel":3,"version":"2.3.4","user_id":"0123456789abcdef0123456789abcdef"})");
    EXPECT_EQ(ServiceBase::AddCommonParam(ServiceJson()).size(), 4u);
    ServiceParamMap map;
    map.emplace("code", "ABC");
    const ServiceParamMap added = ServiceBase::AddCommonParam(map);
    EXPECT_EQ(ServiceJson(added).dump(), R"({"code":"ABC","game":103,"channel":3,"version":"2.3.4","user_id":"0123456789abcdef0123456789abcdef"})");
    // The call above returned a new map and left this one with "code" alone, so "user_id" is the
    // only clash.
    map.emplace("user_id", "someone");
    EXPECT_THROW(ServiceBase::AddCommonParam(map), std::invalid_argument);
    EXPECT_EQ(ConfigService::Instance().GetTopic("HD_GetConfig"), "ActivityConfigMurvo2/HD_GetConfig");
}

TEST_F(RemoteServicesTest, SwitchIsAskedOnceAndCached) {
    // "param" is JSON text inside a JSON string, so it is parsed a second time before the callback
    // sees it as an object.
    Answer("ActivityConfigMurvo2/HD_GetConfig", R"({"Error":"","Result":{"open":true,"param":"{\"max\":3}"}})");
    std::vector<std::pair<bool, ServiceJson>> got;
    auto cb = [&](bool open, const ServiceJson& param) { got.emplace_back(open, param); };
    ConfigService::Instance().GetConfig(E_ConfigType::RedeemEnable, cb, nullptr);
    ASSERT_TRUE(Pump([&] { return got.size() == 1; }));
    EXPECT_TRUE(got[0].first);
    EXPECT_EQ(got[0].second, ServiceJson({{"max", 3}}));
    EXPECT_EQ(LastRequest().dump(), R"({"activity":1,"game":103,"channel":3,"version":"2.3.4","user_id":"0123456789abcdef0123456789abcdef"})");
    EXPECT_EQ(server.Received().back().topic, "ActivityConfigMurvo2/HD_GetConfig/0");

    // No Pump follows: the cached switch is delivered inside the call itself, and the server's
    // request count stays at 1.
    ConfigService::Instance().GetConfig(E_ConfigType::RedeemEnable, cb, nullptr);
    ASSERT_EQ(got.size(), 2u);  // at once, without a request
    EXPECT_EQ(server.Received().size(), 1u);
}

// An error answer reaches the failure callback and is not cached, so the second call really asks
// again and gets the second answer. There "abc" is not JSON: the switch still counts as answered
// and is cached, with a null param.
TEST_F(RemoteServicesTest, SwitchWithBadParamOrErrorAnswers) {
    Answer("ActivityConfigMurvo2/HD_GetConfig", R"({"Error":"no such switch"})");
    Answer("ActivityConfigMurvo2/HD_GetConfig", R"({"Error":"","Result":{"open":false,"param":"abc"}})");
    int failed = 0;
    std::optional<std::pair<bool, ServiceJson>> got;
    ConfigService::Instance().GetConfig(E_ConfigType::RedeemEnable, nullptr, [&] { ++failed; });
    ASSERT_TRUE(Pump([&] { return failed == 1; }));
    EXPECT_TRUE(log.HasError("ConfigService GetConfig[RedeemEnable] Error:no such switch"));
    EXPECT_TRUE(ConfigService::Instance().mConfigs.empty());
    ConfigService::Instance().GetConfig(E_ConfigType::RedeemEnable, [&](bool o, const ServiceJson& p) { got.emplace(o, p); }, nullptr);
    ASSERT_TRUE(Pump([&] { return got.has_value(); }));
    EXPECT_FALSE(got->first);
    EXPECT_TRUE(got->second.is_null());
    EXPECT_TRUE(ConfigService::Instance().mConfigs.at(E_ConfigType::RedeemEnable).param.is_null());
}

// The callback gets two flags, verified and busy. Busy is set for the two overload texts only. Any
// other error text does not decide the outcome by itself: "1" comes without a result and gives
// false, while "refused" comes with a true result and counts as verified.
TEST_F(RemoteServicesTest, PurchaseCheckAnswers) {
    struct Case {
        const char* answer;
        bool verified;
        bool busy;
    };
    const Case cases[] = {
        {R"({"Error":"deadline exceeded"})", false, true},
        {R"({"Error":"the work queue is full!"})", false, true},
        {R"({"Error":"","Result":{"result":true}})", true, false},
        {R"({"Error":"","Result":{"result":false}})", false, false},
        {R"({"Error":"1"})", false, false},
        {R"({"Error":"","Result":null})", false, false},
        {R"({"Error":"refused","Result":{"result":true}})", true, false},  // other errors read the result
    };
    for (const Case& c : cases) Answer("RechargePellan2/HD_CheckPayPellan", c.answer);
    std::vector<std::pair<bool, bool>> got;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Token and signature carry the word SECRET so that the log can be searched for it at the
        // end.
        RechargeService::Instance().CheckPay(false, "order-" + std::to_string(i), "sku.gem", 600, "2024-01-02 03:04:05", "gp",
                                             "tok-SECRET", "sig-SECRET", "x", [&](bool v, bool b) { got.emplace_back(v, b); });
        // Each request is finished before the next starts, which keeps the answers, given in turn,
        // matched to their cases.
        ASSERT_TRUE(Pump([&] { return got.size() == i + 1; })) << cases[i].answer;
        EXPECT_EQ(got[i], std::make_pair(cases[i].verified, cases[i].busy)) << cases[i].answer;
    }
    const ServiceJson request = LastRequest();
    std::vector<std::string> keys;
    for (const auto& [key, value] : request.items()) keys.push_back(key);
    // The order of the keys is checked as well. "user_id" stays in front because the request
    // already has it when the common parameters are added; "game", "channel" and "version" are
    // appended at the end.
    EXPECT_EQ(keys, (std::vector<std::string>{"user_id", "model", "os_version", "manufacturer", "region", "platform", "isSub",
                                              "orderId", "sku", "amount", "payTime", "cart_type", "token", "extra",
                                              "signature", "game", "channel", "version"}));
    EXPECT_EQ(request["model"], "huawei p30");
    EXPECT_EQ(request["platform"], "android");
    EXPECT_EQ(request["amount"], 600);
    EXPECT_EQ(request["user_id"], "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(RechargeService::Instance().TopicRetryTime.at("RechargePellan2/HD_CheckPayPellan"), 120.0f);
    EXPECT_TRUE(NeverLogged("SECRET"));

    // Without a callback the call logs an error instead of failing on the null function.
    RechargeService::Instance().CheckPay(true, "o", "s", 1, "t", "c", "k", "g", "e", nullptr);
    EXPECT_TRUE(log.HasError("RechargeService CheckPay Error: NO CB"));
}

TEST_F(RemoteServicesTest, RedeemAnswers) {
    struct Case {
        const char* answer;
        const char* success;
        const char* failure;
    };
    // Result 0 means success and passes on the context; another number becomes the failure text,
    // so 3 gives "3". An error text is passed on as it is, and an answer of null gives the fixed
    // text, spelled as the service spells it.
    const Case cases[] = {
        {R"({"Error":"","Result":{"result":0,"context":"20013_50"}})", "20013_50", nullptr},
        {R"({"Error":"","Result":{"result":3,"context":""}})", nullptr, "3"},
        {R"({"Error":"code used"})", nullptr, "code used"},
        {"null", nullptr, "unknow error"},
    };
    for (const Case& c : cases) Answer("RedeemCodeMurvo2/HD_Redeem", c.answer);
    for (const Case& c : cases) {
        // Both start empty in every round, and both are compared below, so a case that reached the
        // wrong callback, or both of them, would fail.
        std::optional<std::string> ok, failed;
        ServiceParamMap param;
        param.emplace("code", "GIFT-SECRET");
        RedeemService::Instance().Redeem(param, [&](const std::string& t) { ok = t; }, [&](const std::string& t) { failed = t; });
        ASSERT_TRUE(Pump([&] { return ok || failed; })) << c.answer;
        EXPECT_EQ(ok, c.success ? std::optional<std::string>(c.success) : std::nullopt) << c.answer;
        EXPECT_EQ(failed, c.failure ? std::optional<std::string>(c.failure) : std::nullopt) << c.answer;
    }
    EXPECT_EQ(ServiceJson::parse(server.Received().front().payload)["code"], "GIFT-SECRET");
    EXPECT_TRUE(NeverLogged("GIFT-SECRET"));
}

TEST_F(RemoteServicesTest, NonJsonAnswerIsOnlyLogged) {
    Answer("ActivityConfigMurvo2/HD_Text", "not json at all");
    int called = 0;
    ConfigService::Instance().StartTopic("HD_Text", ServiceJson{{"q", 1}}, [&](const ServiceJson&) { ++called; });
    // The log names the topic and the length of the answer (15 bytes here), not its content.
    ASSERT_TRUE(Pump([&] { return log.HasError("Convert Server topic[ActivityConfigMurvo2/HD_Text] Return Data[15 bytes] Error"); }));
    // The condition is never true, so this simply keeps pumping for a while, giving a stray
    // callback time to show up.
    Pump([] { return false; }, 0.1);
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(NeverLogged("not json"));
    // An unreadable answer still completes the request; it does not stay pending.
    EXPECT_TRUE(MqttServiceClient::Instance()->PendingTopics().empty());
}

// The callback's return value controls the subscription: false keeps it, true ends it. Of the
// three pushes the unreadable one is logged and skipped without ending anything, so the callback
// runs twice and the topic is then gone.
TEST_F(RemoteServicesTest, ServicesPushTopicsParseJson) {
    std::vector<ServiceJson> pushed;
    RedeemService::Instance().SubTopic("Notice", [&](const ServiceJson& j) {
        pushed.push_back(j);
        return j.value("last", false);
    });
    // A null callback is refused with an error and does not disturb the subscription made above.
    RedeemService::Instance().SubTopic("Notice", nullptr);
    EXPECT_TRUE(log.HasError("Service SubTopic but no Cb"));
    // The server's pushes wait for the connection, since without one there is no client to receive
    // them.
    ASSERT_TRUE(Pump([&] { return MqttServiceClient::Instance()->IsConnected(); }));
    server.Send("RedeemCodeMurvo2/Notice", R"({"last":false})");
    server.Send("RedeemCodeMurvo2/Notice", "garbage");
    server.Send("RedeemCodeMurvo2/Notice", R"({"last":true})");
    ASSERT_TRUE(Pump([&] { return pushed.size() == 2 && MqttServiceClient::Instance()->SubTopics().empty(); }));
    EXPECT_TRUE(log.HasError("Convert Server topic[RedeemCodeMurvo2/Notice] Return Data[7 bytes] Error"));
}

// With the server unreachable every service reports its failure; the gift-code switch keeps
// its previous value.
TEST_F(RemoteServicesTest, UnreachableServerAnswersEveryServiceWithItsFailure) {
    // From here on no Pump is needed: each service reports its failure before its call returns.
    MqttServiceClient::SetReachabilityTest([] { return false; });
    int configFailed = 0;
    ConfigService::Instance().GetConfig(E_ConfigType::RedeemEnable, nullptr, [&] { ++configFailed; });
    EXPECT_EQ(configFailed, 1);
    std::optional<std::pair<bool, bool>> pay;
    RechargeService::Instance().CheckPay(false, "o", "s", 1, "t", "c", "k", "g", "e", [&](bool v, bool b) { pay.emplace(v, b); });
    // Unreachable counts as neither verified nor busy.
    EXPECT_EQ(pay, std::make_pair(false, false));
    std::optional<std::string> redeemFailed;
    RedeemService::Instance().Redeem({}, nullptr, [&](const std::string& t) { redeemFailed = t; });
    EXPECT_EQ(redeemFailed, "1");
    std::optional<bool> enabled;
    RedeemService::Instance().IsRedeemEnable([&](bool e) { enabled = e; });
    EXPECT_EQ(enabled, true);
    EXPECT_TRUE(RedeemService::Instance().CanShowCDK);
}

// The switch arrives through ConfigService's topic and is stored in CanShowCDK. This needs an
// empty switch cache at the start: a cached value would be delivered without asking the server.
TEST_F(RemoteServicesTest, GiftCodeSwitchFollowsTheServer) {
    Answer("ActivityConfigMurvo2/HD_GetConfig", R"({"Error":"","Result":{"open":false,"param":""}})");
    std::optional<bool> enabled;
    RedeemService::Instance().IsRedeemEnable([&](bool e) { enabled = e; });
    ASSERT_TRUE(Pump([&] { return enabled.has_value(); }));
    EXPECT_EQ(enabled, false);
    EXPECT_FALSE(RedeemService::Instance().CanShowCDK);
}

// Without any client a request is answered at once as unreachable.
TEST(RemoteServicesWithoutClient, RequestIsAnsweredAsUnreachable) {
    engine::LogCapture log;
    std::optional<std::string> failed;
    // The failure is the same "1" as for an unreachable server, so callers need no separate case
    // for a missing client.
    RedeemService::Instance().Redeem({}, nullptr, [&](const std::string& t) { failed = t; });
    EXPECT_EQ(failed, "1");
    EXPECT_TRUE(log.HasError("Start Topic RedeemCodeMurvo2/HD_Redeem: no MQTT service client"));
    // There is no fixture here to clean up, so the test disposes of the singleton itself.
    RedeemService::Instance().Dispose();
}

}  // namespace
}  // namespace Module::Testing
