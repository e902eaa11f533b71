#pragma once
// Small text helpers of the progression rows: '_'/'|' lists and whole numbers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

// The parts of `text` between `separator`s; none for an empty text.
std::vector<std::string> SplitList(std::string_view text, char separator);
// The whole number of a text (a fraction truncated); 0 when it does not parse.
int32_t ParseInt(std::string_view text);
// The number of a text; 0 when it does not parse.
float ParseFloat(std::string_view text);
// The language text of `key` formatted with one number.
std::string FormatKey(std::string_view key, double value);

}  // namespace Game
