/*
 * Splits separated lists, reads numbers without throwing and puts a number into a language text.
 */
#include "game/progression/ProgressText.h"

#include <charconv>

#include "framework/assets/Language.h"
#include "framework/core/StringFormat.h"

namespace Game {

std::vector<std::string> SplitList(std::string_view text, char separator) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    size_t start = 0;
    // Empty parts are kept: "1__3" split at '_' gives "1", "" and "3", and a separator at the end
    // adds an empty last part.
    while (true) {
        const size_t end = text.find(separator, start);
        out.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

float ParseFloat(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    float value = 0;
    // from_chars skips no leading spaces, hence the loop above, and stops at the first character
    // that does not fit, so "12abc" gives 12.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    return ec == std::errc() ? value : 0.0f;
}

// Truncates towards zero: "2.9" gives 2 and "-2.9" gives -2.
int32_t ParseInt(std::string_view text) { return static_cast<int32_t>(ParseFloat(text)); }

std::string FormatKey(std::string_view key, double value) {
    return Module::StringFormat::Format(Module::Language::GetContent(key), value);
}

}  // namespace Game
