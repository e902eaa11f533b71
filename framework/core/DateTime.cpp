/*
 * Converts between a single tick count and calendar fields, does date arithmetic, and formats and
 * parses dates. DateToTicks and Split are inverses built on the same cumulative month tables, and
 * the constructors, AddMonths and TryParse go through the former. Range checks come before the
 * unchecked construction from ticks, so each stored count stays within 0 to MaxTicks. The
 * arithmetic and constructors report bad input by throwing, while TryFormat and TryParse return
 * nullopt.
 */
#include "framework/core/DateTime.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/core/WallClock.h"
#include "framework/core/TextDigits.h"

namespace Module {
namespace {

// Leap days are included: 400 years hold 97 of them, 100 years 24 and 4 years one, as in 4 * 365 +
// 1 = 1461.
constexpr int64_t DaysPer400Years = 146097;
constexpr int64_t DaysPer100Years = 36524;
constexpr int64_t DaysPer4Years = 1461;
// Entry m - 1 is the number of days before month m and entry m the number up to its end. The
// thirteenth entry gives December an end.
constexpr std::array<int32_t, 13> DaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int32_t, 13> DaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::array<std::string_view, 12> MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                         "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> DayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

bool ValidDate(int32_t y, int32_t mo, int32_t d) {
    // The month test must precede DaysInMonth, which throws for a month outside 1 to 12.
    return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DateTime::DaysInMonth(y, mo);
}

int64_t DateToTicks(int32_t y, int32_t mo, int32_t d) {
    const auto& table = DateTime::IsLeapYear(y) ? DaysToMonth366 : DaysToMonth365;
    const int64_t py = y - 1;
    // Counts whole days since 0001-01-01. For 2000-03-01, py is 1999: 729635 + 499 - 19 + 4 gives
    // 730119, and 60 days before March plus 1 - 1 make 730179.
    const int64_t days = py * 365 + py / 4 - py / 100 + py / 400 + table[static_cast<size_t>(mo - 1)] + d - 1;
    return days * TimeSpan::TicksPerDay;
}

int64_t CheckedTicks(long double ticks) {
    // The sum arrives as long double, so an overlarge one cannot wrap around as int64. The negated
    // form also rejects NaN.
    if (!(ticks >= 0 && ticks <= static_cast<long double>(DateTime::MaxTicks))) throw std::out_of_range("DateTime: result out of range");
    return static_cast<int64_t>(ticks);
}

// Rounds value * scale (ticks per unit) to whole milliseconds, as the calendar adders do.
int64_t UnitsToTicks(double value, int64_t ticksPerUnit) {
    const long double ms = static_cast<long double>(value) * (static_cast<long double>(ticksPerUnit) / TimeSpan::TicksPerMillisecond);
    // The full calendar spans about 3.16e14 ms, so this bound admits every useful offset while
    // keeping the later multiplication by 10000 inside int64.
    if (!std::isfinite(static_cast<double>(ms)) || std::fabs(ms) > 3.2e14L) throw std::out_of_range("DateTime: value out of range");
    // Halves round away from zero: 0.0625 s is 62.5 ms and becomes 63 ms, and -0.0625 s becomes
    // -63 ms.
    const long double rounded = ms >= 0 ? std::floor(ms + 0.5L) : std::ceil(ms - 0.5L);
    return static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond;
}

}  // namespace

DateTime::DateTime(int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
    ticks_ = ticks;
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second, int32_t millisecond) {
    if (!ValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        throw std::out_of_range("DateTime: component out of range");
    // Widening the hour first makes the sum 64-bit; the last millisecond of a day is
    // 863,999,990,000 ticks, beyond 32 bits.
    ticks_ = DateToTicks(year, month, day) + ((int64_t{hour} * 3600 + minute * 60 + second) * 1000 + millisecond) * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::Now() { return DateTime(engine::WallClock::LocalTicks()); }
DateTime DateTime::UtcNow() { return DateTime(engine::WallClock::UtcTicks()); }
DateTime DateTime::Today() { return Now().Date(); }

// Century years are leap only when divisible by 400: 2000 is, 1900 is not.
bool DateTime::IsLeapYear(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: month out of range");
    const auto& table = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    // Neighbouring cumulative entries differ by the month's length, for example 60 - 31 = 29 for a
    // leap February.
    return table[static_cast<size_t>(month)] - table[static_cast<size_t>(month - 1)];
}

// Peels off 400, 100, 4 and 1 year blocks. Day 730179 gives 4, 3, 24 and 3 with 60 days left, so
// the year is 1600 + 300 + 96 + 3 + 1 = 2000; in the leap table, 60 is 1 March.
void DateTime::Split(int32_t& year, int32_t& month, int32_t& day) const {
    int64_t n = ticks_ / TimeSpan::TicksPerDay;
    const int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int64_t y100 = n / DaysPer100Years;
    // The last day of a 400-year block, n = 146096, divides to 4 because the fourth century is one
    // day longer. It still belongs to century 3.
    if (y100 == 4) y100 = 3;
    n -= y100 * DaysPer100Years;
    const int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int64_t y1 = n / 365;
    // Likewise the 366th day of a leap year, n = 1460, would otherwise land in a fifth year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int32_t>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    // The fourth year of a group is leap, except in the last group of a century (y4 of 24) unless
    // that century closes the 400 years.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const auto& table = leap ? DaysToMonth366 : DaysToMonth365;
    // No month exceeds 31 days, so dividing by 32 never guesses too late a month and the loop only
    // has to move forward.
    int32_t m = static_cast<int32_t>(n >> 5) + 1;
    while (n >= table[static_cast<size_t>(m)]) ++m;
    month = m;
    day = static_cast<int32_t>(n - table[static_cast<size_t>(m - 1)] + 1);
}

// Year, Month and Day each repeat the whole split; code that needs several fields should call
// Split once, as AddMonths does.
int32_t DateTime::Year() const { int32_t y, m, d; Split(y, m, d); return y; }
int32_t DateTime::Month() const { int32_t y, m, d; Split(y, m, d); return m; }
int32_t DateTime::Day() const { int32_t y, m, d; Split(y, m, d); return d; }
int32_t DateTime::DayOfYear() const { return static_cast<int32_t>((ticks_ - DateTime(Year(), 1, 1).ticks_) / TimeSpan::TicksPerDay) + 1; }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // CheckedTicks has already proved the range, so the unchecked factory is enough.
    return FromTicksUnchecked(CheckedTicks(static_cast<long double>(ticks_) + static_cast<long double>(ticks)));
}
// These five adders round their argument to whole milliseconds, unlike AddTicks and Add, which
// take exact ticks.
DateTime DateTime::AddMilliseconds(double value) const { return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerMillisecond)); }
DateTime DateTime::AddSeconds(double value) const { return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double value) const { return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double value) const { return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double value) const { return AddTicks(UnitsToTicks(value, TimeSpan::TicksPerDay)); }

