// The headless payment side: each request answered from the script at the next frame (or not at
// all), told as one line; the script's payment and network lines.
#include "engine/native/NativeStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/native/NativeMessages.h"
#include "engine/native/NativeScript.h"
#include "engine/native/NativeSide.h"

namespace engine {
namespace {

std::vector<std::string>& Received() {
    static std::vector<std::string> received;
    return received;
}

class StoreReceiver : public Component, public INativeMessageReceiver {
public:
    bool OnNativeMessage(std::string_view method, const std::string& text) override {
        // Method and text are joined into one string, so a whole exchange can be compared as a
        // plain list.
        Received().push_back(std::string(method) + " " + text);
        return true;
    }
};

class NativeStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeSide::Install();
        SceneObject* receiver = world.CreateObject(std::string(NativeSide::ReceiverObject));
        receiver->AddComponent<StoreReceiver>();
        receiver->AddComponent<NativeMessagePump>();
        // The callback captures the fixture, so TearDown must remove it before the fixture is
        // destroyed; a later request would otherwise write into a dead vector.
        NativeStore::SetOnRequest([this](const std::string& line) { lines.push_back(line); });
        world.Step(0.1f);
    }
    void TearDown() override {
        NativeStore::SetOnRequest(nullptr);
        NativeSide::Reset();
        Received().clear();
    }
    void Script(const char* text) {
        std::string error;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(NativeScript::Apply(text, &error)) << error;
    }
    World world;
    std::vector<std::string> lines;
};

TEST_F(NativeStoreTest, APurchaseIsAnsweredAtTheNextFrameWithACountedOrder) {
    // The answer is read when Buy is called and holds until another pay line changes it, which is
    // why each purchase below is scripted first.
    Script("pay True");
    NativeStore::Buy("com.tomb.pack1", "k1", "inApp");
    EXPECT_TRUE(Received().empty());
    world.Step(0.1f);
    Script("pay False");
    NativeStore::Buy("com.tomb.pack2", "k2", "inApp");
    world.Step(0.1f);
    Script("pay none");
    NativeStore::Buy("com.tomb.pack3", "k3", "inApp");
    world.Step(0.1f);
    // Seven fields divided by bars: result, product, type, two empty ones, order and the caller's
    // key. A refused purchase still uses up an order number, so the second is ORD.2.
    EXPECT_EQ(Received(), (std::vector<std::string>{"PayCallBack True|com.tomb.pack1|inApp|||ORD.1|k1",
                                                   "PayCallBack False|com.tomb.pack2|inApp|||ORD.2|k2"}));
    // The request callback is told about each purchase, including the third, which sends no
    // message at all.
    EXPECT_EQ(lines, (std::vector<std::string>{"store: buy com.tomb.pack1 answered True, order ORD.1",
                                               "store: buy com.tomb.pack2 answered False, order ORD.2",
                                               "store: buy com.tomb.pack3 not answered"}));
}

TEST_F(NativeStoreTest, PricesAndUnfinishedOrdersAreReportedForInAppOnly) {
    // The second price contains a space, so the script must take the rest of the line as the price
    // rather than the next word alone.
    Script("price com.tomb.pack1 US$0.99\nprice com.tomb.pack2 US$ 1.99\nunfinished GPA.7 com.tomb.pack1");
    NativeStore::QuerySkuDetails("inApp");
    // Prices and unfinished orders belong to inApp only. The subs queries send no message but
    // still report a count of 0.
    NativeStore::QuerySkuDetails("subs");
    NativeStore::QueryPurchases("inApp");
    NativeStore::QueryPurchases("subs");
    world.Step(0.1f);
    EXPECT_EQ(Received(), (std::vector<std::string>{"QuerySkuDetails US$0.99|com.tomb.pack1",
                                                   "QuerySkuDetails US$ 1.99|com.tomb.pack2", "RecoveryOrder GPA.7|com.tomb.pack1"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"store: price query inApp answered 2 prices", "store: price query subs answered 0 prices",
                                               "store: unfinished inApp orders: 1", "store: unfinished subs orders: 0"}));
}

TEST_F(NativeStoreTest, AConsumptionIsAnsweredOnlyWhenScripted) {
    // Made before any consume line, so it stays unanswered; scripting the answer afterwards does
    // not reach back to it.
    NativeStore::ConsumeOrder("com.tomb.pack1");
    Script("consume done");
    NativeStore::ConsumeOrder("com.tomb.pack1");
    world.Step(0.1f);
    EXPECT_EQ(Received(), (std::vector<std::string>{"ConsumeOrder done"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"store: consume com.tomb.pack1 not answered", "store: consume com.tomb.pack1 answered"}));
}

TEST_F(NativeStoreTest, TheNetworkLineAlsoTurnsTheDevicesReachabilityOff) {
    EXPECT_TRUE(Application::internetReachable());
    // One line changes two things: the answer of the native manager and what Application reports.
    // Code that asks either one sees the same state.
    Script("network false");
    EXPECT_FALSE(NativeSide::Answers().network);
    EXPECT_FALSE(Application::internetReachable());
    // The reset must restore Application as well, or every later test would run offline.
    NativeSide::Reset();
    EXPECT_TRUE(Application::internetReachable());
}

TEST_F(NativeStoreTest, PaymentLinesThatAreNotUnderstoodAreRefused) {
    // An answer other than True, False or none, then three lines that each lack a part: the price,
    // the product and the consume answer.
    for (const char* text : {"pay maybe", "price com.tomb.pack1", "unfinished GPA.1", "consume"}) {
        std::string error;
        EXPECT_FALSE(NativeScript::Apply(text, &error)) << text;
    }
}

}  // namespace
}  // namespace engine
