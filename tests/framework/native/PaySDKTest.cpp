/*
 * Drives the payment bridge from both ends. A test registers callbacks through calls such as Buy,
 * then posts a native text and steps one frame, in which the message pump hands the text to the
 * bridge. The callbacks append "kind:text" to one shared list, so the assertions show which
 * callback ran, in what order and with what text.
 */
#include "framework/native/PaySDKBase.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "NativeFixture.h"
#include "engine/core/Log.h"

namespace Module::SDK {
namespace {

class PaySDKTest : public Testing::NativeFixture {
protected:
    void SetUp() override {
        NativeFixture::SetUp();
        InitSdk();
        // InitSdk has to come first, because the hub holds no payment bridge before InitALLSDK.
        pay = SDKMgr::GetInstance().MyPaySDK();
    }
    PayCallBack Record(const char* kind) {
        return [this, kind](const std::string& text) { got.push_back(std::string(kind) + ":" + text); };
    }
    void Reply(const char* method, const std::string& text) {
        engine::NativeSide::Post(method, text);
        Frame();
    }
    std::shared_ptr<PaySDKBase> pay;
    std::vector<std::string> got;
};

TEST_F(PaySDKTest, ASuccessCallsTheKeysSuccessCallbackOnceAndDropsBothEntries) {
    pay->Buy("sku.gems", "k1", "inApp", Record("ok"), Record("fail"));
    EXPECT_TRUE(engine::NativeSide::Calls().empty());  // the payment side is told nothing
    // The reply is split at '|': field 0 is the result word and field 6 the key given to Buy.
    const std::string reply = "true|a|b|c|d|GPA.1|k1";
    Reply("PayCallBack", reply);
    Reply("PayCallBack", reply);                    // the key is answered
    Reply("PayCallBack", "False|a|b|c|d|GPA.1|k1");  // nor does the opposite reply reach anyone
    EXPECT_EQ(got, (std::vector<std::string>{"ok:" + reply}));
    EXPECT_FALSE(pay->PaySucceedCallBack.contains("k1"));
    EXPECT_FALSE(pay->PayFailedCallBack.contains("k1"));
}

TEST_F(PaySDKTest, AFailureCallsTheKeysFailureCallback) {
    pay->Buy("sku.gems", "k2", "inApp", Record("ok"), Record("fail"));
    // The result word is matched without regard to case. Empty fields still count towards the
    // position of the key, and an eighth field is tolerated but still passed on in the text.
    Reply("PayCallBack", "FALSE|||||GPA.2|k2|extra");
    EXPECT_EQ(got, (std::vector<std::string>{"fail:FALSE|||||GPA.2|k2|extra"}));
    EXPECT_FALSE(pay->PaySucceedCallBack.contains("k2"));
}

TEST_F(PaySDKTest, MalformedRepliesAndUnknownKeysCallNothing) {
    pay->Buy("sku.gems", "k3", "inApp", Record("ok"), Record("fail"));
    engine::LogCapture log;
    // One reply has only six fields, one an unknown result word, one a key nobody bought with, and
    // one is empty. Each logs an error and leaves the entries of k3 waiting.
    for (const char* reply : {"True|a|b|c|d|k3", "Yes|a|b|c|d|e|k3", "True|a|b|c|d|e|other", ""}) Reply("PayCallBack", reply);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(log.Errors().size(), 4u);
    EXPECT_TRUE(pay->PaySucceedCallBack.contains("k3"));
}

TEST_F(PaySDKTest, BuyWithoutBothCallbacksStoresNothingAndAReusedKeyIsRefused) {
    pay->Buy("sku.gems", "k4", "inApp", Record("ok"), nullptr);
    EXPECT_TRUE(pay->PaySucceedCallBack.empty());
    Reply("PayCallBack", "True|a|b|c|d|e|k4");
    EXPECT_TRUE(got.empty());
    pay->Buy("sku.gems", "k5", "inApp", Record("ok"), Record("fail"));
    // The entries of k5 are still waiting for a reply, and a second Buy would otherwise take over
    // the first buyer's callbacks.
    EXPECT_THROW(pay->Buy("sku.gems", "k5", "inApp", Record("ok"), Record("fail")), std::invalid_argument);
}

TEST_F(PaySDKTest, ASuccessCallbackMayStartTheNextPurchaseWithTheSameKey) {
    pay->Buy("sku.gems", "k6", "inApp",
             [this](const std::string&) {
                 got.push_back("first");
                 // The success entry is already gone when the callback runs, so clearing the
                 // failure entry frees k6 for the nested Buy. The bridge must not erase the
                 // success entry by key after the callback, or the new purchase would be lost.
                 pay->PayFailedCallBack.erase("k6");
                 pay->Buy("sku.gems", "k6", "inApp", Record("second ok"), Record("second fail"));
             },
             Record("fail"));
    Reply("PayCallBack", "True|a|b|c|d|e|k6");
    EXPECT_EQ(got, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(pay->PaySucceedCallBack.contains("k6"));
}

TEST_F(PaySDKTest, PriceCallbacksAccumulateAndRecoveryAndConsumptionAreReplaced) {
    pay->QuerySkuDetails("inApp", Record("price1"));
    pay->QuerySkuDetails("subs", Record("price2"));
    pay->QuerySkuDetails("subs", nullptr);
    pay->QueryPurchases("inApp", Record("recovery1"));
    pay->QueryPurchases("inApp", Record("recovery2"));
    // A null callback does not clear the earlier one, so recovery2 still gets the reply.
    pay->QueryPurchases("inApp", nullptr);
    pay->ConsumeOrder("sku", Record("consume1"));
    pay->ConsumeOrder("sku", Record("consume2"));
    Reply("QuerySkuDetails", "$1|sku");
    Reply("RecoveryOrder", "GPA.3|sku");
    Reply("ConsumeOrder", "done");
    // Price callbacks stay registered after an answer, so the second price reaches both of them
    // again.
    Reply("QuerySkuDetails", "$2|sku");
    EXPECT_EQ(got, (std::vector<std::string>{"price1:$1|sku", "price2:$1|sku", "recovery2:GPA.3|sku", "consume2:done",
                                             "price1:$2|sku", "price2:$2|sku"}));
}

TEST(PaySDKBaseTest, TheBaseIsNotSubscribedAndRepliesWithoutCallbacksAreIgnored) {
    PaySDKBase base;
    EXPECT_FALSE(base.IsSubscribe());
    base.OnRecoveryOrder("x");
    base.OnConsumeOrder("x");
    base.QueryGoodsDetails("x");
    // This test runs without the fixture and its TearDown, so it resets the hub itself.
    SDKMgr::Reset();
}

}  // namespace
}  // namespace Module::SDK
