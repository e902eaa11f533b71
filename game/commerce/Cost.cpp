/*
 * Parses price lists and does the arithmetic on costs. Sums and differences of two costs are
 * formed in 64 bits and then saturated by Combine; the operators with a float go through
 * WithAmount, which keeps the currency of the Cost operand.
 */
#include "game/commerce/Cost.h"

#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/core/TextDigits.h"
#include "game/commerce/MoneyAmount.h"

namespace Game {
namespace {

// The caller works out the amount before the currencies are compared; on a mismatch it is
// discarded and the result is 0 of None.
Cost Combine(const Cost& left, const Cost& right, int64_t amount) {
    if (left.type != right.type) {
        Module::GameDebug::LogError("Left type!= right type");
        return Cost();
    }
    return Cost(left.type, MoneyAmount::Saturate(amount, "Cost"));
}

Cost WithAmount(const Cost& c, float amount) { return Cost(c.type, MoneyAmount::Truncate(amount, "Cost")); }

}  // namespace

// Types "1_2" with amounts "100_5" give 100 of type 1 and 5 of type 2. With amounts "100" only the
// first cost is made, because a type without an amount is logged and ends the loop. Surplus
// amounts are ignored.
std::vector<Cost> Cost::CreatCost(std::string_view type, std::string_view cost) {
    const std::vector<std::string_view> types = Module::SplitKeepEmpty(type, '_');
    const std::vector<std::string_view> costs = Module::SplitKeepEmpty(cost, '_');
    std::vector<Cost> out;
    out.reserve(types.size());
    for (size_t i = 0; i < types.size(); ++i) {
        if (i >= costs.size()) {
            Module::GameDebug::LogErrorFormat("Cost.CreatCost: no amount for entry {0}", static_cast<int32_t>(i));
            break;
        }
        out.emplace_back(static_cast<MoneyType>(Module::ExtendUtil::ToInt(types[i])), Module::ExtendUtil::ToInt(costs[i]));
    }
    return out;
}

Cost operator+(const Cost& left, const Cost& right) { return Combine(left, right, int64_t{left.cost} + right.cost); }
Cost operator-(const Cost& left, const Cost& right) { return Combine(left, right, int64_t{left.cost} - right.cost); }
Cost operator+(float left, const Cost& right) { return WithAmount(right, left + static_cast<float>(right.cost)); }
Cost operator+(const Cost& left, float right) { return WithAmount(left, static_cast<float>(left.cost) + right); }
Cost operator-(float left, const Cost& right) { return WithAmount(right, left - static_cast<float>(right.cost)); }
Cost operator-(const Cost& left, float right) { return WithAmount(left, static_cast<float>(left.cost) - right); }
Cost operator*(float left, const Cost& right) { return WithAmount(right, left * static_cast<float>(right.cost)); }
Cost operator*(const Cost& left, float right) { return WithAmount(left, static_cast<float>(left.cost) * right); }

}  // namespace Game
