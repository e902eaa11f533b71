/*
 * Reads numbers, flags, vectors and query texts from loose text, and formats durations, grouped
 * digits and prices. The list and vector readers split with empty parts kept and pass each part to
 * the tolerant ToFloat, so a bad part becomes 0 and the others keep their places. Query texts fill
 * a small case-insensitive collection, which GetHttpArgs then searches. The date rules compare
 * calendar fields rather than elapsed time.
 */
#include "framework/core/ExtendUtil.h"

#include <charconv>

#include "framework/core/NumberFormat.h"
#include "framework/core/StringFormat.h"

namespace Module {
template <class F>
std::optional<F> TextNumbers::ParseGrouped(const char* b, const char* e) {
    // std::from_chars knows no group separators, so the text is copied without them: "1,234.5"
    // becomes "1234.5". It also takes no leading blanks or '+', so text starting with either fails
    // here.
    std::string clean;
    clean.reserve(static_cast<size_t>(e - b));
    bool digit = false, point = false;
    for (const char* p = b; p < e; ++p) {
        const char c = *p;
        if (c == ',') {
            // A comma needs a digit before it and no point or exponent (`point` marks both): ",5"
            // and "1.5,0" fail, while "1,,2" reads as 12.
            if (!digit || point) return std::nullopt;
            continue;
        }
        if (IsAsciiDigit(c)) digit = true;
        else if (c == '.' || c == 'e' || c == 'E') point = true;
        clean += c;
    }
    F value{};
    const auto res = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // Fails on overflow and on leftover characters, as in "12x".
    if (res.ec != std::errc() || res.ptr != clean.data() + clean.size()) return std::nullopt;
    return value;
}

// The template body lives in this file, so each type used elsewhere needs its instantiation here.
template std::optional<float> TextNumbers::ParseGrouped<float>(const char*, const char*);
template std::optional<double> TextNumbers::ParseGrouped<double>(const char*, const char*);

std::optional<bool> ExtendUtil::TryParseBool(std::string_view text) {
    text = TrimWhite(text);
    if (EqualsIgnoreCase(text, "True")) return true;
    if (EqualsIgnoreCase(text, "False")) return false;
    return std::nullopt;
}

std::vector<float> ExtendUtil::ToFloatArray(std::string_view str, char spite) {
    std::vector<float> out;
    for (auto part : SplitKeepEmpty(str, spite)) out.push_back(ToFloat(part));
    return out;
}

glm::vec4 ExtendUtil::ToVector(std::string_view str, char spite) {
    glm::vec4 v(0.0f);
    if (str.empty()) return v;
    const auto parts = SplitKeepEmpty(str, spite);
    // Parts beyond the fourth are ignored and missing ones stay 0: "1,,3" split at ',' gives (1,
    // 0, 3, 0).
    for (size_t i = 0; i < 4 && i < parts.size(); ++i) v[static_cast<glm::length_t>(i)] = ToFloat(parts[i]);
    return v;
}

glm::vec3 ExtendUtil::ToVector(std::string_view str) {
    glm::vec3 v(0.0f);
    // Keeps size() - 2 below from wrapping around on shorter text.
    if (str.size() < 2) return v;
    const auto parts = SplitKeepEmpty(str.substr(1, str.size() - 2), ',');
    for (size_t i = 0; i < 3 && i < parts.size(); ++i) v[static_cast<glm::length_t>(i)] = ToFloat(parts[i]);
    return v;
}

std::string ExtendUtil::ToTimeShow(int32_t second, std::string_view timeFormat) {
    // Whole days drop out of the hours: 90000 seconds, or 25 hours, passes 1, 0, 0.
    const TimeSpan span(0, 0, second);
    return StringFormat::Format(timeFormat, span.Hours(), span.Minutes(), span.Seconds());
}

std::string ExtendUtil::ToTimeShow(float second, std::string_view timeFormat) {
    const double ms = static_cast<double>(second) * 1000.0;
    // Halves round away from zero for both signs. Rounding comes before the split into fields, so
    // 59.9996 seconds shows as 1 minute 0 seconds.
    const double rounded = ms >= 0 ? std::floor(ms + 0.5) : std::ceil(ms - 0.5);
    // Infinity and NaN show as a zero duration.
    const TimeSpan span = std::isfinite(rounded) ? TimeSpan::FromMilliseconds(rounded) : TimeSpan::Zero;
    return StringFormat::Format(timeFormat, span.Hours(), span.Minutes(), span.Seconds());
}

std::string ExtendUtil::SpiteDot(int64_t value) {
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    const uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, mag);
    std::string digits(buf, res.ptr);
    // Works from the right: 1234567 gets commas at 4 and 1. Six digits stop after position 3, so
    // no comma leads. The sign is added afterwards and never counts as a digit.
    for (int64_t pos = static_cast<int64_t>(digits.size()) - 3; pos >= 1; pos -= 3) digits.insert(static_cast<size_t>(pos), 1, ',');
    if (value < 0) digits.insert(digits.begin(), '-');
    return digits;
}

