// The payment road of a reward bag: the purchase row written before the request and answered
// once, by the attempt's own reply; and what each flag of a call changes.
#include "game/commerce/RewardBag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommerceWorld.h"
#include "engine/ui/UIDriver.h"

namespace Game {
namespace {

using RewardBagPayTest = Testing::CommerceWorld;

// The order key of the attempt waiting on the bridge for `sku`'s row (the newest row).
std::string WaitingKey() { return Testing::CommerceWorld::Purchases().back()->orderId.value_or(""); }

// Builds the bridge's reply: seven fields parted by '|', the fourth and fifth empty, as in
// "True|com.tomb.pack1|inApp|||GPA.1|<key>". The last field is the order key that leads the reply
// to its attempt. The sku is fixed, so this fits offer 16001 only.
std::string Reply(bool success, const std::string& plantOrder, const std::string& key) {
    return std::string(success ? "True" : "False") + "|com.tomb.pack1|inApp|||" + plantOrder + "|" + key;
}

TEST_F(RewardBagPayTest, ASuccessfulPaymentIsRecordedBeforeTheRequestAndAnsweredWithThePlatformOrder) {
    auto bag = Bag(16001);
    std::vector<IapResultMessage> results;
    bag->GetReward([&](const IapResultPtr& r) { results.push_back(r->result); }, IapRewardFlag::None);
    // The row is already there although no reply has come, so a purchase cut off after this point
    // still leaves a trace. Station 0 marks it as unanswered.
    ASSERT_EQ(Purchases().size(), 1u);
    const auto row = Purchases()[0];
    EXPECT_EQ(row->station, 0);
    EXPECT_EQ(row->iapId, 16001);
    EXPECT_EQ(row->sku, "com.tomb.pack1");
    // The row and the running attempt share one order key, which is how the reply finds both.
    EXPECT_EQ(row->orderId, bag->iap()->result()->orderId);
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_TRUE(Module::UICommpont::isFreezed());

    Native("PayCallBack", Reply(true, "GPA.1", WaitingKey()));
    EXPECT_EQ(results, (std::vector<IapResultMessage>{IapResultMessage::Success}));
    // Still one row: the reply updates the stored one instead of adding another.
    ASSERT_EQ(Purchases().size(), 1u);
    EXPECT_EQ(Purchases()[0]->station, 1);
    EXPECT_EQ(Purchases()[0]->plantOrder, "GPA.1");
    EXPECT_EQ(bag->iap()->getCount(), 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"26:16001", "27:16001"}));
    EXPECT_FALSE(engine::AudioListener::pause());
    EXPECT_FALSE(Module::UICommpont::isFreezed());
}

TEST_F(RewardBagPayTest, AFailedPaymentIsAnsweredWithoutPlatformOrderAndShowsTheFailureText) {
    std::vector<IapResultMessage> results;
    Bag(16001)->GetReward([&](const IapResultPtr& r) { results.push_back(r->result); }, IapRewardFlag::None);
    Native("PayCallBack", Reply(false, "GPA.2", WaitingKey()));
    EXPECT_EQ(results, (std::vector<IapResultMessage>{IapResultMessage::Fail}));
    // Station 1 means answered, not paid. A failed purchase is told apart by its missing platform
    // order, which stays empty even though this reply carried "GPA.2".
    EXPECT_EQ(Purchases()[0]->station, 1);
    EXPECT_EQ(Purchases()[0]->plantOrder, std::nullopt);
    EXPECT_EQ(Events(), (std::vector<std::string>{"26:16001"}));  // a failed payment sends no event
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"PayFailUI"}));
    // The expected text is looked up by its language key, so the check holds in whichever language
    // is active.
    EXPECT_EQ(engine::UIDriver::ReadText("UIRoot/Canvas/TopWindow/PayFailUI/Panel/Des"), Module::Language::GetContent("2327"));
}

TEST_F(RewardBagPayTest, TheSameReplyTwiceOrItsOppositeCompletesTheAttemptOnce) {
    auto bag = Bag(16001);
    int calls = 0;
    bag->GetReward([&](const IapResultPtr&) { ++calls; }, IapRewardFlag::None);
    // Kept in a variable so that all three replies carry the same key. The first one uses it up;
    // the repeat must not grant again, and the opposite must not undo the grant or the stored
    // platform order.
    const std::string key = WaitingKey();
    Native("PayCallBack", Reply(true, "GPA.3", key));
    Native("PayCallBack", Reply(true, "GPA.3", key));
    Native("PayCallBack", Reply(false, "GPA.3", key));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bag->iap()->getCount(), 1);
    EXPECT_EQ(Purchases()[0]->plantOrder, "GPA.3");
}