DateTime DateTime::AddMonths(int32_t months) const {
    // Limits the offset to 10000 years either way, which also keeps the sum below from
    // overflowing.
    if (months < -120000 || months > 120000) throw std::out_of_range("DateTime: months out of range");
    int32_t y, m, d;
    Split(y, m, d);
    const int32_t total = m - 1 + months;
    int32_t ny = y + total / 12;
    int32_t nm = total % 12;
    // Division truncates toward zero, so a negative remainder must borrow a year. January 2024
    // minus one month gives total -1, then month index 11 of 2023, which is December.
    if (nm < 0) { nm += 12; --ny; }
    ++nm;
    if (ny < 1 || ny > 9999) throw std::out_of_range("DateTime: result out of range");
    // 31 January 2023 plus one month becomes 28 February.
    const int32_t nd = std::min(d, DaysInMonth(ny, nm));
    return FromTicksUnchecked(DateToTicks(ny, nm, nd) + ticks_ % TimeSpan::TicksPerDay);
}

// StoredFormat holds only supported letters and plain separators, so the result is never nullopt.
std::string DateTime::ToString() const { return *TryFormat(StoredFormat); }

std::optional<std::string> DateTime::TryFormat(std::string_view format) const {
    if (format.empty()) return ToString();
    // A lone letter is a standard format. Each expands to a longer custom pattern, so the
    // recursion goes one level deep.
    if (format.size() == 1) {
        switch (format[0]) {
            case 'd': return TryFormat("MM/dd/yyyy");
            case 'D': return TryFormat("dddd, dd MMMM yyyy");
            case 'f': return TryFormat("dddd, dd MMMM yyyy HH:mm");
            case 'F': case 'U': return TryFormat("dddd, dd MMMM yyyy HH:mm:ss");
            case 'g': return TryFormat("MM/dd/yyyy HH:mm");
            case 'G': return TryFormat("MM/dd/yyyy HH:mm:ss");
            case 'm': case 'M': return TryFormat("MMMM dd");
            case 'o': case 'O': return TryFormat("yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff");
            case 'r': case 'R': return TryFormat("ddd, dd MMM yyyy HH':'mm':'ss 'GMT'");
            case 's': return TryFormat("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
            case 't': return TryFormat("HH:mm");
            case 'T': return TryFormat("HH:mm:ss");
            case 'u': return TryFormat("yyyy'-'MM'-'dd HH':'mm':'ss'Z'");
            case 'y': case 'Y': return TryFormat("yyyy MMMM");
            default: return std::nullopt;
        }
    }
    int32_t year, month, day;
    Split(year, month, day);
    const int32_t hour = Hour();
    std::string out;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        // A run of the same character forms one token, and its length selects the width or style.
        size_t n = 1;
        while (i + n < format.size() && format[i + n] == c) ++n;
        switch (c) {
            case 'y':
                // One or two letters use the year within its century, 2005 becoming 5; longer runs
                // use the full year.
                if (n <= 2) AppendPadded(out, year % 100, n == 1 ? 1 : 2);
                else AppendPadded(out, year, n);
                break;
            case 'M':
                if (n <= 2) AppendPadded(out, month, n);
                else out += n == 3 ? MonthNames[static_cast<size_t>(month - 1)].substr(0, 3) : MonthNames[static_cast<size_t>(month - 1)];
                break;
            case 'd':
                if (n <= 2) AppendPadded(out, day, n);
                else {
                    const auto name = DayNames[static_cast<size_t>(DayOfWeek())];
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            // Hours 0 and 12 both show as 12. Runs longer than two are consumed whole but written
            // with width 2.
            case 'h': AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, std::min<size_t>(n, 2)); break;
            case 'H': AppendPadded(out, hour, std::min<size_t>(n, 2)); break;
            case 'm': AppendPadded(out, Minute(), std::min<size_t>(n, 2)); break;
            case 's': AppendPadded(out, Second(), std::min<size_t>(n, 2)); break;
            case 'f': case 'F': {
                // A tick is 100 ns, so a second has just seven decimal places.
                if (n > 7) return std::nullopt;
                std::string digits;
                // Padding to seven digits first makes the cut a truncation to the leading places:
                // 50 ms is 500000 ticks, or 0500000, and fff keeps 050.
                AppendPadded(digits, ticks_ % TimeSpan::TicksPerSecond, 7);
                digits.resize(n);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // When F drops every digit, the point already written before it goes too, so
                    // whole seconds end without a dangling dot.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM"); break;
            case 'z': out += n == 1 ? "+0" : n == 2 ? "+00" : "+00:00"; break;
            case 'K': break;
            case 'g': out += "A.D."; break;
            case '\'': case '"': case '\\':
                n = AppendQuoted(format, i, out);
                // The returned length drives the step at the loop's end, so zero must leave here
                // or the loop would never advance.
                if (n == 0) return std::nullopt;
                break;
            case '%':
                // Skips only the sign, which lets a single letter be used as a custom token: %d
                // gives the day number, while d alone is the standard short date.
                n = 1;
                break;
            default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    text = TrimWhite(text);
    size_t pos = 0;
    // Takes at most maxDigits digits and fails below minDigits. Callers ask for four at most, so
    // value cannot overflow.
    auto number = [&](size_t minDigits, size_t maxDigits, int32_t& value) {
        size_t n = 0;
        value = 0;
        while (pos < text.size() && n < maxDigits && IsAsciiDigit(text[pos])) value = value * 10 + (text[pos++] - '0'), ++n;
        return n >= minDigits;
    };
    // Moves past the character even on a mismatch, which is harmless because each failed call ends
    // the parse.
    auto expect = [&](char c) { return pos < text.size() && text[pos++] == c; };
    int32_t y, mo, d, h = 0, mi = 0, s = 0;
    if (!number(4, 4, y) || !expect('-') || !number(1, 2, mo) || !expect('-') || !number(1, 2, d)) return std::nullopt;
    int64_t fraction = 0;
    // Text may end after the date, leaving midnight, or after the minutes, leaving zero seconds.
    // Anything else must continue with the expected separator.
    if (pos < text.size()) {
        if (text[pos] != ' ' && text[pos] != 'T') return std::nullopt;
        ++pos;
        if (!number(1, 2, h) || !expect(':') || !number(1, 2, mi)) return std::nullopt;
        if (pos < text.size()) {
            if (!expect(':') || !number(1, 2, s)) return std::nullopt;
            if (pos < text.size()) {
                if (!expect('.')) return std::nullopt;
                int64_t scale = TimeSpan::TicksPerSecond;
                size_t digits = 0;
                while (pos < text.size() && IsAsciiDigit(text[pos])) {
                    // Each digit is worth a tenth of the one before, starting at 1,000,000 ticks,
                    // so .25 adds 2,000,000 + 500,000. An eighth digit is rejected.
                    scale /= 10;
                    fraction += (text[pos++] - '0') * scale;
                    if (++digits > 7) return std::nullopt;
                }
                if (digits == 0 || pos != text.size()) return std::nullopt;
            }
        }
    }
    // Must run before DateToTicks, which indexes its table by month. Parsed numbers are never
    // negative, so the time needs upper bounds only.
    if (!ValidDate(y, mo, d) || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // The largest accepted text, 9999-12-31 23:59:59.9999999, equals MaxTicks, so no further range
    // check is needed.
    return FromTicksUnchecked(DateToTicks(y, mo, d) + (int64_t{h} * 3600 + mi * 60 + s) * TimeSpan::TicksPerSecond + fraction);
}

}  // namespace Module
