#pragma once
// Culture-neutral .NET-style number formatting: the standard formats D, X, F, N, P, C, E, G, R
// (with an optional precision, "F1", "D2", "P0") and custom formats of '0', '#', '.', ',',
// '%', sections separated by ';', quoted literals and '\' escapes.
//
// Floating values are first rounded to 7 significant digits (float) or 15 (double), then to the
// asked decimals, halves away from zero: 0.35f with "F1" gives "0.4". The default text of a float
// is "G" (7 significant digits); that of a double is the shortest text that reads back the same.
// Percent is "n%", currency "$n" / "-$n" (symbol settable), groups of three with ','.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Module {

class NumberFormat {
public:
    // An integer of `bytes` width (1, 2, 4 or 8; the width matters for "X" of negatives).
    static std::optional<std::string> FormatInteger(bool negative, uint64_t magnitude, int32_t bytes, std::string_view format);
    static std::optional<std::string> FormatInt64(int64_t value, std::string_view format, int32_t bytes = 8);
    static std::optional<std::string> FormatUInt64(uint64_t value, std::string_view format, int32_t bytes = 8) {
        return FormatInteger(false, value, bytes, format);
    }
    // `single` marks a 32-bit float (7 significant digits instead of 15).
    static std::optional<std::string> FormatFloating(double value, bool single, std::string_view format);

    static void SetCurrencySymbol(std::string symbol);
    static const std::string& CurrencySymbol();
};

}  // namespace Module
