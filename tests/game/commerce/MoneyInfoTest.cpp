// Currencies: gains with their rounding, totals, largest grant and event, written encrypted under
// the player id; unreadable amounts kept aside; spends and price lists with the lack popup.
#include "game/commerce/MoneyInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "MoneyWorld.h"
#include "engine/core/Log.h"

namespace Game {
namespace {

using Testing::MoneyWorld;

// Grants and spends money through MoneyInfo, then compares the live count, the events collected in
// changes and the save row read back with Reopened. The row holds each amount encrypted, so a
// stored amount goes through Decrypt first. Running totals are compared as differences from their
// value before the step. Price lists go through Enough, which only answers, and Spend, which takes
// the money or, when it falls short, may show the popup.
struct GainCase {
    const char* name;
    int32_t start;
    float grant;
    Module::RewardFlag flag;
    // The largest grant on record before the gain; max is the record expected after it.
    int32_t presetMax;
    int32_t count;
    // How much the running total grows, which can differ from the growth of the balance when the
    // grant has a fraction or the balance reaches its limit.
    int32_t totalAdded;
    int32_t max;
    int32_t event;
};

class MoneyGainTest : public MoneyWorld, public ::testing::WithParamInterface<GainCase> {};

TEST_P(MoneyGainTest, AGainRoundsCountsAndIsWrittenEncrypted) {
    const GainCase& c = GetParam();
    Start(c.start, 0);
    // Set after Start, so the case begins from this record whatever Start has done.
    engine::Prefs::SetInt("MaxCashCount", c.presetMax);
    const int32_t totalBefore = Account()->totalCash;
    // The return value is the grant as asked, fraction included: 0.5 comes back as 0.5 although
    // the balance does not move.
    EXPECT_FLOAT_EQ(Cash().GetReward(c.grant, c.flag), c.grant);
    EXPECT_EQ(Cash().count(), c.count);
    EXPECT_EQ(Account()->totalCash - totalBefore, c.totalAdded);
    EXPECT_EQ(Cash().maxGetCount(), c.max);
    // One event for each gain, even for one that rounds to 0.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(MoneyType::Cash, c.event));
    const Module::PlayerSaveData stored = Reopened();
    EXPECT_EQ(Decrypt(stored.cash), std::to_string(c.count));
    EXPECT_EQ(stored.totalCash - totalBefore, c.totalAdded);
}

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

// The balance rounds halves to even, so 0.5 adds 0 and 1.5 adds 2, while total, record and event
// drop the fraction and take 1.5 as 1. 16,777,216 is 2^24, above which a float cannot hold each
// whole number, so the sum must not be made in float. Ten below the limit, a grant of 1000 stops
// at the limit, yet total, record and event still show 1000. NoRecord leaves only the record
// alone.
INSTANTIATE_TEST_SUITE_P(Gains, MoneyGainTest,
                         ::testing::Values(GainCase{"HalfRoundsToEven", 10, 0.5f, Module::RewardFlag::None, 0, 10, 0, 0, 0},
                                           GainCase{"OneAndAHalfRoundsUp", 10, 1.5f, Module::RewardFlag::None, 0, 12, 1, 1, 1},
                                           GainCase{"NoRecordKeepsTheLargestGrant", 10, 50, Module::RewardFlag::NoRecord, 20, 60, 50, 20, 50},
                                           GainCase{"LargerGrantIsRecorded", 10, 50, Module::RewardFlag::None, 20, 60, 50, 50, 50},
                                           GainCase{"GrantEqualToTheLargest", 10, 50, Module::RewardFlag::None, 50, 60, 50, 50, 50},
                                           GainCase{"ExactBeyondSinglePrecision", 16'777'216, 1, Module::RewardFlag::None, 0, 16'777'217, 1, 1, 1},
                                           GainCase{"HeldAtTheInt32Limit", kIntMax - 10, 1000, Module::RewardFlag::None, 0, kIntMax, 1000, 1000, 1000}),
                         [](const ::testing::TestParamInfo<GainCase>& info) { return std::string(info.param.name); });

// Covers text that is no ciphertext at all and text that was encrypted properly but with a
// different key; both must end the same way.
struct UnreadableCase {
    const char* name;
    bool otherKey;
};

class MoneyUnreadableTest : public MoneyWorld, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(MoneyUnreadableTest, TheTextIsKeptBeforeTheColumnIsWrittenAgain) {
    const std::string text = GetParam().otherKey ? *Module::EncryptionHelper::AesEncrypt("5000", "0123456789abcdef0123456789abcdef") : "garbage!";
    auto row = Account();
    row->cash = text;
    Module::DataMgr::Instance().GetSqlService<Module::PlayerSaveData>().Update(std::vector{row});
    engine::LogCapture log;
    // Builds the entities again so that they read the column just written; the failed read gives 0
    // and one error.
    PropEntity::Build();
    EXPECT_EQ(Cash().count(), 0);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].find(text), std::string::npos) << "the text itself is never logged";
    // This gain writes the column again, 0 + 5 = 5, and so destroys the unreadable text. That text
    // must be in the side file by then.
    Cash().GetReward(5, Module::RewardFlag::None);
    EXPECT_EQ(Decrypt(Reopened().cash), "5");
    std::ifstream file(engine::Paths::PersistentData() / MoneyInfo::UnreadableFile);
    std::stringstream kept;
    kept << file.rdbuf();
    // One line for each text: time, column and the text unchanged, divided by tabs, so the amount
    // can still be looked into later.
    EXPECT_EQ(kept.str(), "2024-03-01 10:00:00\tcash\t" + text + "\n");
}

