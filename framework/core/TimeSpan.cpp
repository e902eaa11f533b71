/*
 * Turns counts of days, hours and smaller units into ticks, and ticks into text. The From methods
 * share one scaling helper that clamps instead of overflowing. Formatting splits the unsigned
 * magnitude into parts once, then takes either the standard branch or a token loop for custom
 * patterns.
 */
#include "framework/core/TimeSpan.h"

#include <cmath>

#include "framework/core/TextDigits.h"

namespace Module {
namespace {

// NaN gives Zero, and infinities land on the limits. For example, 1.5 seconds times 10,000,000
// gives 15,000,000 ticks.
TimeSpan FromUnits(double value, double ticksPerUnit) {
    const double ticks = value * ticksPerUnit;
    if (std::isnan(ticks)) return TimeSpan::Zero;
    // The limits are tested before llround, whose result is unspecified when it does not fit in 64
    // bits.
    if (ticks >= 9.2233720368547e18) return TimeSpan::MaxValue;
    if (ticks <= -9.2233720368547e18) return TimeSpan::MinValue;
    return TimeSpan(static_cast<int64_t>(std::llround(ticks)));
}

// Negating as unsigned keeps INT64_MIN valid: it gives 2^63, which a signed negation cannot hold.
uint64_t Magnitude(int64_t ticks) { return ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks); }

}  // namespace

TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, static_cast<double>(TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, static_cast<double>(TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, static_cast<double>(TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, static_cast<double>(TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, static_cast<double>(TicksPerMillisecond)); }

// Dereferencing without a test relies on "c" taking the standard branch, which returns text for
// every span.
std::string TimeSpan::ToString() const { return *TryFormat("c"); }

std::optional<std::string> TimeSpan::TryFormat(std::string_view format) const {
    const uint64_t mag = Magnitude(ticks_);
    const auto days = static_cast<int64_t>(mag / TicksPerDay);
    const auto hours = static_cast<int64_t>(mag / TicksPerHour % 24);
    const auto minutes = static_cast<int64_t>(mag / TicksPerMinute % 60);
    const auto seconds = static_cast<int64_t>(mag / TicksPerSecond % 60);
    const auto fraction = static_cast<int64_t>(mag % TicksPerSecond);
    std::string out;
    if (format.empty() || format == "c" || format == "t" || format == "T" || format == "g" || format == "G") {
        const bool general = format == "g" || format == "G";
        if (ticks_ < 0) out += '-';
        if (format == "G") {
            AppendPadded(out, days, 1);
            out += ':';
        } else if (days != 0) {
            AppendPadded(out, days, 1);
            out += general ? ':' : '.';
        }
        AppendPadded(out, hours, format == "g" ? 1 : 2);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        std::string digits;
        // Seven digits keep the leading zeros of the fraction: 50 ms is 500,000 ticks, written
        // "0500000", which "g" trims to "05".
        AppendPadded(digits, fraction, 7);
        if (format == "g") {
            while (!digits.empty() && digits.back() == '0') digits.pop_back();
        } else if (format != "G" && fraction == 0) {
            digits.clear();
        }
        if (!digits.empty()) out += '.' + digits;
        return out;
    }
    // Custom patterns write no sign, so -90 s and 90 s both give "01:30" for "mm':'ss".
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        size_t n = 1;
        while (i + n < format.size() && format[i + n] == c) ++n;
        switch (c) {
            case 'd': if (n > 8) return std::nullopt; AppendPadded(out, days, n); break;
            case 'h': if (n > 2) return std::nullopt; AppendPadded(out, hours, n); break;
            case 'm': if (n > 2) return std::nullopt; AppendPadded(out, minutes, n); break;
            case 's': if (n > 2) return std::nullopt; AppendPadded(out, seconds, n); break;
            case 'f': case 'F': {
                if (n > 7) return std::nullopt;
                std::string digits;
                AppendPadded(digits, fraction, 7);
                // Cuts rather than rounds: a fraction of 1299999 under "ff" gives "12".
                digits.resize(n);
                if (c == 'F') while (!digits.empty() && digits.back() == '0') digits.pop_back();
                out += digits;
                break;
            }
            case '\'': case '"': case '\\':
                // The consumed length replaces the run length, so the closing quote is skipped
                // too.
                n = AppendQuoted(format, i, out);
                if (n == 0) return std::nullopt;
                break;
            case '%': n = 1; break;
            default: return std::nullopt;
        }
        i += n;
    }
    return out;
}

}  // namespace Module