std::string ExtendUtil::ToPrice(float value) {
    // The general text decides the decimals: "6.99" gives 2 and "5" gives 0. It is also the
    // fallback when the currency format fails.
    const std::string general = NumberFormat::FormatFloating(value, true, "").value_or("");
    const size_t point = general.find('.');
    const size_t decimals = point == std::string::npos ? 0 : general.size() - point - 1;
    std::string spec = "C";
    AppendPadded(spec, static_cast<int64_t>(decimals), 1);
    return NumberFormat::FormatFloating(value, true, spec).value_or(general);
}

// The bounds may come in either order; std::clamp itself requires low <= high.
int32_t ExtendUtil::Clamp(int32_t value, int32_t from, int32_t to) { return std::clamp(value, std::min(from, to), std::max(from, to)); }
float ExtendUtil::Clamp(float value, float from, float to) { return std::clamp(value, std::min(from, to), std::max(from, to)); }
// Expects `from` to be the lower bound: in 0 to 10, 4 gives 0 and 5 gives 10.
float ExtendUtil::Spite(float value, float from, float to) { return (to - value) > (value - from) ? from : to; }

void QueryCollection::Add(std::string key, std::string value) {
    // A repeated key keeps its first spelling and gathers its values in order, so "a=1&A=2" makes
    // Get("a") return "1,2".
    for (auto& [k, values] : entries_)
        if (EqualsIgnoreCase(k, key)) {
            values.push_back(std::move(value));
            return;
        }
    entries_.push_back({std::move(key), {std::move(value)}});
}

std::optional<std::string> QueryCollection::Get(std::string_view key) const {
    for (const auto& [k, values] : entries_) {
        if (!EqualsIgnoreCase(k, key)) continue;
        std::string joined;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i) joined += ',';
            joined += values[i];
        }
        return joined;
    }
    return std::nullopt;
}

QueryCollection ExtendUtil::GetQueryString(std::string_view queryString) {
    QueryCollection result;
    std::string text;
    for (char c : queryString)
        if (c != '?') text += c;
    if (text.empty()) return result;
    for (auto part : SplitKeepEmpty(text, '&')) {
        if (part.empty()) continue;
        const auto kv = SplitKeepEmpty(part, '=');
        // A key without '=' is stored with an empty value, so Get returns empty text for it rather
        // than none.
        result.Add(std::string(kv[0]), kv.size() > 1 ? std::string(kv[1]) : std::string());
    }
    return result;
}

std::optional<std::string> ExtendUtil::GetHttpArgs(std::string_view str, std::string_view key) {
    const size_t q = str.find('?');
    if (q == std::string_view::npos) return std::nullopt;
    std::string_view query = str.substr(q);
    // The fragment is cut first, or "x?a=1#top" would yield "1#top". The leading '?' may stay, as
    // GetQueryString drops it.
    if (const size_t hash = query.find('#'); hash != std::string_view::npos) query = query.substr(0, hash);
    return GetQueryString(query).Get(key);
}

bool ExtendUtil::IsNewDay(DateTime newDay, DateTime last) {
    // The first differing field decides: 1 January follows 31 December by its year, although its
    // day is smaller.
    if (newDay.Year() != last.Year()) return newDay.Year() > last.Year();
    if (newDay.Month() != last.Month()) return newDay.Month() > last.Month();
    return newDay.Day() > last.Day();
}

// A new day, or the same calendar date and a later hour: a mark ahead of the clock (a clock set
// forward, then back) never reads as an earlier hour.
bool ExtendUtil::IsNewHour(DateTime newDay, DateTime last) {
    if (IsNewDay(newDay, last)) return true;
    // IsNewDay is also false for an earlier date, so hours are compared only within one date.
    const bool sameDate = newDay.Year() == last.Year() && newDay.Month() == last.Month() && newDay.Day() == last.Day();
    return sameDate && newDay.Hour() > last.Hour();
}

}  // namespace Module
