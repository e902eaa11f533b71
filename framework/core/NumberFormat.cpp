/*
 * Turns integers and floating-point values into text, following a standard format (a letter with
 * an optional precision) or a custom pattern of placeholders. Apart from D and X, which work on
 * the integer itself, finite values become a Decimal, are rounded on its digits and are then laid
 * out. Rounding comes before the sign is written, so a negative value that rounds to zero shows no
 * minus. A format that is not supported gives no text. The currency symbol is the one piece of
 * state shared by all calls.
 */
#include "framework/core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "framework/core/TextDigits.h"

namespace Module {
namespace {

std::string Concat(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string out;
    out.reserve(a.size() + b.size() + c.size());
    out.append(a).append(b).append(c);
    return out;
}

// value = 0.digits x 10^scale; no leading zeros in digits; empty digits is zero.
struct Decimal {
    bool negative = false;
    // 12.5 is "125" with scale 2, and 0.05 is "5" with scale -1.
    std::string digits;
    int32_t scale = 0;
    bool IsZero() const { return digits.empty(); }
};

// The scale counts from the front, so dropping zeros at the end keeps the value: 100 becomes "1"
// with scale 3. Zero always ends up with scale 0, which later index arithmetic relies on.
void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

Decimal FromInteger(bool negative, uint64_t magnitude) {
    Decimal d;
    char buf[24];
    // The largest uint64_t has 20 digits, so the buffer is large enough.
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    d.digits.assign(buf, res.ptr);
    d.scale = static_cast<int32_t>(d.digits.size());
    d.negative = negative;
    if (magnitude == 0) d.digits.clear(), d.scale = 0;
    TrimTrailingZeros(d);
    return d;
}

// Significant digits of |value|: `precision` of them, or the shortest round-trip text when 0.
Decimal FromFloating(double value, bool single, int32_t precision) {
    Decimal d;
    d.negative = std::signbit(value);
    const double mag = std::fabs(value);
    // Negative zero keeps its sign here; Round clears it later.
    if (mag == 0) return d;
    char buf[64];
    std::to_chars_result res;
    // For a float the shortest text must be made from the float itself: 0.1f gives one digit,
    // while its value widened to double would give a long row of them.
    if (precision <= 0)
        res = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(mag), std::chars_format::scientific)
                     : std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific);
    else
        res = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::scientific, precision - 1);
    // 1234.5 is written as "1.2345e+03", which gives the digits "12345" and exponent 3.
    const std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
    const size_t e = text.find('e');
    for (size_t i = 0; i < e; ++i)
        if (IsAsciiDigit(text[i])) d.digits += text[i];
    int32_t exponent = 0;
    const char* expBegin = text.data() + e + 1;
    // from_chars does not accept a leading '+'.
    if (*expBegin == '+') ++expBegin;
    std::from_chars(expBegin, text.data() + text.size(), exponent);
    // The text has one digit before its point, while a Decimal has none, hence the extra one.
    d.scale = exponent + 1;
    TrimTrailingZeros(d);
    return d;
}

