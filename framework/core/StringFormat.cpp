#include "framework/core/StringFormat.h"

#include "engine/core/Log.h"
#include "framework/core/NumberFormat.h"

namespace Module {

bool FormatArg::TryFormat(std::string_view format, std::string& out) const {
    std::optional<std::string> text = std::visit(
        [&](const auto& v) -> std::optional<std::string> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) return std::string();
            else if constexpr (std::is_same_v<T, bool>) return std::string(v ? "True" : "False");
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, int64_t>) return NumberFormat::FormatInt64(v, format, bytes_);
            else if constexpr (std::is_same_v<T, uint64_t>) return NumberFormat::FormatUInt64(v, format, bytes_);
            else if constexpr (std::is_same_v<T, float>) return NumberFormat::FormatFloating(v, true, format);
            else if constexpr (std::is_same_v<T, double>) return NumberFormat::FormatFloating(v, false, format);
            else if constexpr (std::is_same_v<T, DateTime>) return format.empty() ? v.ToString() : v.TryFormat(format);
            else return format.empty() ? v.ToString() : v.TryFormat(format);
        },
        value_);
    if (!text) return false;
    out = std::move(*text);
    return true;
}

namespace {

bool IsBlank(char c) { return c == ' '; }

void ReportBad(std::string_view format, std::string_view placeholder, std::string_view why) {
    std::string message = "StringFormat: ";
    message.append(why).append(" \"").append(placeholder).append("\" in \"").append(format).append("\"");
    engine::Log::Error(message);
}

// Parses the placeholder that starts at format[open] == '{'. On success fills the parts and
// sets `close` to the index of its '}'.
bool ParsePlaceholder(std::string_view format, size_t open, size_t& index, int64_t& alignment, std::string_view& spec, size_t& close,
                      const char*& why) {
    size_t i = open + 1;
    const size_t n = format.size();
    why = "bad placeholder";
    if (i >= n || !IsAsciiDigit(format[i])) return false;
    index = 0;
    while (i < n && IsAsciiDigit(format[i])) {
        index = index * 10 + static_cast<size_t>(format[i] - '0');
        if (index > 1'000'000) return false;
        ++i;
    }
    while (i < n && IsBlank(format[i])) ++i;
    alignment = 0;
    if (i < n && format[i] == ',') {
        ++i;
        while (i < n && IsBlank(format[i])) ++i;
        bool negative = false;
        if (i < n && format[i] == '-') negative = true, ++i;
        if (i >= n || !IsAsciiDigit(format[i])) return false;
        while (i < n && IsAsciiDigit(format[i])) {
            alignment = alignment * 10 + (format[i] - '0');
            if (alignment > 1'000'000) return false;
            ++i;
        }
        if (negative) alignment = -alignment;
        while (i < n && IsBlank(format[i])) ++i;
    }
    spec = {};
    if (i < n && format[i] == ':') {
        const size_t begin = ++i;
        while (i < n && format[i] != '}') {
            if (format[i] == '{') return false;
            ++i;
        }
        spec = format.substr(begin, i - begin);
    }
    if (i >= n || format[i] != '}') return false;
    close = i;
    return true;
}

// Length in characters (code points) of UTF-8 text, for alignment.
size_t CodePoints(std::string_view s) {
    size_t count = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

std::string StringFormat::FormatList(std::string_view format, const FormatArg* args, size_t count) {
    std::string out;
    out.reserve(format.size() + 16);
    const size_t n = format.size();
    size_t i = 0;
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                ReportBad(format, "}", "unmatched brace");
                out += '}';
                ++i;
            }
            continue;
        }
        if (c != '{') {
            const size_t next = format.find_first_of("{}", i);
            const size_t end = next == std::string_view::npos ? n : next;
            out.append(format.substr(i, end - i));
            i = end;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t index = 0, close = 0;
        int64_t alignment = 0;
        std::string_view spec;
        const char* why = nullptr;
        if (!ParsePlaceholder(format, i, index, alignment, spec, close, why)) {
            const size_t end = format.find('}', i + 1);
            const size_t stop = end == std::string_view::npos ? n : end + 1;
            ReportBad(format, format.substr(i, stop - i), why);
            out.append(format.substr(i, stop - i));
            i = stop;
            continue;
        }
        const std::string_view whole = format.substr(i, close + 1 - i);
        std::string text;
        if (index >= count) {
            ReportBad(format, whole, "argument index out of range");
            out.append(whole);
        } else if (!args[index].TryFormat(spec, text)) {
            ReportBad(format, whole, "bad format for the argument");
            out.append(whole);
        } else {
            const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
            const size_t len = CodePoints(text);
            if (alignment > 0 && len < width) out.append(width - len, ' ');
            out += text;
            if (alignment < 0 && len < width) out.append(width - len, ' ');
        }
        i = close + 1;
    }
    return out;
}

}  // namespace Module
