#pragma once
// The '_' reward lists of the rows and the '|' replies of the payment bridge, split into fields.
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Every part between separators, empty parts kept; one empty part for an empty text.
inline std::vector<std::string> SplitFields(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Field `index` of a '|' separated reply; empty when it has fewer fields.
inline std::string ReplyField(std::string_view reply, size_t index) {
    std::vector<std::string> fields = SplitFields(reply, '|');
    return index < fields.size() ? fields[index] : std::string();
}

}  // namespace Game
