/*
 * Produces the number, JSON and character texts that HttpValue stores for its arguments.
 */
#include "framework/net/HttpValue.h"

#include <charconv>

#include "framework/core/Utf8.h"

namespace Module {

std::string HttpValue::JsonFloat(float value) {
    if (!std::isfinite(value)) return "null";
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    // The shortest text of 1.0f is "1", so ".0" is appended; 1e10f gives "1e+10" and stays
    // unchanged.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string HttpValue::JsonDump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string HttpValue::Character(char32_t c) {
    std::string out;
    Utf8::Append(out, c);
    return out;
}

}  // namespace Module
