/*
 * Describes a text for the log by its size, never by its content.
 */
#include "framework/native/NativeLogText.h"

#include <algorithm>

namespace Module::SDK {

std::string RedactedText(std::string_view text) { return "[" + std::to_string(text.size()) + " bytes]"; }

std::string RedactedReply(std::string_view text) {
    // Separators plus one: "a|b|" counts as 3 fields, the empty text as 1.
    const auto fields = std::count(text.begin(), text.end(), '|') + 1;
    return "[" + std::to_string(fields) + " fields, " + std::to_string(text.size()) + " bytes]";
}

}  // namespace Module::SDK
