#pragma once
// Currency arithmetic held to the int32 range: out-of-range results saturate (logged), never
// overflow, and float-to-int conversion never leaves the range.
#include <cstdint>
#include <string_view>

namespace Game::MoneyAmount {

// The value clamped to the int32 range; logs `what` when it had to clamp.
int32_t Saturate(int64_t value, std::string_view what);
// The value truncated toward zero, clamped to the int32 range (NaN gives 0); logs a clamp.
int32_t Truncate(double value, std::string_view what);
// count + grant rounded to the nearest integer, halves to even, formed in double (exact for every
// int32 and float), clamped to the int32 range; logs a clamp.
int32_t AddRounded(int32_t count, float grant, std::string_view what);

}  // namespace Game::MoneyAmount
