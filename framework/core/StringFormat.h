#pragma once
// .NET-style composite formatting for the framework's texts (error messages, localised texts).
//
//   StringFormat::Format("{0}技能队列不能为空", name)
//   StringFormat::Format("{0:D2}:{1:D2}", minutes, seconds)      -> "05:07"
//   StringFormat::Format("{0,5}|{1,-4}|{2:F1}|{3:P0}", 7, "ab", 2.25f, 0.5f)
//
// A placeholder is "{index[,alignment][:format]}"; "{{" and "}}" are literal braces. The format
// part goes to the argument's kind: numbers (NumberFormat.h: D, X, F, N, P, C, E, G, R and custom
// 0/#/./,/% patterns), DateTime and TimeSpan (their TryFormat); texts and booleans ignore it.
// A bad placeholder (unclosed, bad index, index past the arguments, a format the argument does
// not accept) and a lone '}' are written to the error log and left in the text as they stand;
// formatting never throws.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "framework/core/DateTime.h"
#include "framework/core/EnumNames.h"
#include "framework/core/TimeSpan.h"

namespace Module {

// One argument of a composite format, keeping its kind so that format specifiers apply.
class FormatArg {
public:
    using Value = std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string, DateTime, TimeSpan>;

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : value_(v) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : value_(static_cast<int64_t>(v)), bytes_(sizeof(T)) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : value_(static_cast<uint64_t>(v)), bytes_(sizeof(T)) {}
    // An enumeration: its member name when it has names (EnumNames.h), else its number.
    template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    FormatArg(E v) {
        if constexpr (NamedEnum<E>) value_ = EnumToString(v);
        else value_ = EnumNumber(v), bytes_ = sizeof(E);
    }
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const char* v) : value_(v ? std::string(v) : std::string()) {}
    FormatArg(DateTime v) : value_(v) {}
    FormatArg(TimeSpan v) : value_(v) {}

    const Value& value() const { return value_; }
    // Width in bytes of an integer argument (matters for "X" of negative numbers).
    int32_t bytes() const { return bytes_; }

    // The argument's text with `format` applied; false when the argument does not accept it.
    bool TryFormat(std::string_view format, std::string& out) const;

private:
    Value value_;
    int32_t bytes_ = 8;
};

class StringFormat {
public:
    // Formats `format` with the arguments; a bad placeholder is logged and left in the text.
    static std::string FormatList(std::string_view format, const FormatArg* args, size_t count);

    template <class... A>
    static std::string Format(std::string_view format, const A&... args) {
        if constexpr (sizeof...(A) == 0) {
            return FormatList(format, nullptr, 0);
        } else {
            const FormatArg list[] = {FormatArg(args)...};
            return FormatList(format, list, sizeof...(A));
        }
    }
};

}  // namespace Module