// Keeps `pos` digits, rounding the rest half away from zero; a result of zero loses its sign.
void Round(Decimal& d, int32_t pos) {
    // Callers that want a number of decimals pass scale + decimals. That can be negative for tiny
    // values, and then no digit is kept and the result is zero.
    auto& dig = d.digits;
    int32_t i = 0;
    const int32_t len = static_cast<int32_t>(dig.size());
    while (i < pos && i < len) ++i;
    // Rounding up drops the 9s at the end and raises the digit before them. When all kept digits
    // are 9s the value becomes a single 1 one place higher: 9.96 kept to 2 digits goes from "996"
    // with scale 1 to "1" with scale 2, which is 10.
    if (i == pos && i < len && dig[static_cast<size_t>(i)] >= '5') {
        while (i > 0 && dig[static_cast<size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++dig[static_cast<size_t>(i - 1)];
        } else {
            ++d.scale;
            dig.assign(1, '1');
            i = 1;
        }
    } else {
        while (i > 0 && dig[static_cast<size_t>(i - 1)] == '0') --i;
    }
    dig.resize(static_cast<size_t>(std::max(i, 0)));
    if (dig.empty()) d.scale = 0, d.negative = false;
}

// Pads with the zeros that trimming removed: "5" with scale 3 gives "500". Values below one give
// "0".
std::string IntegerPart(const Decimal& d) {
    if (d.scale <= 0) return "0";
    std::string s = d.digits.substr(0, std::min<size_t>(d.digits.size(), static_cast<size_t>(d.scale)));
    s.append(static_cast<size_t>(d.scale) - s.size(), '0');
    return s;
}

// An index outside the digits reads as '0'. This supplies both the zeros after the point in 0.05,
// where the index starts at -1, and the padding at the end.
char DigitAt(const Decimal& d, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(d.digits.size()) ? d.digits[static_cast<size_t>(index)] : '0';
}

std::string Grouped(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in where the number of digits left is a multiple of three: 1234567 becomes
        // 1,234,567.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// Expects a value already rounded to `decimals`, since further digits are simply cut off. The sign
// is left to the caller.
std::string Fixed(const Decimal& d, int32_t decimals, bool group) {
    std::string out = IntegerPart(d);
    if (group) out = Grouped(out);
    if (decimals > 0) {
        out += '.';
        for (int32_t k = 0; k < decimals; ++k) out += DigitAt(d, d.scale + k);
    }
    return out;
}

std::string Exponent(int32_t value, char letter, bool alwaysSign, size_t minDigits) {
    std::string out(1, letter);
    if (value < 0) out += '-';
    else if (alwaysSign) out += '+';
    // Widened before the negation, because the lowest int32_t has no positive counterpart in 32
    // bits.
    AppendPadded(out, value < 0 ? -int64_t{value} : value, minDigits);
    return out;
}

// With `trim` the remaining digits are written as they are; otherwise exactly `mantissaDecimals`
// of them, padded with zeros.
std::string Scientific(const Decimal& d, int32_t mantissaDecimals, bool trim, char letter, bool alwaysSign, size_t minExp) {
    std::string out(1, DigitAt(d, 0));
    std::string frac;
    if (trim) {
        frac = d.digits.size() > 1 ? d.digits.substr(1) : "";
    } else {
        for (int32_t k = 1; k <= mantissaDecimals; ++k) frac += DigitAt(d, k);
    }
    if (!frac.empty()) out.append(1, '.').append(frac);
    // One digit stands before the point, so the exponent is scale - 1: 1234.5 has scale 4 and gets
    // exponent 3. Zero is given exponent 0 explicitly, as its scale would lead to -1.
    out += Exponent(d.IsZero() ? 0 : d.scale - 1, letter, alwaysSign, minExp);
    return out;
}

std::string General(Decimal d, int32_t precision, char letter) {
    Round(d, precision);
    // 0.0001 has scale -3 and is written out, while 0.00001 has scale -4 and becomes 1E-05. At the
    // upper end, a value with more integer digits than the precision takes an exponent.
    const bool sci = d.scale > precision || d.scale < -3;
    std::string out = d.negative ? "-" : "";
    if (sci) return Concat(out, Scientific(d, 0, true, letter, true, 2));
    out += IntegerPart(d);
    // For values below one the loop starts at a negative index, which yields the zeros after the
    // point.
    if (static_cast<int32_t>(d.digits.size()) > d.scale) {
        out += '.';
        for (int32_t k = d.scale; k < static_cast<int32_t>(d.digits.size()); ++k) out += DigitAt(d, k);
    }
    return out;
}

std::string& Currency() {
    static std::string symbol = "$";
    return symbol;
}

// ---- custom formats ----

struct Token {
    enum Kind { Literal, Zero, Hash, Point, Comma, Percent, PerMille } kind;
    // Filled for literals and for the percent and per-mille signs, which are copied to the output;
    // empty for the other kinds.
    std::string text;
};

// Splits the pattern into at most three sections at ';'. A fourth section or a quote that is never
// closed makes the whole format invalid.
std::optional<std::vector<std::vector<Token>>> ParseCustom(std::string_view format) {
    std::vector<std::vector<Token>> sections(1);
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        auto& sec = sections.back();
        switch (c) {
            case '0': sec.push_back({Token::Zero, {}}); break;
            case '#': sec.push_back({Token::Hash, {}}); break;
            case '.': sec.push_back({Token::Point, {}}); break;
            case ',': sec.push_back({Token::Comma, {}}); break;
            case '%': sec.push_back({Token::Percent, "%"}); break;
            case ';':
                if (sections.size() == 3) return std::nullopt;
                sections.emplace_back();
                break;
            case '\'': case '"': {
                const size_t close = format.find(c, i + 1);
                if (close == std::string_view::npos) return std::nullopt;
                sec.push_back({Token::Literal, std::string(format.substr(i + 1, close - i - 1))});
                i = close;
                break;
            }
            case '\\':
                if (i + 1 < format.size()) sec.push_back({Token::Literal, std::string(1, format[++i])});
                break;
            default:
                // The per-mille sign takes three bytes in UTF-8 and is matched as a whole. Other
                // multi-byte characters pass through as one literal per byte and come out
                // unchanged.
                if (format.substr(i, 3) == "\xE2\x80\xB0") {
                    sec.push_back({Token::PerMille, std::string(format.substr(i, 3))});
                    i += 2;
                } else {
                    sec.push_back({Token::Literal, std::string(1, c)});
                }
        }
    }
    return sections;
}

// Works in two passes over the tokens: the first counts placeholders and settles scaling and
// grouping, then the value is rounded and the second pass writes the digits into their places.
// Rounding needs the full counts, so the passes cannot be merged.
std::string FormatSection(const std::vector<Token>& sec, Decimal d, bool withSign) {
    int32_t intCount = 0, firstZero = -1, fracCount = 0, fracMin = 0, scaleCommas = 0, pendingCommas = 0, multiplier = 0;
    bool seenPoint = false, grouping = false;
    for (const auto& t : sec) {
        switch (t.kind) {
            case Token::Zero: case Token::Hash:
                if (!seenPoint) {
                    // A comma counts as grouping only once another integer placeholder follows it.
                    // Commas still pending at the point or at the end divide by 1000 each instead:
                    // "0,," shows 1234567 as 1.
                    if (pendingCommas > 0) grouping = true;
                    pendingCommas = 0;
                    if (t.kind == Token::Zero && firstZero < 0) firstZero = intCount;
                    ++intCount;
                } else {
                    ++fracCount;
                    // Holds the position of the last '0' after the point; up to there decimals are
                    // shown even when they are zero.
                    if (t.kind == Token::Zero) fracMin = fracCount;
                }
                break;
            case Token::Point:
                if (!seenPoint) seenPoint = true, scaleCommas += pendingCommas, pendingCommas = 0;
                break;
            case Token::Comma:
                if (!seenPoint && intCount > 0) ++pendingCommas;
                break;
            case Token::Percent: multiplier += 2; break;
            case Token::PerMille: multiplier += 3; break;
            case Token::Literal: break;
        }
    }
    if (!seenPoint) scaleCommas += pendingCommas;
    // Percent and commas only move the scale, so no precision is lost: 0.125 with "0.0%" goes from
    // scale 0 to 2 and shows 12.5%. Zero must keep scale 0.
    if (!d.IsZero()) d.scale += multiplier - 3 * scaleCommas;
    Round(d, d.scale + fracCount);
    // Left empty for values below one, so that "#.##" shows 0.5 as .5; a '0' placeholder brings
    // the leading zero back below.
    std::string intDigits = d.scale > 0 ? IntegerPart(d) : "";
    // From the first '0' on, each integer placeholder must show a digit: "0#" needs at least two.
    const size_t minInt = firstZero < 0 ? 0 : static_cast<size_t>(intCount - firstZero);
    if (intDigits.size() < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');
    std::string frac;
    for (int32_t k = 0; k < fracCount; ++k) frac += DigitAt(d, d.scale + k);
    while (static_cast<int32_t>(frac.size()) > fracMin && frac.back() == '0') frac.pop_back();

    const int32_t L = static_cast<int32_t>(intDigits.size());
    std::string out = withSign && d.negative ? "-" : "";
    auto emitDigit = [&](int32_t i) {
        // The comma depends on the digits still to come, not on the pattern, so one comma in the
        // pattern groups the whole number.
        if (grouping && i > 0 && (L - i) % 3 == 0) out += ',';
        out += intDigits[static_cast<size_t>(i)];
    };
    int32_t intSeen = 0, fracSeen = 0;
    bool pointSeen = false;
    for (const auto& t : sec) {
        switch (t.kind) {
            case Token::Zero: case Token::Hash:
                if (!pointSeen) {
                    // Digits beyond the number of placeholders all go out before the first one:
                    // 1234 with "00" writes 12 here, then 3 and 4 in their places.
                    if (intSeen == 0)
                        for (int32_t i = 0; i < L - intCount; ++i) emitDigit(i);
                    // Negative when there are fewer digits than placeholders, and then the place
                    // stays blank: 5 with "###" gives indexes -2, -1 and 0.
                    const int32_t index = intSeen + (L - intCount);
                    if (index >= 0) emitDigit(index);
                    ++intSeen;
                } else {
                    if (fracSeen < static_cast<int32_t>(frac.size())) out += frac[static_cast<size_t>(fracSeen)];
                    ++fracSeen;
                }
                break;
            case Token::Point:
                if (!pointSeen) {
                    pointSeen = true;
                    // Without a placeholder before the point, the integer digits are written at
                    // the point itself: 12.5 with ".00" gives 12.50.
                    if (intCount == 0)
                        for (int32_t i = 0; i < L; ++i) emitDigit(i);
                    // The point is left out when no decimals remain, so 5 with "0.##" is just 5.
                    if (!frac.empty()) out += '.';
                }
                break;
            case Token::Comma: break;
            default: out += t.text;
        }
    }
    return out;
}

std::optional<std::string> FormatCustom(const Decimal& d, std::string_view format) {
    const auto sections = ParseCustom(format);
    if (!sections) return std::nullopt;
    const auto& secs = *sections;
    // The section is chosen from the value before rounding. Zero uses the third section only when
    // there are three, otherwise the first.
    if (d.IsZero() && secs.size() == 3) return FormatSection(secs[2], d, false);
    // The negative section stands in for the minus sign, so the value is passed as positive: -5
    // with "0;(0)" gives (5). An empty negative section falls back to the first one, with the
    // sign.
    if (d.negative && secs.size() >= 2 && !secs[1].empty()) {
        Decimal positive = d;
        positive.negative = false;
        return FormatSection(secs[1], positive, false);
    }
    return FormatSection(secs[0], d, true);
}

// A standard format: one letter and up to two digits of precision (-1 when absent).
bool ParseStandard(std::string_view format, char& letter, int32_t& precision) {
    // False means the format is to be read as a custom pattern. A lone letter that has no meaning
    // still counts as standard here and is refused later instead of being printed as a literal.
    if (format.empty() || !((format[0] >= 'A' && format[0] <= 'Z') || (format[0] >= 'a' && format[0] <= 'z'))) return false;
    if (format.size() > 3) return false;
    precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (!IsAsciiDigit(format[i])) return false;
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    letter = format[0];
    return true;
}

std::optional<std::string> FormatStandard(Decimal d, char letter, int32_t precision, int32_t defaultGeneral) {
    switch (letter) {
        case 'F': case 'f': case 'N': case 'n': {
            const int32_t dec = precision < 0 ? 2 : precision;
            Round(d, d.scale + dec);
            // The sign is read after Round, so -0.001 with two decimals gives 0.00.
            return Concat(d.negative ? "-" : "", Fixed(d, dec, letter == 'N' || letter == 'n'));
        }
        case 'P': case 'p': {
            const int32_t dec = precision < 0 ? 2 : precision;
            // Multiplies by 100 before rounding: 0.1234 with one decimal becomes 12.34 and then
            // 12.3%.
            if (!d.IsZero()) d.scale += 2;
            Round(d, d.scale + dec);
            return Concat(d.negative ? "-" : "", Fixed(d, dec, true), "%");
        }
        case 'C': case 'c': {
            const int32_t dec = precision < 0 ? 2 : precision;
            Round(d, d.scale + dec);
            return Concat(d.negative ? "-" : "", Currency(), Fixed(d, dec, true));
        }
        case 'E': case 'e': {
            const int32_t dec = precision < 0 ? 6 : precision;
            // One digit before the point plus `dec` after it.
            Round(d, dec + 1);
            return Concat(d.negative ? "-" : "", Scientific(d, dec, false, letter, true, 3));
        }
        case 'G': case 'g':
            return General(std::move(d), precision <= 0 ? defaultGeneral : precision, letter == 'G' ? 'E' : 'e');
        default: return std::nullopt;
    }
}

}  // namespace

void NumberFormat::SetCurrencySymbol(std::string symbol) { Currency() = std::move(symbol); }
const std::string& NumberFormat::CurrencySymbol() { return Currency(); }

std::optional<std::string> NumberFormat::FormatInt64(int64_t value, std::string_view format, int32_t bytes) {
    // Negating in unsigned arithmetic also gives the right magnitude for the lowest int64_t, whose
    // negation would overflow as a signed value.
    const uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return FormatInteger(value < 0, mag, bytes, format);
}

std::optional<std::string> NumberFormat::FormatInteger(bool negative, uint64_t magnitude, int32_t bytes, std::string_view format) {
    char letter = 'G';
    int32_t precision = -1;
    if (format.empty()) format = "G";
    if (!ParseStandard(format, letter, precision)) return FormatCustom(FromInteger(negative, magnitude), format);
    if (letter == 'D' || letter == 'd') {
        std::string out = negative ? "-" : "";
        char buf[24];
        auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
        const std::string digits(buf, res.ptr);
        // The precision is a minimum number of digits, not counting the sign: -5 with D3 gives
        // -005.
        if (precision > static_cast<int32_t>(digits.size())) out.append(static_cast<size_t>(precision) - digits.size(), '0');
        return out.append(digits);
    }
    if (letter == 'X' || letter == 'x') {
        // Negative values are shown in two's complement at their own width: -1 with 4 bytes gives
        // FFFFFFFF.
        uint64_t bits = negative ? 0 - magnitude : magnitude;
        // Eight bytes need no mask, and a shift by 64 bits would be undefined.
        if (bytes < 8) bits &= (uint64_t{1} << (bytes * 8)) - 1;
        char buf[24];
        auto res = std::to_chars(buf, buf + sizeof buf, bits, 16);
        std::string digits(buf, res.ptr);
        if (letter == 'X')
            for (auto& c : digits) c = c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
        if (precision > static_cast<int32_t>(digits.size())) digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        return digits;
    }
    if (letter == 'R' || letter == 'r') return std::nullopt;
    // A default of 20 digits holds any uint64_t, so an integer without a precision is not switched
    // to an exponent.
    return FormatStandard(FromInteger(negative, magnitude), letter, precision, 20);
}

std::optional<std::string> NumberFormat::FormatFloating(double value, bool single, std::string_view format) {
    char letter = 'G';
    int32_t precision = -1;
    const bool standard = format.empty() || ParseStandard(format, letter, precision);
    // The format is checked before NaN and infinity, so an unsupported letter gives no text for
    // those values either.
    if (standard && (letter == 'D' || letter == 'd' || letter == 'X' || letter == 'x')) return std::nullopt;
    if (standard && !(std::string_view("FfNnPpCcEeGgRr").find(letter) != std::string_view::npos)) return std::nullopt;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The digits that a float or a double holds reliably in decimal; taking no more of them keeps
    // binary noise out of the text.
    const int32_t digits = single ? 7 : 15;
    if (!standard) return FormatCustom(FromFloating(value, single, digits), format);
    // A double without a format is written in its shortest round-trip form; a float without one
    // keeps G with 7 digits.
    if (format.empty() && !single) letter = 'R';
    if (letter == 'R' || letter == 'r') {
        Decimal d = FromFloating(value, single, 0);
        // The precision is at least the number of digits present, so General drops none:
        // 0.30000000000000004 keeps its 17 digits.
        return General(d, std::max(digits, static_cast<int32_t>(d.digits.size())), 'E');
    }
    int32_t sourceDigits = digits;
    // A larger precision takes more digits from the value, up to 9 or 17, which are enough to tell
    // any two values apart. E10 on a float asks for 11, gets 9, and the rest is filled with zeros.
    if ((letter == 'E' || letter == 'e') && precision + 1 > digits) sourceDigits = std::min(precision + 1, single ? 9 : 17);
    if ((letter == 'G' || letter == 'g') && precision > digits) sourceDigits = std::min(precision, single ? 9 : 17);
    return FormatStandard(FromFloating(value, single, sourceDigits), letter, precision, digits);
}

}  // namespace Module
