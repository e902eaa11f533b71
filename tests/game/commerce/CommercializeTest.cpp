// The commerce manager: the start-up step and its price queries, the lookups by id type, and the
// restore of unfinished orders (one consumption at a time, never a second grant).
#include "game/commerce/Commercialize.h"

#include <gtest/gtest.h>

#include "CommerceWorld.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "game/commerce/MoneyInfo.h"
#include "game/commerce/NoAdsService.h"
#include "game/level/PropEntity.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"

namespace Game {
namespace {

// Plays the native side of the store by hand: messages for prices, payments, recovered orders and
// consumptions are posted as text, and the tests read the purchase rows, perks, popups and
// analytics events that follow. A restore runs in fixed steps: QueryPurchases installs the
// handler, RecoveryOrder reports an order, and only ConsumeOrder leads to the grant and the
// finished row. The remaining tests cover how an id is turned into a reward or a bag, and which
// store window opens.
class CommercializeTest : public Testing::CommerceWorld {
protected:
    void SetUp() override {
        CommerceWorld::SetUp();
        View("RewardUI");
    }
    void Init() {
        auto process = std::make_shared<Module::AsyncLoadProcess>();
        // The step hands back the very process it was given and has finished it before returning,
        // so nothing has to be waited for here.
        EXPECT_EQ(Commercialize::Init(process), process);
        EXPECT_TRUE(process->IsDone());
    }
    static std::shared_ptr<Currency> Paid(const char* sku) { return Iap::GetIapBySku(sku); }
    // Rewards popups opened so far.
    static int RewardPopups() {
        int n = 0;
        // The comparison is evaluated first and adds 1 for each matching line, so this counts
        // openings since the log was last cleared, whether or not the popups are still open.
        for (const auto& line : Module::Testing::HookLog()) n += line == "UIOpenStart:RewardUI";
        return n;
    }
};

TEST_F(CommercializeTest, InitWrapsEveryPaidRowAndStoresTheReportedPrices) {
    Init();
    // Equal sizes also mean that no two paid rows share a key, since a shared key would make the
    // dictionary smaller than the table.
    EXPECT_EQ(Iap::IapDic().size(), Module::DataMgr::Instance().GetSqlService<Module::IapData>().tableList().size());
    ASSERT_NE(Paid("com.tomb.pack1"), nullptr);
    EXPECT_EQ(Paid("com.tomb.pack1")->price(), "￥6");
    // The price comes before the sku. The next two messages, an unknown sku and an empty text,
    // must change nothing, so pack2 keeps the price of its row.
    Native("QuerySkuDetails", "US$0.99|com.tomb.pack1");
    Native("QuerySkuDetails", "US$9.99|com.tomb.nothing");
    Native("QuerySkuDetails", "");
    EXPECT_EQ(Paid("com.tomb.pack1")->price(), "US$0.99");
    EXPECT_EQ(Paid("com.tomb.pack2")->price(), "￥12");
    EXPECT_EQ(Pay()->QueryGoodsDetailsCallBack.Count(), 2u);
}

TEST_F(CommercializeTest, OnAChinaChannelNoPricesAreAskedAndNoOrdersRestored) {
    // The channel is set before Init because Init is where the price handling is decided. The
    // price message posted afterwards therefore finds nobody to store it.
    Module::Channel::SetChannel(Module::ChannelType::TapTap);
    Init();
    Native("QuerySkuDetails", "US$0.99|com.tomb.pack1");
    EXPECT_EQ(Paid("com.tomb.pack1")->price(), "￥6");
    Commercialize::QueryPurchases();
    EXPECT_FALSE(static_cast<bool>(Pay()->RecoveryOrderCallBack));
}

TEST_F(CommercializeTest, LookupsByIdType) {
    EXPECT_EQ(Commercialize::GetReward(0), nullptr);
    EXPECT_EQ(Commercialize::GetReward(45001), nullptr);
    // The row decides the class: 21001 gives the specialised perk, while 21002 gives a GameService
    // that is not a NoAdsService.
    EXPECT_NE(std::dynamic_pointer_cast<NoAdsService>(Commercialize::GetReward(21001)), nullptr);
    auto plain = std::dynamic_pointer_cast<GameService>(Commercialize::GetReward(21002));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<NoAdsService>(plain), nullptr);
    EXPECT_EQ(Commercialize::GetReward(21999), nullptr);
    auto content = Commercialize::GetRewardContent(21001, 3);
    EXPECT_NE(content->reward(), nullptr);
    EXPECT_FLOAT_EQ(content->dbCount(), 3);