TEST_F(RewardBagPayTest, ALateReplyCompletesItsOwnAttemptAndNeverTheNewerOne) {
    auto bag = Bag(16001);
    std::vector<std::string> calls;
    bag->GetReward([&](const IapResultPtr& r) { calls.push_back("first:" + r->plantOrder); }, IapRewardFlag::None);
    const std::string firstKey = WaitingKey();
    // Past the 30 s wait, which frees the input but leaves the first attempt's key able to receive
    // its reply.
    Seconds(31);  // the close wait released the first attempt
    EXPECT_FALSE(Module::UICommpont::isFreezed());
    clock->AdvanceSeconds(31);
    bag->GetReward([&](const IapResultPtr& r) { calls.push_back("second:" + r->plantOrder); }, IapRewardFlag::None);
    const std::string secondKey = WaitingKey();
    // The rest of the test depends on two different keys; with equal ones the late reply could not
    // be told from the newer one.
    ASSERT_NE(firstKey, secondKey);
    // The older attempt is answered while the newer one is waiting. Matching by key calls the
    // first callback only and leaves the second attempt's freeze and result in place.
    Native("PayCallBack", Reply(true, "GPA.A", firstKey));
    EXPECT_EQ(calls, (std::vector<std::string>{"first:GPA.A"}));
    EXPECT_TRUE(Module::UICommpont::isFreezed());  // the second attempt still holds input
    EXPECT_EQ(bag->iap()->result()->orderId, secondKey);
    Native("PayCallBack", Reply(true, "GPA.B", secondKey));
    EXPECT_EQ(calls, (std::vector<std::string>{"first:GPA.A", "second:GPA.B"}));
    EXPECT_FALSE(Module::UICommpont::isFreezed());
    // Rows keep the order in which the attempts began, so each platform order must have landed on
    // its own purchase.
    EXPECT_EQ(Purchases()[0]->plantOrder, "GPA.A");
    EXPECT_EQ(Purchases()[1]->plantOrder, "GPA.B");
}

TEST_F(RewardBagPayTest, TheHeadlessStoreAnswersAPurchaseAtTheNextFrame) {
    // Lets the headless store answer by itself, so no reply is sent by hand here. The answer must
    // not arrive inside GetReward, because callers may rely on the call returning first.
    engine::NativeSide::Answers().pay = true;
    std::vector<std::string> orders;
    Bag(16001)->GetReward([&](const IapResultPtr& r) { orders.push_back(r->plantOrder); }, IapRewardFlag::None);
    EXPECT_TRUE(orders.empty());
    Frames(1);
    EXPECT_EQ(orders, (std::vector<std::string>{"ORD.1"}));
    EXPECT_EQ(Purchases()[0]->plantOrder, "ORD.1");
}

TEST_F(RewardBagPayTest, TwoAttemptsInOneSecondGetTwoOrderKeys) {
    // NoLoading leaves input free, so both attempts wait side by side. The clock is not moved
    // between the calls, so a key made from the time alone would be the same twice, and the second
    // callback would collide with the first in the map. A null callback is accepted.
    Bag(16001)->GetReward(nullptr, IapRewardFlag::NoLoading);
    Bag(16001)->GetReward(nullptr, IapRewardFlag::NoLoading);
    ASSERT_EQ(Purchases().size(), 2u);
    EXPECT_NE(Purchases()[0]->orderId, Purchases()[1]->orderId);
    EXPECT_EQ(Pay()->PaySucceedCallBack.size(), 2u);
}

