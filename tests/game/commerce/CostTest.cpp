// Costs: same-currency sums and differences, mixed currencies, the float forms truncated toward
// zero and held to the int32 range, the cost lists of the tables and the currency codes.
#include "game/commerce/Cost.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/Log.h"
#include "game/commerce/MoneyInfo.h"

namespace Game {
namespace {

// Checks the arithmetic of Cost as a table of cases, then the parsing of cost lists and the
// mapping of currency codes. Each case carries its operation, the expected result and the number
// of errors it may log, so a result that is right but logged wrongly also fails. Where operands
// don't fit together or leave the int32 range, the operators still return a value and report the
// problem in the log.
struct CostCase {
    const char* name;
    // Held as a function so that the operator runs inside the test, under its log capture, and not
    // while the list of cases is being built.
    std::function<Cost()> make;
    Cost expected;
    size_t errors;
};

class CostOperatorTest : public ::testing::TestWithParam<CostCase> {};

TEST_P(CostOperatorTest, TheOperatorGivesTheExpectedCost) {
    // The capture has to exist before make is called, or the errors of the operator would not be
    // counted.
    engine::LogCapture log;
    EXPECT_EQ(GetParam().make(), GetParam().expected);
    EXPECT_EQ(log.Errors().size(), GetParam().errors);
}

// An amount of 3 leaves fractions to cut off: 2.5 times 3 is 7.5 and gives 7, and -0.5 times 3 is
// -1.5 and gives -1, where rounding down would give -2.
const Cost kCash3(MoneyType::Cash, 3);
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The order of a difference matters: 1 - 3 gives -2, while 3 - 0.5 is 2.5 and gives 2. Mixed
// currencies give the default cost with one error, and a float product or an int32 sum above the
// range gives kMax, also with one error.
INSTANTIATE_TEST_SUITE_P(
    Operators, CostOperatorTest,
    ::testing::Values(CostCase{"SameCurrencySum", [] { return Cost(MoneyType::Cash, 10) + kCash3; }, Cost(MoneyType::Cash, 13), 0},
                      CostCase{"SameCurrencyDifference", [] { return Cost(MoneyType::Gemstone, 10) - Cost(MoneyType::Gemstone, 15); }, Cost(MoneyType::Gemstone, -5), 0},
                      CostCase{"MixedCurrenciesGiveTheDefault", [] { return Cost(MoneyType::Cash, 10) - Cost(MoneyType::Gemstone, 5); }, Cost(), 1},
                      CostCase{"FloatTimesCostTruncates", [] { return 2.5f * kCash3; }, Cost(MoneyType::Cash, 7), 0},
                      CostCase{"CostTimesFloat", [] { return kCash3 * 0.5f; }, Cost(MoneyType::Cash, 1), 0},
                      CostCase{"FloatMinusCostLeftFirst", [] { return 1.0f - kCash3; }, Cost(MoneyType::Cash, -2), 0},
                      CostCase{"CostMinusFloat", [] { return kCash3 - 0.5f; }, Cost(MoneyType::Cash, 2), 0},
                      CostCase{"FloatPlusCost", [] { return 0.9f + kCash3; }, Cost(MoneyType::Cash, 3), 0},
                      CostCase{"NegativeTruncatesTowardZero", [] { return -0.5f * kCash3; }, Cost(MoneyType::Cash, -1), 0},
                      CostCase{"FloatOverflowIsHeld", [] { return 1e10f * kCash3; }, Cost(MoneyType::Cash, kMax), 1},
                      CostCase{"SumOverflowIsHeld", [] { return Cost(MoneyType::Cash, kMax) + kCash3; }, Cost(MoneyType::Cash, kMax), 1}),
    [](const ::testing::TestParamInfo<CostCase>& info) { return std::string(info.param.name); });

TEST(CostTest, ADefaultCostHasNoAmountAndNoCurrency) {
    EXPECT_EQ(Cost().cost, 0);
    EXPECT_EQ(Cost().type, MoneyType::None);
}

TEST(CostTest, CreatCostMakesOneCostPerType) {
    EXPECT_EQ(Cost::CreatCost("20012_20013", "100_5"), (std::vector<Cost>{Cost(MoneyType::Cash, 100), Cost(MoneyType::Gemstone, 5)}));
    // Types and amounts are paired by position and the types lead: the spare amount 5 is dropped,
    // while a type without an amount, as below, is left out and logged once.
    EXPECT_EQ(Cost::CreatCost("20012", "100_5"), (std::vector<Cost>{Cost(MoneyType::Cash, 100)}));
    engine::LogCapture log;
    EXPECT_EQ(Cost::CreatCost("20012_20013", "100").size(), 1u);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(CostTest, TheTablesCurrencyCodes) {
    EXPECT_EQ(MoneyInfo::ConvertType(0), MoneyType::Cash);
    EXPECT_EQ(MoneyInfo::ConvertType(1), MoneyType::Cash);
    EXPECT_EQ(MoneyInfo::ConvertType(2), MoneyType::Gemstone);
    // A code without a meaning of its own falls back to cash; of the four tried here only 2 gives
    // gemstones.
    EXPECT_EQ(MoneyInfo::ConvertType(7), MoneyType::Cash);
}

}  // namespace
}  // namespace Game
