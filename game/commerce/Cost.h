#pragma once
// A price in one currency. Costs of one currency add and subtract; mixed currencies give the
// default cost (logged). With a float the amount is computed in single precision, left operand
// first, truncated toward zero and held to the int32 range.
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/commerce/MoneyType.h"

namespace Game {

struct Cost {
    int32_t cost = 0;                  // the amount
    MoneyType type = MoneyType::None;  // the currency

    Cost() = default;
    Cost(MoneyType moneyType, int32_t value) : cost(value), type(moneyType) {}

    // Element i is Cost(type i, amount i) of the two '_' lists; one element per type entry.
    static std::vector<Cost> CreatCost(std::string_view type, std::string_view cost);

    friend bool operator==(const Cost&, const Cost&) = default;
};

Cost operator+(const Cost& left, const Cost& right);
Cost operator-(const Cost& left, const Cost& right);
Cost operator+(float left, const Cost& right);
Cost operator+(const Cost& left, float right);
Cost operator-(float left, const Cost& right);
Cost operator-(const Cost& left, float right);
Cost operator*(float left, const Cost& right);
Cost operator*(const Cost& left, float right);

}  // namespace Game
