/*
 * Reads optional typed fields from a JSON node. The readers share one contract: an absent key
 * succeeds and keeps the caller's default, and a value of the wrong type goes through Fail, which
 * writes the message and returns false. The output is assigned only after the checks have passed.
 */
#include "game/level/GraphFields.h"

#include <climits>

namespace Game::GraphFields {
namespace {

bool Fail(std::string& error, const char* key, const char* what) {
    // Key "count" with "a whole number" gives "count is not a whole number".
    error = std::string(key) + " is not " + what;
    return false;
}

}  // namespace

bool ReadText(const engine::Json& object, const char* key, std::string& out, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_string()) return Fail(error, key, "a text");
    out = found->get<std::string>();
    return true;
}

bool ReadTexts(const engine::Json& object, const char* key, std::vector<std::string>& out, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    if (!found->is_array()) return Fail(error, key, "a list of texts");
    // Collected aside so that a bad item halfway leaves the caller's list whole; an empty array
    // does replace it with an empty list.
    std::vector<std::string> texts;
    for (const auto& item : *found) {
        if (!item.is_string()) return Fail(error, key, "a list of texts");
        texts.push_back(item.get<std::string>());
    }
    out = std::move(texts);
    return true;
}

bool ReadBool(const engine::Json& object, const char* key, bool& out, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    // The numbers 0 and 1 are refused; nothing is converted.
    if (!found->is_boolean()) return Fail(error, key, "true or false");
    out = found->get<bool>();
    return true;
}

bool ReadInt(const engine::Json& object, const char* key, int32_t& out, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    // A value stored as 3.0 is a floating-point number and is refused here.
    if (!found->is_number_integer()) return Fail(error, key, "a whole number");
    const auto value = found->get<int64_t>();
    // Checked in 64 bits before narrowing: 3000000000 fails with "is not in range" instead of
    // wrapping to a negative number.
    if (value < INT32_MIN || value > INT32_MAX) return Fail(error, key, "in range");
    out = static_cast<int32_t>(value);
    return true;
}

bool ReadFloat(const engine::Json& object, const char* key, float& out, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end()) return true;
    // Integers pass too, so 2 reads as 2.0.
    if (!found->is_number()) return Fail(error, key, "a number");
    out = found->get<float>();
    return true;
}

}  // namespace Game::GraphFields
