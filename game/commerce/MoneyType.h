#pragma once
// The two currencies (their values are the prop ids of the currency rows) and the flags of a
// price-list spend.
#include <cstdint>

namespace Game {

// A currency; 0 is no currency (the default Cost).
enum class MoneyType : int32_t { None = 0, Cash = 20012, Gemstone = 20013 };

// Flags of MoneyInfo::Spend.
enum class MoneySpendFlag : int32_t { None = 0, NotToShop = 1 };
constexpr bool HasFlag(MoneySpendFlag set, MoneySpendFlag bit) { return (static_cast<int32_t>(set) & static_cast<int32_t>(bit)) != 0; }

}  // namespace Game
