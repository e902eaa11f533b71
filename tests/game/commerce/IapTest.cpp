// Offers: one per row of the kind its row interface asks for, shared by every bag over the row,
// counting what they grant in the stored counters.
#include "game/commerce/Iap.h"

#include <gtest/gtest.h>

#include "CommerceWorld.h"
#include "framework/core/EncryptionHelper.h"
#include "framework/core/LocalFileMgr.h"
#include "game/commerce/AdsIap.h"
#include "game/commerce/Currency.h"

namespace Game {
namespace {

// A row with an offer state only, and one of a subscription.
struct PlainRow : Module::IapSqlData {};
// Needs no members: the interface a row derives from is what picks the kind of offer.
struct SubscribeRow : Module::ISubscribeData {};

using IapTest = Testing::CommerceWorld;

template <class Row>
std::shared_ptr<Row> ConfigRow(int32_t id) {
    return Module::DataMgr::Instance().GetSqlService<Row>().WhereID(id);
}

TEST_F(IapTest, EachRowHasOneOfferOfTheKindItsInterfaceAsksFor) {
    auto paid = Iap::GetIap(ConfigRow<Module::IapData>(16001));
    // This row and the next have the same type, so what separates a rewarded video from an
    // interstitial is the row's content and not its interface.
    auto video = Iap::GetIap(ConfigRow<Module::AdsData>(30007));
    auto interstitial = Iap::GetIap(ConfigRow<Module::AdsData>(30013));
    auto plainRow = std::make_shared<PlainRow>();
    plainRow->ID = 16001;  // the same id as the paid row, another row type: another offer
    auto free = Iap::GetIap(plainRow);
    auto subscribeRow = std::make_shared<SubscribeRow>();
    subscribeRow->ID = 7;
    auto subscription = Iap::GetIap(subscribeRow);

    EXPECT_NE(std::dynamic_pointer_cast<Currency>(paid), nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<AdsIap>(video), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<AdsIap>(video)->adsType(), AdsType::Reward);
    EXPECT_EQ(std::dynamic_pointer_cast<AdsIap>(interstitial)->adsType(), AdsType::Interstitial);
    EXPECT_EQ(std::dynamic_pointer_cast<AdsIap>(interstitial)->initializeAdType(), Module::SDK::E_InitializeAdType::Static);
    EXPECT_NE(std::dynamic_pointer_cast<FreeIap>(free), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Subscribe>(subscription), nullptr);
    EXPECT_TRUE(free->CanPay());
    EXPECT_TRUE(subscription->CanPay());

    // A second read of the same row (a new row object) gives the same offer.
    auto again = Module::DataMgr::Instance().GetSqlService<Module::IapData>().WhereID(16001);
    auto copy = std::make_shared<Module::IapData>(*again);
    EXPECT_EQ(Iap::GetIap(copy), paid);
    // The offers are listed in the order they were first asked for. The copied row added no sixth
    // entry, since it was matched to the paid offer already there.
    EXPECT_EQ(Iap::IapDic(), (std::vector<std::shared_ptr<Iap>>{paid, video, interstitial, free, subscription}));
    EXPECT_EQ(Iap::GetIapBySku("com.tomb.pack1"), paid);
    EXPECT_EQ(Iap::GetIapBySku("com.tomb.unknown"), nullptr);
    EXPECT_EQ(paid->GetData<Module::IapData>()->sku, "com.tomb.pack1");
    // Asking for a row type the offer was not made from gives null, so callers can use GetData as
    // a type check.
    EXPECT_EQ(paid->GetData<Module::AdsData>(), nullptr);
    EXPECT_EQ(paid->ToString(), "16001");
    EXPECT_EQ(Iap::GetIap(nullptr), nullptr);
}

TEST_F(IapTest, TwoBagsOverOneRowShareTheOfferAndItsCount) {
    auto first = Bag(30007);
    auto second = Bag(30007);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // The count lives in the shared offer and not in the bag, which is why one grant through each
    // bag adds up to 2 below.
    EXPECT_EQ(first->iap(), second->iap());
    int results = 0;
    // No frame runs before results is checked, so with the Free flag the callback has to be called
    // inside GetReward.
    first->GetReward([&](const IapResultPtr& r) { results += r->result == IapResultMessage::Success; }, IapRewardFlag::Free);
    second->GetReward([&](const IapResultPtr& r) { results += r->result == IapResultMessage::Success; }, IapRewardFlag::Free);
    EXPECT_EQ(results, 2);
    EXPECT_EQ(first->iap()->getCount(), 2);
    // The stored keys are "Iap", the row id and the counter's name, so changing that form would
    // lose the counts players already have.
    EXPECT_EQ(Module::LocalFileMgr::GetInt("Iap30007totalCount"), 2);
    EXPECT_EQ(Module::LocalFileMgr::GetInt("Iap30007todayCount"), 2);
}

TEST_F(IapTest, TheTodayCounterStartsAgainOnANewDay) {
    auto offer = Iap::GetIap(ConfigRow<Module::IapData>(16002));
    // getCount with an argument stores a new total, and today's counter grows by the difference: a
    // total of 1 and then 3 gives 1 + 2 = 3 for today.
    offer->getCount(1);
    offer->getCount(3);
    EXPECT_EQ(Module::LocalFileMgr::GetInt("Iap16002todayCount"), 3);
    clock->AdvanceSeconds(24 * 3600);
    // On the new day today's counter starts from 0 and takes only the step from 3 to 4, so it
    // reads 1 while the total reads 4.
    offer->getCount(4);
    EXPECT_EQ(Module::LocalFileMgr::GetInt("Iap16002totalCount"), 4);
    EXPECT_EQ(Module::LocalFileMgr::GetInt("Iap16002todayCount"), 1);
    offer->getCount(5);
    EXPECT_EQ(Module::LocalFileMgr::GetInt("Iap16002todayCount"), 2);
}

TEST_F(IapTest, APaidItemShowsTheRowPriceUntilTheStoreReportsOne) {
    auto paid = std::dynamic_pointer_cast<Currency>(Iap::GetIap(ConfigRow<Module::IapData>(16001)));
    // The store has reported nothing yet, so the price text is the row's own; SetPrice replaces it
    // from then on.
    EXPECT_EQ(paid->price(), "￥6");
    paid->SetPrice("US$0.99");
    EXPECT_EQ(paid->price(), "US$0.99");
}

TEST_F(IapTest, OrderKeysAreTheHashOfSkuAndTimeAndNeverRepeatInAProcess) {
    const std::string first = Currency::MakeOrderKey("com.tomb.pack1");
    const std::string second = Currency::MakeOrderKey("com.tomb.pack1");
    // The hashed text is the sku directly followed by the local time to the second. A second key
    // within the same second would hash the same text, so it gets "#1" at the end.
    EXPECT_EQ(first, Module::EncryptionHelper::MD5Encrypt("com.tomb.pack12024-03-01 10:00:00"));
    EXPECT_EQ(second, Module::EncryptionHelper::MD5Encrypt("com.tomb.pack12024-03-01 10:00:00#1"));
    EXPECT_EQ(second.size(), 32u);
    clock->AdvanceSeconds(1);
    // One second later the time alone makes the text different, and the suffix is gone again.
    EXPECT_EQ(Currency::MakeOrderKey("com.tomb.pack1"), Module::EncryptionHelper::MD5Encrypt("com.tomb.pack12024-03-01 10:00:01"));
}

TEST_F(IapTest, CanPayFollowsTheStateTheNetworkAndTheAdReadiness) {
    auto paid = Iap::GetIap(ConfigRow<Module::IapData>(16001));
    // The row's state decides first: this offer is refused even with the network up and the
    // advertisement ready.
    auto invalid = Iap::GetIap(ConfigRow<Module::IapData>(16006));
    auto skip = Iap::GetIap(ConfigRow<Module::IapData>(16005));
    auto video = Iap::GetIap(ConfigRow<Module::AdsData>(30007));
    EXPECT_TRUE(paid->CanPay());
    EXPECT_FALSE(invalid->CanPay());
    EXPECT_TRUE(skip->CanPay());
    // Going offline stops only the offer that has to be paid for. The skip offer stays open, and
    // so does the video as long as its advertisement is reported ready.
    engine::Application::SetInternetReachable(false);
    EXPECT_FALSE(paid->CanPay());
    EXPECT_TRUE(skip->CanPay());
    EXPECT_TRUE(video->CanPay());
    // Still offline here, so the video's change from true to false comes from readiness alone.
    engine::NativeSide::Answers().rewardedReady = false;
    EXPECT_FALSE(video->CanPay());
}

}  // namespace
}  // namespace Game
