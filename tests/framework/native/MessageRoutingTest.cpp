// The nine native messages, each from the native side through the receiver object to its bridge.
#include <gtest/gtest.h>

#include "NativeFixture.h"
#include "engine/core/Log.h"
#include "engine/native/NativeMessages.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/native/AdSDKBase.h"
#include "framework/native/AntiaddictionSDKBase.h"
#include "framework/native/CommonBase.h"
#include "framework/native/PaySDKBase.h"

namespace Module::SDK {
namespace {

// Leaves a callback waiting for each of the nine messages. All of them write to one list under
// their own prefix, so a message that reaches the wrong bridge shows up by name.
class MessageRoutingTest : public Testing::NativeFixture {
protected:
    void SetUp() override {
        NativeFixture::SetUp();
        // Without scripted ad states and a login state the native side does not answer these two
        // calls, so the test can send both messages itself.
        engine::NativeSide::Answers().adStates.clear();
        engine::NativeSide::Answers().loginState.reset();
        InitSdk();
        SDKMgr& hub = SDKMgr::GetInstance();
        hub.MyAdSDK()->PlayRewardedVideoAd([this](E_AdState s) { Got("ad:" + EnumToString(s)); });
        // Back has no callback on a bridge; it goes out as a framework event instead.
        back = EventCenter::Subscribe(FrameworkEventKey::Back, [this] { Got("back"); });
        auto pay = hub.MyPaySDK();
        pay->Buy("sku.gems", "key-1", "inApp", [this](const std::string& t) { Got("paid:" + t); },
                 [this](const std::string& t) { Got("pay failed:" + t); });
        pay->QueryPurchases("inApp", [this](const std::string& t) { Got("recovery:" + t); });
        pay->ConsumeOrder("sku.gems", [this](const std::string& t) { Got("consumed:" + t); });
        pay->QuerySkuDetails("inApp", [this](const std::string& t) { Got("price:" + t); });
        hub.MyCommon()->OpenInput("", [this](const std::string& t) { Got("typed:" + t); },
                                  [this](bool shown) { Got(std::string("keyboard:") + (shown ? "shown" : "hidden")); });
        hub.MyAntiaddictionSDKBase()->ShowRealNameDialog([this](const std::string& t) { Got("login:" + t); });
        // Lets replies to the calls above arrive, then throws them away so that they don't mix
        // with the first message of a test.
        Frame();
        got.clear();
    }
    void Got(std::string what) { got.push_back(std::move(what)); }

    std::vector<std::string> got;
    Subscription back;
};

TEST_F(MessageRoutingTest, EachMessageReachesItsBridge) {
    // An ad state arrives as a number and the keyboard flag as a word, so these two are converted
    // on the way: "6" becomes Rewarded and "True" becomes shown. The payment, order, price, typed
    // and login texts come through unchanged. Neither "6" nor "True" ends what it reports on.
    const struct {
        const char* method;
        const char* text;
        const char* expected;
    } cases[] = {
        {"OnAdStateChange", "6", "ad:Rewarded"},
        {"Back", "", "back"},
        {"PayCallBack", "True|1|2|3|4|GPA.77|key-1", "paid:True|1|2|3|4|GPA.77|key-1"},
        {"RecoveryOrder", "GPA.5|sku.gems", "recovery:GPA.5|sku.gems"},
        {"ConsumeOrder", "ok", "consumed:ok"},
        {"QuerySkuDetails", "$0.99|sku.gems", "price:$0.99|sku.gems"},
        {"OnInputValueChange", "abc", "typed:abc"},
        {"OnInputShowChange", "True", "keyboard:shown"},
        {"AntiaddictionLoginState", "0", "login:0"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison also catches a message that reaches a second
        // receiver.
        got.clear();
        engine::NativeSide::Post(c.method, c.text);
        Frame();
        EXPECT_EQ(got, (std::vector<std::string>{c.expected})) << c.method;
    }
}

TEST_F(MessageRoutingTest, ReceiversLogTypedTextsAndPaymentRepliesOnlyBySize) {
    // The switch has to be on before InitSdk() runs again, or the new setup would not pick it up.
    engine::NativeSide::Answers().sdkLog = true;
    InitSdk();  // the log switch is on now
    SDKMgr::GetInstance().MyCommon()->OpenInput("", [](const std::string&) {}, [](bool) {});
    // Capturing starts after the setup, so only entries written for the four messages are
    // searched.
    engine::LogCapture log;
    engine::NativeSide::Post("OnInputValueChange", "my secret words");
    // Seven fields split by six bars, 45 bytes in all. The log may give these two numbers but none
    // of the content.
    const std::string reply = "True|token-abc|signature-xyz|3|4|GPA.77|key-9";
    engine::NativeSide::Post("PayCallBack", reply);
    engine::NativeSide::Post("RecoveryOrder", "GPA.5|sku.gems");
    engine::NativeSide::Post("ConsumeOrder", "GPA.5|token-abc");
    Frame();
    // Entries of all levels are searched, so an error or warning may not quote the texts either.
    for (const auto& e : log.Entries()) {
        EXPECT_EQ(e.text.find("secret"), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("token"), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("signature"), std::string::npos) << e.text;
        EXPECT_EQ(e.text.find("GPA"), std::string::npos) << e.text;
    }
    const auto infos = log.Infos();
    // The size stays in the log for tracing: "my secret words" is 15 bytes long.
    EXPECT_NE(std::find(infos.begin(), infos.end(), "UACommunication OnInputValueChange:[15 bytes]"), infos.end());
    EXPECT_NE(std::find(infos.begin(), infos.end(), "Orvane --- SDK --- : PayUACommunication  PayCallBack --- state = [7 fields, " +
                                                 std::to_string(reply.size()) + " bytes]"),
              infos.end());
}

TEST_F(MessageRoutingTest, AMessageBeforeTheBridgesExistIsLoggedAndDropped) {
    // The reset takes the bridges away while the receiver object still gets the message. It has to
    // notice that there is no bridge, log the message by name and go on.
    SDKMgr::Reset();
    engine::LogCapture log;
    engine::NativeSide::Post("AntiaddictionLoginState", "0");
    Frame();
    EXPECT_TRUE(log.HasError("AntiaddictionLoginState: the native bridges are not set up"));
    // The login callback set up by the fixture went with the old bridge and is not called.
    EXPECT_TRUE(got.empty());
}

}  // namespace
}  // namespace Module::SDK