INSTANTIATE_TEST_SUITE_P(Texts, MoneyUnreadableTest, ::testing::Values(UnreadableCase{"Garbage", false}, UnreadableCase{"AnotherPlayersKey", true}),
                         [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

// An empty column means no money yet, so unlike unreadable text it logs nothing.
TEST_F(MoneyWorld, AnEmptyColumnReadsZeroWithoutComplaint) {
    engine::LogCapture log;
    PropEntity::Build();
    EXPECT_EQ(Cash().count(), 0);
    EXPECT_EQ(Gems().count(), 0);
    EXPECT_TRUE(log.Errors().empty());
}

struct SpendCase {
    const char* name;
    int32_t spend;
    bool result;
    int32_t count;
};

class MoneySpendTest : public MoneyWorld, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(MoneySpendTest, ASpendTakesExactlyTheAmountOrNothing) {
    const SpendCase& c = GetParam();
    Start(100, 0);
    const int32_t spentBefore = Account()->consumCash;
    EXPECT_EQ(Cash().SpendMoney(c.spend), c.result);
    EXPECT_EQ(Cash().count(), c.count);
    const Module::PlayerSaveData stored = Reopened();
    // Holds for both outcomes: 30 spent leaves 70 and adds 30 to the total, while a refused spend
    // leaves 100 and adds 0.
    EXPECT_EQ(stored.consumCash - spentBefore, 100 - c.count);
    if (c.result) {
        EXPECT_EQ(Decrypt(stored.cash), std::to_string(c.count));
        ASSERT_EQ(changes.size(), 1u);
        // The event carries the spent amount as a positive number, just as a gain does, so a
        // listener cannot tell the two apart by sign.
        EXPECT_EQ(changes[0], std::make_pair(MoneyType::Cash, c.spend));
    } else {
        EXPECT_TRUE(changes.empty());
    }
}

// A negative amount has to be refused, since subtracting -1 would add money. Spending the whole
// balance is allowed and leaves 0.
INSTANTIATE_TEST_SUITE_P(Spends, MoneySpendTest,
                         ::testing::Values(SpendCase{"Negative", -1, false, 100}, SpendCase{"TooMuch", 101, false, 100},
                                           SpendCase{"Exact", 100, true, 0}, SpendCase{"Thirty", 30, true, 70}),
                         [](const ::testing::TestParamInfo<SpendCase>& info) { return std::string(info.param.name); });

TEST_F(MoneyWorld, APriceListShortOfGemsShowsTheGemTextAndSpendsNothing) {
    Start(100, 3);
    // The cash part could be paid, but 5 gems against 3 fail the whole list. The check must
    // therefore cover every cost before the first one is taken.
    EXPECT_FALSE(MoneyInfo::Spend(MoneySpendFlag::None, {Cost(MoneyType::Cash, 50), Cost(MoneyType::Gemstone, 5)}));
    EXPECT_EQ(Cash().count(), 100);
    EXPECT_EQ(Gems().count(), 3);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(PopupText(), Module::Language::GetContent("1717"));
    Module::CommonPopup* box = Module::CommonPopup::Instance();
    EXPECT_EQ(box->title->text, Module::Language::GetContent("701"));
    EXPECT_EQ(box->buttons[0].noIconContent->text, Module::Language::GetContent("702"));
    // The box has a single button here, and pressing it leads on to the store window.
    EXPECT_FALSE(box->buttons[1].button->gameObject()->activeSelf());
    box->buttons[0].button->Press();
    Frames(2);
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    EXPECT_EQ(Module::UIController::Instance().windows().count("StoreUI"), 1u);
}

TEST_F(MoneyWorld, ShortCashShowsTheCashText) {
    Start(10, 0);
    MoneyInfo* lack = nullptr;
    // Enough names the currency that falls short through the pointer, which is how a caller can
    // pick the right text.
    EXPECT_FALSE(MoneyInfo::Enough({Cost(MoneyType::Cash, 50)}, &lack));
    EXPECT_EQ(lack, &Cash());
    EXPECT_FALSE(MoneyInfo::Spend(MoneySpendFlag::None, {Cost(MoneyType::Cash, 50)}));
    EXPECT_EQ(PopupText(), Module::Language::GetContent("1716"));
}

TEST_F(MoneyWorld, APriceListIsPaidInFullOrNotAtAll) {
    Start(100, 10);
    // Each 60 alone fits into 100, but together they need 120, so costs in the same currency have
    // to be added up before the check.
    EXPECT_FALSE(MoneyInfo::Spend(MoneySpendFlag::None, {Cost(MoneyType::Cash, 60), Cost(MoneyType::Cash, 60)}));
    EXPECT_EQ(Cash().count(), 100);
    EXPECT_TRUE(MoneyInfo::Spend(MoneySpendFlag::None, {Cost(MoneyType::Cash, 60), Cost(MoneyType::Gemstone, 10)}));
    EXPECT_EQ(Cash().count(), 40);
    EXPECT_EQ(Gems().count(), 0);
    // One event for each cost, in the order of the list.
    EXPECT_EQ(changes, (std::vector<std::pair<MoneyType, int32_t>>{{MoneyType::Cash, 60}, {MoneyType::Gemstone, 10}}));
}

TEST_F(MoneyWorld, AnEmptyListIsEnoughButSpendsNothing) {
    // Starts out pointing at a currency, so the null below proves that Enough clears it.
    MoneyInfo* lack = &Cash();
    EXPECT_TRUE(MoneyInfo::Enough({}, &lack));
    EXPECT_EQ(lack, nullptr);
    // A false from Spend does not always mean a lack of money: an empty list is enough, yet
    // nothing is spent.
    EXPECT_FALSE(MoneyInfo::Spend(MoneySpendFlag::None, {}));
}

TEST_F(MoneyWorld, NotToShopChecksEveryCostWithoutThePopup) {
    Start(100, 3);
    // The same shortage of gems as in the popup test; the flag changes only what is shown, and the
    // cash stays untouched.
    EXPECT_FALSE(MoneyInfo::Spend(MoneySpendFlag::NotToShop, {Cost(MoneyType::Cash, 50), Cost(MoneyType::Gemstone, 5)}));
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    EXPECT_EQ(Cash().count(), 100);
    EXPECT_TRUE(MoneyInfo::Spend(MoneySpendFlag::NotToShop, {Cost(MoneyType::Cash, 50), Cost(MoneyType::Gemstone, 3)}));
    EXPECT_EQ(Cash().count(), 50);
    EXPECT_EQ(Gems().count(), 0);
}

TEST_F(MoneyWorld, OwnMoneyGrantsThroughTheProp) {
    MoneyInfo::OwnMoney(MoneyType::Gemstone, 7);
    EXPECT_EQ(Gems().count(), 7);
    EXPECT_EQ(Decrypt(Reopened().gemstone), "7");
}

TEST_F(MoneyWorld, TheCurrenciesAreTheRegistrysEntitiesOfTheirRows) {
    EXPECT_EQ(MoneyInfo::GetMoneyEntity(MoneyType::Cash), PropEntity::GetEntity(20012));
    EXPECT_EQ(MoneyInfo::GetMoneyEntity(MoneyType::Gemstone), PropEntity::GetEntity(20013));
    // None has no entity, so a caller that may pass it has to be ready for null.
    EXPECT_EQ(MoneyInfo::GetMoneyEntity(MoneyType::None), nullptr);
    // The reward lookup ends at the same object as the currency lookup, so a grant by either way
    // changes one balance.
    EXPECT_EQ(Commercialize::GetReward(20012).get(), static_cast<Module::IRewardObject*>(&Cash()));
    EXPECT_TRUE(Cash().showDropGain());
    EXPECT_EQ(Cash().GetText("Title"), Module::Language::GetContent("8012"));
}

}  // namespace
}  // namespace Game
