// Merchant rewards: paid, short and unpriced grants, texts, icons and state; the commerce lookups
// of missions and props; the life perks on the running player.
#include "game/commerce/GameReward.h"

#include <gtest/gtest.h>

#include "MoneyWorld.h"
#include "engine/core/Log.h"
#include "game/commerce/AddMaxLife.h"
#include "game/level/Mission.h"
#include "game/player/Player.h"
#include "game/player/SkinEntity.h"
#include "game/player/WeaponEntity.h"

namespace Game {
namespace {

// Follows a merchant row from the table to the grant: Commercialize builds a GameReward from the
// row, GetReward spends the price and then grants the contents, and the result is read from the
// balances, the popup and the log. Texts and icons are looked up on the row first or passed on to
// a single content. LifePerkTest, further down, puts a player with known life into the world and
// applies the life perks to it, with and without that player present.
class GameRewardTest : public Testing::MoneyWorld {
protected:
    static std::shared_ptr<GameReward> Reward(int32_t id) { return std::dynamic_pointer_cast<GameReward>(Commercialize::GetRewardBag(id)); }
    static std::shared_ptr<Module::JessicaData> Row(int32_t id) {
        return Module::DataMgr::Instance().GetSqlService<Module::JessicaData>().WhereID(id);
    }
    // The sprite an icon request answers with, after the loads complete.
    template <class F>
    std::shared_ptr<engine::Sprite> Icon(F&& request) {
        std::shared_ptr<engine::Sprite> got;
        // The sprite arrives in a later frame and is written into the local variable, so the
        // frames below have to run before it is returned. It stays null if no answer comes in that
        // time.
        request([&got](std::shared_ptr<engine::Sprite> s) { got = std::move(s); });
        Frames(3);
        return got;
    }
};

TEST_F(GameRewardTest, AMerchantRowGivesAPricedReward) {
    auto reward = Reward(31001);
    ASSERT_NE(reward, nullptr);
    EXPECT_FLOAT_EQ(reward->product(), 1);
    ASSERT_TRUE(reward->cost());
    EXPECT_EQ(*reward->cost(), (std::vector<Cost>{Cost(MoneyType::Cash, 300)}));
    EXPECT_EQ(*Reward(31003)->cost(), (std::vector<Cost>{Cost(MoneyType::Gemstone, 50)}));
    // A row without a price has no cost list at all, rather than an empty one.
    EXPECT_FALSE(Reward(31004)->cost());
    EXPECT_EQ(reward->ToString(), "31001");
    EXPECT_NE(Reward(31001), reward) << "every call builds a new bag";
    // The cast turns the row into its base pointer, which selects the lookup by row instead of the
    // one by id.
    EXPECT_EQ(Commercialize::GetRewardBag(std::static_pointer_cast<Module::ISqlData>(Row(31002)))->content().size(), 2u);
}

TEST_F(GameRewardTest, APaidRewardSpendsThenGrantsWithTheCountItself) {
    Start(1000, 0);
    auto reward = Reward(31001);
    // The product is raised to show that it plays no part in the grant: the price of 300 is taken
    // once, 1000 becoming 700, and the count stays 1.
    reward->product(3);
    int32_t collected = 0;
    PropEntity::GetEntity(20001)->onGetCollection.Add([&collected](PropEntity*) { ++collected; });
    EXPECT_FLOAT_EQ(reward->GetReward(1, Module::RewardFlag::None), 1);
    EXPECT_EQ(Cash().count(), 700);
    // The collection event is raised once for the whole grant.
    EXPECT_EQ(collected, 1);
    EXPECT_FLOAT_EQ(reward->content()[0]->finalCount(), 1) << "not multiplied by product";
}

TEST_F(GameRewardTest, AShortRewardShowsTheLackAndGrantsNothing) {
    Start(100, 0);
    auto reward = Reward(31002);
    EXPECT_FLOAT_EQ(reward->GetReward(1, Module::RewardFlag::None), 0);
    // Nothing was taken: the balance is checked before spending, and the return value 0 tells the
    // caller that no reward was given.
    EXPECT_EQ(Cash().count(), 100);
    EXPECT_EQ(PopupText(), Module::Language::GetContent("1716"));
}

TEST_F(GameRewardTest, ARowWithNeitherPriceNorAdvertisementGrantsNothing) {
    // The row is copied so that clearing its price leaves the row of the shared table as it was
    // for later lookups.
    auto row = std::make_shared<Module::JessicaData>(*Row(31001));
    row->cashCost = 0;
    auto reward = std::make_shared<GameReward>(row);
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(reward->GetReward(1, Module::RewardFlag::None), 0);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FLOAT_EQ(Reward(31004)->GetReward(1, Module::RewardFlag::None), 0) << "an advertisement's goods are granted; its count is 0";
    // Both calls return 0, and only the log tells them apart: the row without any way to pay
    // logged one error, the advertisement row added none.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(GameRewardTest, TextsComeFromTheRowOrTheSingleContent) {
    auto single = Reward(31001);
    // With exactly one content the bag borrows its texts. With two, as in 31002 below, there is no
    // single content to ask, so the text is empty and an error names the row and the number of
    // rewards.
    EXPECT_EQ(single->GetText("Title"), single->content()[0]->GetText("Title")) << "no title of its own";
    EXPECT_EQ(single->GetText("GetDes"), single->content()[0]->GetText("GetDes"));
    EXPECT_EQ(single->GetText("rewardCount"), "×1");
    EXPECT_EQ(single->GetText("Des"), "");
    auto pair = Reward(31002);
    EXPECT_EQ(pair->GetText("Title"), Module::Language::GetContent("9701"));
    engine::LogCapture log;
    EXPECT_EQ(pair->GetText("GetDes"), "");
    EXPECT_TRUE(log.HasError("IapData31002奖励数量2"));
}

TEST_F(GameRewardTest, TheCostIconIsTheFirstCurrencysNormalIcon) {
    auto cashIcon = Icon([](auto cb) { Cash().GetIcon("Normal", cb); });
    // Asserted first, because two requests that both gave null would compare equal below.
    ASSERT_NE(cashIcon, nullptr);
    EXPECT_EQ(Icon([](auto cb) { Reward(31001)->GetIcon("Cost", cb); }), cashIcon);
    auto gemIcon = Icon([](auto cb) { Gems().GetIcon("Normal", cb); });
    EXPECT_EQ(Icon([](auto cb) { Reward(31003)->GetIcon("Cost", cb); }), gemIcon);
    // A name other than "Cost" is passed on to the single content, here the prop 20001.
    EXPECT_EQ(Icon([](auto cb) { Reward(31001)->GetIcon("High", cb); }), Icon([](auto cb) { PropEntity::GetEntity(20001)->GetIcon("High", cb); }));
}

TEST_F(GameRewardTest, TheStateIsTheFirstNonZeroContentCode) {
    EXPECT_EQ(Reward(31001)->stationCode(), 0);
    EXPECT_EQ(Reward(31002)->stationCode(), 0);
}

TEST_F(GameRewardTest, MissionAndPropIdsGiveTheirObjects) {
    // Missions are filled in by their own start-up step, which has to run before an id such as
    // 17001 can be found.
    Mission::Init(std::make_shared<Module::AsyncLoadProcess>());
    ASSERT_NE(Mission::Find(17001), nullptr);
    // The cast gives both sides the same base type, so the comparison shows that the lookup
    // returns the existing object and not a new one.
    EXPECT_EQ(Commercialize::GetReward(17001).get(), static_cast<Module::IRewardObject*>(Mission::Find(17001)));
    EXPECT_EQ(Commercialize::GetReward(17999), nullptr);
    EXPECT_EQ(Commercialize::GetReward(20013).get(), static_cast<Module::IRewardObject*>(&Gems()));
    EXPECT_EQ(Commercialize::GetReward(20999), nullptr);
}

TEST_F(GameRewardTest, WeaponAndSkinIdsGiveTheCatalogueEntities) {
    ASSERT_EQ(WeaponManager::allSkins().count(22002), 1u);
    EXPECT_EQ(Commercialize::GetReward(22002).get(), static_cast<Module::IRewardObject*>(WeaponManager::allSkins().at(22002).get()));
    engine::LogCapture log;
    EXPECT_EQ(Commercialize::GetReward(22999), nullptr);
    EXPECT_EQ(Commercialize::GetReward(13999), nullptr);
    EXPECT_EQ(log.Errors().size(), 2u) << "a missing weapon or skin is a configuration error";
}

class LifePerkTest : public Testing::MoneyWorld {
protected:
    void SetUp() override {
        MoneyWorld::SetUp();
        player = world->CreateObject("Player")->AddComponent<Player>();
        // The component is switched off and its life is written by hand, so the tests start from
        // 20 of 100.
        player->SetEnabled(false);
        player->playerBaseAtt.hp = 100;
        player->playerAtt.hp = 100;
        player->maxHp = 100;
        player->hp = 20;
    }
    Player* player = nullptr;
};

TEST_F(LifePerkTest, RecoverLifeHealsTheCountTimesTheMultiplier) {
    auto perk = Commercialize::GetRewardContent(21003, 30);
    // The count of 30 times the multiplier 2 gives 60, and 20 + 60 = 80 stays below the maximum of
    // 100.
    EXPECT_FLOAT_EQ(perk->GetReward(2, Module::RewardFlag::None), 60);
    EXPECT_FLOAT_EQ(player->hp, 80);
}

TEST_F(LifePerkTest, AddMaxLifeRaisesTheMaximumByTheTruncatedCount) {
    auto perk = GameService::GetService<AddMaxLife>(21004);
    ASSERT_NE(perk, nullptr);
    // The full 2.7 is returned, but only 2 is added to the maximum, giving 102. Life goes from 20
    // to 22 with the refresh and to 24 with the bonus.
    EXPECT_FLOAT_EQ(perk->GetReward(2.7f, Module::RewardFlag::None), 2.7f);
    EXPECT_EQ(player->maxHpUp, 2);
    EXPECT_FLOAT_EQ(player->maxHp, 102);
    EXPECT_FLOAT_EQ(player->hp, 24) << "the attribute refresh heals the new maximum, then the bonus heals once more";
    EXPECT_EQ(Player::StoredMaxHpUp(), 2);
}

TEST_F(LifePerkTest, AddMaxLifeOutsideALevelIsKeptForTheNextPlayer) {
    world->Destroy(player->gameObject());
    // Destroy takes effect only as frames go by, so one has to pass before Player::player() is
    // null.
    Frames(1);
    ASSERT_EQ(Player::player(), nullptr);
    GameService::GetService(21004)->GetReward(5, Module::RewardFlag::None);
    // With no player to change, the bonus lives only in the stored value, which is read here
    // without an instance.
    EXPECT_EQ(Player::StoredMaxHpUp(), 5);
}

}  // namespace
}  // namespace Game
