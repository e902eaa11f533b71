#pragma once
// Localisation: every visible text is looked up by a text ID in the table "Config/lang.txt"
// (XOR-scrambled JSON with the content setting "LanguageKey": text ID -> [{"l": language,
// "c": text}, ...]). The chosen language lives in the preference "LanguageSetting"; without one,
// the channel decides (Chinese on the China channels, English elsewhere).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Module {

struct LangInfo {
    // Language number.
    int32_t l = 0;
    // The text.
    std::string c;
    const std::string& ToString() const { return c; }
};

enum class LabelFlag : int32_t { None = 0, AllUper = 1, AllLower = 2 };

class Language {
public:
    // Language numbers of the engine's system-language list that the game uses.
    static constexpr int32_t Chinese = 6;
    static constexpr int32_t English = 10;
    static constexpr int32_t Unknown = 42;
    static constexpr std::string_view AssetOutPutPath = "Config/lang.txt";
    static constexpr std::string_view kMissing = "文本缺失";
    static constexpr std::string_view kMissingId = "文本缺失 ID:";

    // Start-up step: clears the done flag, loads the table, then marks the process complete.
    static AsyncLoadProcessPtr Init(AsyncLoadProcessPtr process);
    // `callback` at once when the table is loaded; else after the load (one load at a time). A
    // table that cannot be loaded or read is logged and left empty (and counts as loaded).
    static void InitAction(std::function<void()> callback);
    static bool isLoaded();

    // The stored "LanguageSetting"; else, when none was chosen yet, the channel's default is
    // chosen (ChangeLanguage); then the chosen one.
    static int32_t currentLanguage();
    // Chooses and stores the language, then raises onLanguageChanged.
    static void ChangeLanguage(int32_t lang);
    // The text of `ID` in the current language; "文本缺失" for an empty ID, "文本缺失 ID:" + ID when
    // missing (also while the table is still loading). Upper/lower case applies to ASCII letters.
    static std::string GetContent(std::string_view ID, LabelFlag flag = LabelFlag::None);
    // The ID whose text in `language` is `content`, entries in the file's order; none without.
    static std::optional<std::string> GetID(std::string_view content, int32_t language);
    // Where the build writes the scrambled table: the packaged data folder + "/Bundles/" + AssetOutPutPath.
    static std::string abOutPutPath();

    static CallbackKey AddLanguageChanged(Callback<int32_t> handler);
    static bool RemoveLanguageChanged(const CallbackKey& key);

    // The entries of the table, in the file's order.
    static const std::vector<std::pair<std::string, std::vector<LangInfo>>>& info();
    // Forgets the table, the chosen language and the handlers (tests).
    static void Reset();
};

}  // namespace Module
