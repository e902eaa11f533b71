/*
 * Maps a wide set of C++ argument types onto the few alternatives of one variant. The constructors
 * convert implicitly, so callers pass plain values, and a reader of value() handles just those
 * alternatives.
 */
#pragma once
// A value handed to a table service by column name: none, a whole number, a real number or a text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Module {

class SqlValue {
public:
    using Value = std::variant<std::monostate, int64_t, double, std::string>;

    SqlValue() = default;
    SqlValue(std::nullopt_t) {}
    SqlValue(std::nullptr_t) {}
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    SqlValue(T v) : value_(static_cast<int64_t>(v)) {}
    // Enums need their own overload because std::is_integral_v is false for them; an enumerator of
    // value 2 is held as int64_t 2.
    template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    SqlValue(T v) : value_(static_cast<int64_t>(v)) {}
    SqlValue(float v) : value_(static_cast<double>(v)) {}
    SqlValue(double v) : value_(v) {}
    SqlValue(std::string v) : value_(std::move(v)) {}
    SqlValue(std::string_view v) : value_(std::string(v)) {}
    // A null pointer becomes none, since building a std::string from it would be undefined.
    SqlValue(const char* v) : value_(v != nullptr ? Value(std::string(v)) : Value()) {}
    SqlValue(const std::optional<std::string>& v) : value_(v ? Value(*v) : Value()) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    const Value& value() const { return value_; }

private:
    Value value_;
};

}  // namespace Module
