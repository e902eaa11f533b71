#include "game/commerce/MoneyAmount.h"

#include <cmath>
#include <limits>

#include "framework/core/GameDebug.h"

namespace Game::MoneyAmount {
namespace {

constexpr double kMin = std::numeric_limits<int32_t>::min();
constexpr double kMax = std::numeric_limits<int32_t>::max();

int32_t Clamp(double value, std::string_view what) {
    if (std::isnan(value)) {
        Module::GameDebug::LogErrorFormat("{0}: the amount is not a number, 0 stands", what);
        return 0;
    }
    if (value < kMin || value > kMax) {
        Module::GameDebug::LogErrorFormat("{0}: the amount is beyond the int32 range, held at the limit", what);
        return value < kMin ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(value);
}

}  // namespace

int32_t Saturate(int64_t value, std::string_view what) { return Clamp(static_cast<double>(value), what); }

int32_t Truncate(double value, std::string_view what) { return Clamp(std::trunc(value), what); }

int32_t AddRounded(int32_t count, float grant, std::string_view what) {
    // Both terms are exact in double, and so is their sum for every int32 and float short of
    // 2^53; rint rounds halves to even in the default rounding mode.
    return Clamp(std::rint(static_cast<double>(count) + static_cast<double>(grant)), what);
}

}  // namespace Game::MoneyAmount
