// Service perks: chosen by class name, the no-ads perk's saved deadline, the process's perks inside
// and outside level runs, and the redeem-code reward list.
#include "game/commerce/GameService.h"

#include <gtest/gtest.h>

#include "CommerceWorld.h"
#include "engine/core/Log.h"
#include "game/commerce/CDKey.h"
#include "game/commerce/NoAdsService.h"

namespace Game {
namespace {

// Creates service perks through GameService and checks them in two places: the perks that are on
// in the process, read with ContainService, and the saved ServiceSaveData table, read with
// SavedRows. A test about a deadline calls Save before it asks for the perk, because creating the
// perk is what judges the row. Granting and removing then work on the process alone, and redeem
// codes reach the same perks through their reward list.
class GameServiceTest : public Testing::CommerceWorld {
protected:
    // A nullopt deadline still inserts a row, so "row without a deadline" can be told apart from
    // "no row at all".
    static void Save(int32_t targetId, std::optional<std::string> deadLine) {
        auto row = std::make_shared<Module::ServiceSaveData>();
        row->targetId = targetId;
        row->deadLine = std::move(deadLine);
        Module::DataMgr::Instance().GetSqlService<Module::ServiceSaveData>().Insert(row);
    }
    static size_t SavedRows() { return Module::DataMgr::Instance().GetSqlService<Module::ServiceSaveData>().tableList().size(); }
};

struct DeadLineCase {
    const char* name;
    std::optional<std::string> deadLine;
    bool on;
    size_t rowsLeft;
    size_t errors;
};

class NoAdsDeadLineTest : public GameServiceTest, public ::testing::WithParamInterface<DeadLineCase> {};

TEST_P(NoAdsDeadLineTest, TheSavedDeadlineDecidesAtCreation) {
    const DeadLineCase& c = GetParam();
    Save(21001, c.deadLine);
    engine::LogCapture log;
    auto perk = GameService::GetService<NoAdsService>(21001);
    // The perk object exists even when its deadline has run out, so on or off is read from
    // ContainService and not from the pointer.
    ASSERT_NE(perk, nullptr);
    EXPECT_EQ(GameService::ContainService(ServiceType::NoAds), c.on);
    EXPECT_EQ(SavedRows(), c.rowsLeft);
    EXPECT_EQ(log.Errors().size(), c.errors);
}

// The test clock stands at 2024-03-01 10:00:00, so Future and Past are one day to either side
// (2024 has a February 29). An expired row is deleted without an error. An unreadable or missing
// deadline also leaves the perk off, but keeps its row and logs one error.
INSTANTIATE_TEST_SUITE_P(DeadLines, NoAdsDeadLineTest,
                         ::testing::Values(DeadLineCase{"Future", "2024-03-02 10:00:00", true, 1, 0},
                                           DeadLineCase{"Past", "2024-02-29 10:00:00", false, 0, 0},
                                           DeadLineCase{"Unparsable", "next week", false, 1, 1},
                                           DeadLineCase{"Missing", std::nullopt, false, 1, 1}),
                         [](const ::testing::TestParamInfo<DeadLineCase>& info) { return std::string(info.param.name); });

TEST_F(GameServiceTest, InitMakesTheGlobalPerksAndLeavesTheProcessUntouched) {
    Save(21001, "2030-01-01 00:00:00");
    auto process = std::make_shared<Module::AsyncLoadProcess>();
    // Not done on purpose: if Init finished the process, the check after it would see the change.
    process->SetIsDone(false);
    EXPECT_EQ(GameService::Init(process), process);
    EXPECT_FALSE(process->IsDone());
    ASSERT_EQ(GameService::serviceList().size(), 1u);
    EXPECT_EQ(GameService::serviceList()[0]->dbData().ID, 21001);
    EXPECT_TRUE(GameService::ContainService(ServiceType::NoAds));
}

TEST_F(GameServiceTest, TheNoAdsGrantSwitchesThePerkOnForTheProcess) {
    auto perk = GameService::GetService(21001);
    // The amount does not scale this perk: asking for 5 still reports 1, because it is a switch.
    EXPECT_FLOAT_EQ(perk->GetReward(5, Module::RewardFlag::None), 1);
    EXPECT_TRUE(GameService::ContainService(ServiceType::NoAds));
    GameService::RemoveGlobalService(ServiceType::NoAds);
    EXPECT_FALSE(GameService::ContainService(ServiceType::NoAds));
    EXPECT_EQ(SavedRows(), 0u);  // a grant outside a payment writes nothing
}

TEST_F(GameServiceTest, APerkShowsItsRowsTextsAndIcon) {
    auto perk = GameService::GetService(21001);
    EXPECT_EQ(perk->stationCode(), 0);
    EXPECT_EQ(perk->GetText("Title"), Module::Language::GetContent("9601"));
    EXPECT_EQ(perk->GetText("Des"), Module::Language::GetContent("9611"));
    EXPECT_EQ(perk->GetText("GetDes"), Module::Language::GetContent("9621"));
    EXPECT_EQ(perk->GetText("rewardCount"), "");
    std::shared_ptr<engine::Sprite> icon;
    // The icon comes through the callback, so the frames below give it time to arrive before it is
    // checked.
    perk->GetIcon("High", [&](std::shared_ptr<engine::Sprite> s) { icon = std::move(s); });
    Frames(3);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, "service_noads");
}

TEST_F(GameServiceTest, AnUnknownPerkClassIsLoggedAndPlain) {
    // Works on a copy, so the changed class name stays out of the table's own row.
    auto data = std::make_shared<Module::ServiceData>(*Module::DataMgr::Instance().GetSqlService<Module::ServiceData>().WhereID(21001));
    data->field = "NoSuchService";
    engine::LogCapture log;
    auto perk = GameService::GetService(data);
    ASSERT_NE(perk, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<NoAdsService>(perk), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
    // The plain perk hands back the amount it was given, while the no-ads perk turns 5 into 1.
    EXPECT_FLOAT_EQ(perk->GetReward(2, Module::RewardFlag::None), 2);
}

TEST_F(GameServiceTest, ARedeemCodeGrantsItsAvailableRewards) {
    // Three elements give two rewards: the 7 is not a string and is skipped without spoiling the
    // others. The number after the bar becomes dbCount, so "45001|2" counts 2.
    const CDKey key(engine::Json::parse(R"(["21001|1", "45001|2", 7])"));
    ASSERT_EQ(key.rewards().size(), 2u);
    EXPECT_FLOAT_EQ(key.rewards()[1]->dbCount(), 2);
    const auto granted = CDKey(engine::Json::parse(R"(["21001|1"])")).GetReward();
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_TRUE(GameService::ContainService(ServiceType::NoAds));
    EXPECT_TRUE(CDKey(engine::Json::parse("[]")).GetReward().empty());
}

}  // namespace
}  // namespace Game
