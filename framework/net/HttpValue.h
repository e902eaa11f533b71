#pragma once
// One argument value of an HTTP request (HttpArgs), kept as the two texts the client sends:
// - Text(): the value's own text, written into a GET address;
// - JsonText(): the text of NetWorkHttp::GetJson, written into form and upload fields.
//
// Kinds, as the client's callers hand them over:
//   no value (nullptr, std::nullopt, an empty optional)      -> "" and ""
//   text (std::string, std::string_view, const char*)      -> the text itself, both
//   char, char16_t, char32_t (a character)                 -> the character in UTF-8, both
//   16-, 32- and 64-bit integers, signed or unsigned        -> decimal digits, both
//   double                                                 -> shortest round-trip text, both
//   DateTime                                               -> "yyyy-MM-dd HH:mm:ss", both
//   anything else, written as JSON for GetJson:
//     bool -> "True"/"False" and "true"/"false"
//     float -> its general text ("G", 7 digits) and its shortest JSON number ("1.0", "0.1")
//     8-bit integers (bytes) -> decimal digits, both
//     enumerations -> member name (or number) and the JSON number
//     nlohmann::json, and any type with a to_json -> its JSON text, both
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "framework/core/DateTime.h"
#include "framework/core/StringFormat.h"

namespace Module {

class HttpValue {
public:
    HttpValue() = default;

    template <class V>
        requires(!std::same_as<std::remove_cvref_t<V>, HttpValue>)
    HttpValue(const V& value) {
        Assign(value);
    }

    bool HasValue() const { return has_; }
    const std::string& Text() const { return text_; }
    const std::string& JsonText() const { return json_; }

    // The shortest JSON number that reads back as the same float ("1.0", "0.1"); "null" for NaN
    // and infinities.
    static std::string JsonFloat(float value);
    static std::string JsonDump(const nlohmann::json& value);

private:
    void Set(std::string text) {
        has_ = true;
        json_ = text;
        text_ = std::move(text);
    }
    void Set(std::string text, std::string json) {
        has_ = true;
        text_ = std::move(text);
        json_ = std::move(json);
    }
    static std::string Character(char32_t c);

    template <class V>
    void Assign(const V& value) {
        using D = std::remove_cvref_t<V>;
        if constexpr (std::same_as<D, std::nullptr_t> || std::same_as<D, std::nullopt_t>) {
            // no value
        } else if constexpr (requires { typename D::value_type; value.has_value(); *value; } && !std::is_convertible_v<const D&, std::string_view>) {
            if (value.has_value()) Assign(*value);
        } else if constexpr (std::is_convertible_v<const D&, std::string_view>) {
            if constexpr (std::is_pointer_v<D>) {
                if (value == nullptr) return;
            }
            Set(std::string(std::string_view(value)));
        } else if constexpr (std::same_as<D, bool>) {
            Set(value ? "True" : "False", value ? "true" : "false");
        } else if constexpr (std::same_as<D, char> || std::same_as<D, char8_t>) {
            Set(std::string(1, static_cast<char>(value)));
        } else if constexpr (std::same_as<D, char16_t> || std::same_as<D, char32_t> || std::same_as<D, wchar_t>) {
            Set(Character(static_cast<char32_t>(value)));
        } else if constexpr (std::is_integral_v<D>) {
            Set(std::to_string(value));
        } else if constexpr (std::same_as<D, float>) {
            Set(StringFormat::Format("{0}", value), JsonFloat(value));
        } else if constexpr (std::same_as<D, double>) {
            Set(StringFormat::Format("{0}", value));
        } else if constexpr (std::same_as<D, DateTime>) {
            Set(value.ToString());
        } else if constexpr (std::is_enum_v<D>) {
            Set(StringFormat::Format("{0}", value), std::to_string(static_cast<std::underlying_type_t<D>>(value)));
        } else {
            Set(JsonDump(nlohmann::json(value)));
        }
    }

    bool has_ = false;
    std::string text_;
    std::string json_;
};

}  // namespace Module