    auto paid = Bag(16001);
    auto video = Bag(30007);
    ASSERT_NE(paid, nullptr);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(paid->index(), 1);
    EXPECT_EQ(paid->content().size(), 1u);
    // Two bags for one row are separate objects but share one iap, so what is known about a
    // purchase is the same for both.
    EXPECT_EQ(Bag(16001)->iap(), paid->iap());
    EXPECT_NE(Bag(16001), paid);
    // These four find no bag for different reasons: a weapon id is no offer, 16999 has the type of
    // an offer but no row, the third is a null row, and the last is an existing row of a table
    // that holds no offers.
    EXPECT_EQ(Commercialize::GetRewardBag(13001), nullptr);
    EXPECT_EQ(Commercialize::GetRewardBag(16999), nullptr);
    EXPECT_EQ(Commercialize::GetRewardBag(nullptr), nullptr);
    EXPECT_EQ(Commercialize::GetRewardBag(Module::DataMgr::Instance().GetSqlService<Module::ServiceData>().WhereID(21001)), nullptr);
    EXPECT_TRUE(Bag(30001)->content().empty());  // a row without rewards has no contents
}

// Rewards name weapons by type 13; the catalogue keeps its 23xxx ids (saves, skins, code), so a
// type-13 id reaches the weapon of the same number.
TEST_F(CommercializeTest, AWeaponRewardIdOfTypeThirteenGrantsTheCatalogueWeaponOfTheSameNumber) {
    // CommerceWorld's SetUp builds neither the props nor the weapons, so the test registers and
    // builds both catalogues itself and resets them at its end.
    PropEntity::RegisterKinds();
    MoneyInfo::RegisterKinds();
    WeaponManager::RegisterKinds();
    PropEntity::Build();
    WeaponManager::Build();
    WeaponEntity* rifle = WeaponManager::GetEntity(23005);
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(Commercialize::RewardWeaponId(13005), 23005);
    // An id of another type comes back unchanged; 13005 above is moved to 23005.
    EXPECT_EQ(Commercialize::RewardWeaponId(20102), 20102);
    EXPECT_EQ(Commercialize::GetReward(13005).get(), rifle);
    EXPECT_EQ(Commercialize::GetReward(23005), nullptr);  // the code's weapon type is no reward type
    EXPECT_EQ(Commercialize::GetReward(13099), nullptr);  // no weapon 23099
    EXPECT_EQ(Commercialize::GetReward(20102).get(), rifle);  // its prop row still grants it

    auto pack = Bag(16003);
    ASSERT_NE(pack, nullptr);
    ASSERT_EQ(pack->content().size(), 2u);
    // The bag holds the catalogue entity itself and not a copy, which is why the state of the
    // rifle can be read below after the grant.
    EXPECT_EQ(pack->content()[0]->reward().get(), rifle);
    bool paid = false;
    // With Free the grant needs no payment answer: no native message is posted, yet the callback
    // reports success.
    pack->GetReward([&paid](const IapResultPtr& r) { paid = r->result == IapResultMessage::Success; },
                    IapRewardFlag::NoLoading | IapRewardFlag::Free);
    Settle();
    EXPECT_TRUE(paid);
    EXPECT_EQ(rifle->stationCode(), 1);
    // The saved row carries the catalogue id 23005, not the 13005 that the reward names.
    EXPECT_NE(Module::DataMgr::Instance().GetSqlService<Module::WeaponSaveData>().Where(
                  [](const Module::WeaponSaveData& r) { return r.weaponID == 23005; }),
              nullptr);
    WeaponManager::Reset();
    PropEntity::Reset();
}

TEST_F(CommercializeTest, ARestoredOrderIsConsumedGrantedOnceAndRecordedOnItsStartedRow) {
    Init();
    // An order started earlier and never answered.
    Bag(16007)->GetReward(nullptr, IapRewardFlag::NoLoading | IapRewardFlag::NoPause);
    ASSERT_EQ(Purchases().size(), 1u);
    // Drops the handlers of the attempt but keeps its purchase row, so only the restore below can
    // finish the order.
    Pay()->PaySucceedCallBack.clear();
    Pay()->PayFailedCallBack.clear();
    // The events of the started attempt are forgotten here, so the two expected at the end come
    // from the restore.
    engine::NativeSide::ClearCalls();

    Commercialize::QueryPurchases();
    Native("RecoveryOrder", "GPA.R1|com.tomb.noads");
    EXPECT_FALSE(GameService::ContainService(ServiceType::NoAds));  // granted only once consumed
    Native("ConsumeOrder", "ok");
    EXPECT_TRUE(GameService::ContainService(ServiceType::NoAds));
    // Still one row: the restore fills in the row that was started, setting its station to 1 and
    // its plantOrder to the recovered order, instead of adding another.
    ASSERT_EQ(Purchases().size(), 1u);
    EXPECT_EQ(Purchases()[0]->station, 1);
    EXPECT_EQ(Purchases()[0]->plantOrder, "GPA.R1");
    Settle();
    EXPECT_EQ(RewardPopups(), 1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"26:16007", "27:16007"}));
}