TEST_F(RewardBagPayTest, WithoutNetworkAPaymentFailsBeforeItStarts) {
    engine::Application::SetInternetReachable(false);
    std::vector<IapResultMessage> results;
    Bag(16001)->GetReward([&](const IapResultPtr& r) { results.push_back(r->result); }, IapRewardFlag::None);
    // The failure is reported inside the call, and neither a row nor an event exists afterwards:
    // the network check comes before anything is recorded.
    EXPECT_EQ(results, (std::vector<IapResultMessage>{IapResultMessage::Fail}));
    EXPECT_TRUE(Purchases().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(RewardBagPayTest, ABoughtNoAdsPerkIsStoredAndSurvivesARestart) {
    auto bag = Bag(16007);
    bag->GetReward(nullptr, IapRewardFlag::None);
    // Written out because Reply() names another sku; the order of the fields is the same.
    Native("PayCallBack", "True|com.tomb.noads|inApp|||GPA.9|" + WaitingKey());
    EXPECT_TRUE(GameService::ContainService(ServiceType::NoAds));
    auto saved = Module::DataMgr::Instance().GetSqlService<Module::ServiceSaveData>().tableList();
    ASSERT_EQ(saved.size(), 1u);
    // The stored id is that of the service, not the id 16007 of the offer that sold it.
    EXPECT_EQ(saved[0]->targetId, 21001);
    EXPECT_EQ(saved[0]->deadLine, std::string(GameService::ForeverDeadLine));
    // Stands in for a restart: Reset drops the services in memory, the kinds are registered again,
    // and only then does Init load the saved rows. The perk found afterwards can therefore only
    // come from the database.
    GameService::Reset();
    RegisterGameServices();
    GameService::Init(std::make_shared<Module::AsyncLoadProcess>());
    EXPECT_TRUE(GameService::ContainService(ServiceType::NoAds));
}

// One call of the flow on a paid offer answered with success: what each flag holds during the
// attempt and what it leaves (the level pause is the level run test's).
struct FlagCase {
    const char* name;
    // Kept as a number so that a row can combine bits: 13 is 8 + 4 + 1 and 26 is 16 + 8 + 2, where
    // 8 is the free request.
    int32_t flag;
    bool frozen;     // input frozen while the payment runs
    bool analytics;  // begin and success events
    bool record;     // a purchase row
    bool event;      // the bag-granted event
};

class RewardBagFlagTest : public Testing::CommerceWorld, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(RewardBagFlagTest, EachFlagChangesItsPartOfTheFlowOnly) {
    const FlagCase& c = GetParam();
    const auto flag = static_cast<IapRewardFlag>(c.flag);
    // A free request finishes inside GetReward and registers no payment callback, so the reply
    // step below is left out for it.
    const bool free = HasFlag(flag, IapRewardFlag::Free);
    int granted = 0;
    RewardBag::OnGetRewardBag().Add([&](const std::shared_ptr<RewardBag>&) { ++granted; });
    std::vector<IapResultMessage> results;
    auto bag = Bag(16001);
    bag->GetReward([&](const IapResultPtr& r) { results.push_back(r->result); }, flag);
    if (!free) {
        EXPECT_EQ(Module::UICommpont::isFreezed(), c.frozen);
        // Has to hold before begin() is dereferenced below.
        ASSERT_EQ(Pay()->PaySucceedCallBack.size(), 1u);
        // The key comes from the callback map, not from WaitingKey(): with NoUpdateDB there is no
        // purchase row to read it from.
        Native("PayCallBack", Reply(true, "GPA.F", Pay()->PaySucceedCallBack.begin()->first));
    }
    EXPECT_EQ(results, (std::vector<IapResultMessage>{IapResultMessage::Success}));
    EXPECT_FALSE(Module::UICommpont::isFreezed());
    // Both analytics events or neither: the flag must not let the begin event through and drop the
    // success event.
    const std::vector<std::string> events =
        c.analytics ? std::vector<std::string>{"26:16001", "27:16001"} : std::vector<std::string>{};
    EXPECT_EQ(Events(), events);
    ASSERT_EQ(Purchases().size(), c.record ? 1u : 0u);
    if (c.record) {
        // Holds for the free row with a record too: flag 13 gets no reply, yet its row is already
        // marked as answered.
        EXPECT_EQ(Purchases()[0]->station, 1);
    }
    EXPECT_EQ(granted, c.event ? 1 : 0);
    // No close wait may remain, whichever way the attempt ended.
    EXPECT_EQ(Module::Async::ActiveCount(), 0u);
}

// The NoAudio and NoPause rows expect the same as None, because no column looks at sound or at the
// level pause; they show that these flags leave the other parts alone. In the two free rows the
// input column is not compared during the call, only the released state after it.
INSTANTIATE_TEST_SUITE_P(Flags, RewardBagFlagTest,
                         ::testing::Values(FlagCase{"None", 0, true, true, true, true},
                                           FlagCase{"NoAudio", 1, true, true, true, true},
                                           FlagCase{"NoLoading", 2, false, true, true, true},
                                           FlagCase{"NoAnalysis", 4, true, false, true, true},
                                           FlagCase{"ObjectiveHintWithoutAd", 13, false, false, true, false},
                                           FlagCase{"NoUpdateDB", 16, true, true, false, true},
                                           FlagCase{"RestoredOrder", 26, false, true, false, false},
                                           FlagCase{"NoPause", 32, true, true, true, true}),
                         [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game
