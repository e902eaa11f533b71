#pragma once
// .NET-style composite formatting ("{0}", "{1:D2}", "{0,5}") for the framework's texts.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Module {

// One argument of a composite format, keeping its kind so that format specifiers apply.
class FormatArg {
public:
    using Value = std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string>;

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    FormatArg(bool v) : value_(v) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : value_(static_cast<int64_t>(v)) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>, int> = 0>
    FormatArg(T v) : value_(static_cast<uint64_t>(v)) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(std::string v) : value_(std::move(v)) {}
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const char* v) : value_(v ? std::string(v) : std::string()) {}

    const Value& value() const { return value_; }

private:
    Value value_;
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
