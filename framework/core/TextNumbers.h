#pragma once
// The number readers behind ExtendUtil's conversions, inline because tables read thousands of
// cells through them.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "framework/core/TextDigits.h"

namespace Module {

class TextNumbers {
public:
    // "[ws][+|-]digits[ws]" (one sign at most); out of range fails.
    template <class I>
    static std::optional<I> ParseInteger(std::string_view s) {
        const char* b = s.data();
        const char* e = b + s.size();
        while (b < e && IsWhite(*b)) ++b;
        while (e > b && IsWhite(e[-1])) --e;
        // One sign at most: '+' is skipped, '-' is left to from_chars, which takes it with the
        // digits and reports overflow.
        const char* digits = b < e && (*b == '+' || *b == '-') ? b + 1 : b;
        if (digits == e || !IsAsciiDigit(*digits)) return std::nullopt;
        if (*b == '+') ++b;
        I value{};
        const auto res = std::from_chars(b, e, value);
        if (res.ec != std::errc() || res.ptr != e) return std::nullopt;
        return value;
    }

    // "[ws][+|-]digits[,digits...][.digits][(e|E)[+|-]digits][ws]": ',' counts only after the
    // first digit and before the point, and is ignored. NaN, infinities, hex and overflow fail.
    template <class F>
    static std::optional<F> ParseFloating(std::string_view s) {
        const char* b = s.data();
        const char* e = b + s.size();
        while (b < e && IsWhite(*b)) ++b;
        while (e > b && IsWhite(e[-1])) --e;
        bool negative = false;
        if (b < e && (*b == '-' || *b == '+')) negative = *b++ == '-';
        if (b == e || !(IsAsciiDigit(*b) || *b == '.')) return std::nullopt;
        F value{};
        const auto res = std::from_chars(b, e, value);
        if (res.ec == std::errc() && res.ptr != e && *res.ptr == ',') {
            const auto grouped = ParseGrouped<F>(b, e);
            if (!grouped) return std::nullopt;
            value = *grouped;
        } else if (res.ec != std::errc() || res.ptr != e) {
            return std::nullopt;
        }
        if (!std::isfinite(value)) return std::nullopt;
        return negative ? -value : value;
    }

private:
    template <class F>
    static std::optional<F> ParseGrouped(const char* b, const char* e);
};

}  // namespace Module