TEST_F(CommercializeTest, AnOrderAlreadyGrantedIsConsumedWithoutASecondGrant) {
    Init();
    Bag(16007)->GetReward(nullptr, IapRewardFlag::NoLoading | IapRewardFlag::NoPause);
    // The last field is the order id of the row that GetReward has just added, so the payment
    // answer can only be put together after that call.
    Native("PayCallBack", "True|com.tomb.noads|inApp|||GPA.G|" + Purchases()[0]->orderId.value_or(""));
    // The perk is taken away by hand, because otherwise a second grant could not be told from the
    // first.
    GameService::RemoveGlobalService(ServiceType::NoAds);
    Settle();
    // The popup of the first grant is dropped from the log, so the 0 expected below speaks for the
    // restore alone.
    Module::Testing::HookLog().clear();

    Commercialize::QueryPurchases();
    Native("RecoveryOrder", "GPA.G|com.tomb.noads");
    Native("ConsumeOrder", "ok");
    EXPECT_FALSE(GameService::ContainService(ServiceType::NoAds));
    EXPECT_EQ(Purchases().size(), 1u);
    Settle();
    EXPECT_EQ(RewardPopups(), 0);
}

TEST_F(CommercializeTest, AnUnknownSkuGrantsNothingAndChangesNoRow) {
    Init();
    Commercialize::QueryPurchases();
    Native("RecoveryOrder", "GPA.U|com.tomb.unknown");
    Native("ConsumeOrder", "ok");
    EXPECT_TRUE(Purchases().empty());
    Settle();
    EXPECT_EQ(RewardPopups(), 0);
}

TEST_F(CommercializeTest, TwoOrdersReportedTogetherAreConsumedOneAfterTheOther) {
    Init();
    Commercialize::QueryPurchases();
    // Both orders arrive before any consumption is answered, so the second has to wait its turn.
    Native("RecoveryOrder", "GPA.1|com.tomb.noads");
    Native("RecoveryOrder", "GPA.2|com.tomb.pack1");
    Native("ConsumeOrder", "ok");
    ASSERT_EQ(Purchases().size(), 1u);  // only the first was asked to be consumed
    EXPECT_EQ(Purchases()[0]->plantOrder, "GPA.1");
    EXPECT_EQ(Purchases()[0]->sku, "com.tomb.noads");
    EXPECT_EQ(Purchases()[0]->station, 1);
    Settle();
    EXPECT_EQ(RewardPopups(), 1);
    // The count comes from the log, so closing the first popup doesn't lower it, and the second
    // grant brings it to 2.
    Module::UIController::Instance().Close("RewardUI", Module::UITweenType::None);
    Settle();
    Native("ConsumeOrder", "ok");
    // No order was started earlier in this test, so each restored order adds a row of its own.
    ASSERT_EQ(Purchases().size(), 2u);
    EXPECT_EQ(Purchases()[1]->plantOrder, "GPA.2");
    EXPECT_EQ(Purchases()[1]->iapId, 16001);
    Native("ConsumeOrder", "ok");  // nothing is waiting any more
    EXPECT_EQ(Purchases().size(), 2u);
    Settle();
    EXPECT_EQ(RewardPopups(), 2);
}

TEST_F(CommercializeTest, OpenStoreChoosesTheStoreOfTheChannel) {
    View("StoreUI");
    View("StoreUIChinese");
    Commercialize::OpenStore();
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"StoreUI"}));
    Module::Channel::SetChannel(Module::ChannelType::Vivo);
    Commercialize::OpenStore();
    Settle();
    // Only the top of the stack is compared, so the test leaves open whether the first store is
    // still beneath it.
    EXPECT_EQ(StackNames().back(), "StoreUIChinese");
    EXPECT_TRUE(Commercialize::HaveAds(AdsType::Reward));
    engine::NativeSide::Answers().interstitialReady = false;
    EXPECT_FALSE(Commercialize::HaveAds(AdsType::Interstitial));
}

}  // namespace
}  // namespace Game
