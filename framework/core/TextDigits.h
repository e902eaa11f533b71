#pragma once
// Small culture-neutral character helpers shared by the readers and writers of texts.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Module {

// White space of the number and boolean readers: blank, tab, line feed, vertical tab, form feed, return.
constexpr bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr std::string_view TrimWhite(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsWhite(s[b])) ++b;
    while (e > b && IsWhite(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// ASCII-only case-insensitive equality (ordinal, ignore case).
constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// The shortest text that reads back as the same float or double (locale-free).
template <class T>
std::string ShortestText(T value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Appends the decimal digits of |value|, left-padded with '0' to `width`, with '-' for a negative value.
inline void AppendPadded(std::string& out, int64_t value, size_t width) {
    char buf[24];
    size_t n = 0;
    uint64_t u = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        buf[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (value < 0) out += '-';
    if (width > n) out.append(width - n, '0');
    while (n > 0) out += buf[--n];
}

// A literal of a custom date or duration format at format[i]: a text between quotes ('...' or
// "...") or one character after '\\'. Appends it and returns the characters consumed; 0 when the
// literal is not closed.
inline size_t AppendQuoted(std::string_view format, size_t i, std::string& out) {
    const char c = format[i];
    if (c == '\\') {
        if (i + 1 >= format.size()) return 0;
        out += format[i + 1];
        return 2;
    }
    const size_t close = format.find(c, i + 1);
    if (close == std::string_view::npos) return 0;
    out.append(format.substr(i + 1, close - i - 1));
    return close - i + 1;
}

// The parts of `s` between the separators, empty parts kept ("" gives one empty part).
inline std::vector<std::string_view> SplitKeepEmpty(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

// The parts joined by the separator ("" for no parts).
inline std::string JoinParts(const std::vector<std::string>& parts, char sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

}  // namespace Module
