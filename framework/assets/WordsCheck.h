#pragma once
// Banned words: the list "Config/chinese_dictionary.txt", one word per line, loaded on first use.
// Trailing carriage returns are stripped and empty lines skipped; a list that cannot be loaded
// answers with an empty list and an error in the log.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Module {

enum class WordCheckType : int32_t { Dot = 0, Json = 1, Enter = 2 };

class WordsCheck {
public:
    using Receiver = std::function<void(const std::vector<std::string>&)>;
    static constexpr WordCheckType checkType = WordCheckType::Enter;

    // Hands the list to `words`: at once when loaded, else after the load, in request order.
    static void Init(Receiver words);
    // callback(true) when `words` contains none of the banned words (ordinal substring test,
    // file order, first hit ends it), callback(false) otherwise.
    static void CheckWord(std::string_view words, std::function<void(bool)> callback);

    static bool isInit();
    static const std::vector<std::string>& content();
    // Forgets the list and the waiting receivers (tests).
    static void Reset();
};

}  // namespace Module
