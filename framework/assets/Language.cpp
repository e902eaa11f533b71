/*
 * Serves texts by ID from a JSON table that is unscrambled once and kept in one shared state.
 * InitAction starts the load and queues callers; when the asset arrives, ReadTable fills the list
 * and its index together, then the queued callbacks run. GetContent goes from ID to list position
 * to the entry of the current language, while GetID searches the list the other way. Neither finds
 * anything before the load is done.
 */
#include "framework/assets/Language.h"

#include <unordered_map>

#include "engine/assets/Asset.h"
#include "engine/core/Paths.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/Channel.h"
#include "framework/core/ContentSettings.h"
#include "framework/core/EncryptionHelper.h"
#include "framework/core/GameDebug.h"
#include "framework/core/LocalFileMgr.h"

namespace Module {
namespace {

struct LanguageState {
    std::vector<std::pair<std::string, std::vector<LangInfo>>> info;
    std::unordered_map<std::string, size_t> index;
    bool loaded = false;
    bool loading = false;
    std::vector<std::function<void()>> waiting;
    int32_t currLang = Language::Unknown;
    Delegate<int32_t> onLanguageChanged;
};

LanguageState& S() {
    static LanguageState state;
    return state;
}

void ReadTable(const std::string& scrambled) {
    LanguageState& s = S();
    const std::string key = ContentSettings::GetText("LanguageKey").value_or("");
    const auto text = EncryptionHelper::Xor(scrambled, key);
    const engine::Json table = text ? engine::Json::parse(*text, nullptr, false) : engine::Json();
    if (!table.is_object()) {
        GameDebug::LogError("Language: the table " + std::string(Language::AssetOutPutPath) + " cannot be read");
        return;
    }
    for (auto it = table.begin(); it != table.end(); ++it) {
        std::vector<LangInfo> entries;
        // A value that is no array still gets an entry, with no texts, so its ID is later reported
        // as missing. Malformed elements are skipped one by one.
        if (it.value().is_array())
            for (const engine::Json& e : it.value())
                if (e.is_object() && e.value("l", engine::Json()).is_number_integer() && e.value("c", engine::Json()).is_string())
                    entries.push_back({e["l"].get<int32_t>(), e["c"].get<std::string>()});
        // The size before the append is the position the new entry gets, which keeps index and
        // info in step.
        s.index[it.key()] = s.info.size();
        s.info.emplace_back(it.key(), std::move(entries));
    }
}

std::string ChangeCase(std::string text, LabelFlag flag) {
    for (char& ch : text) {
        // Only ASCII letters change: 'd' (100) becomes 100 - 97 + 65 = 68, 'D'. The bytes of
        // multi-byte UTF-8 characters lie outside both ranges and stay intact.
        if (flag == LabelFlag::AllUper && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (flag == LabelFlag::AllLower && ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return text;
}

}  // namespace

AsyncLoadProcessPtr Language::Init(AsyncLoadProcessPtr process) {
    if (process) process->SetIsDone(false);
    InitAction([process] {
        if (process) process->SetComplete();
    });
    return process;
}

void Language::InitAction(std::function<void()> callback) {
    LanguageState& s = S();
    if (s.loaded) {
        if (callback) callback();
        return;
    }
    // Queued before the loading check, so callers arriving during a load are served by that load.
    if (callback) s.waiting.push_back(std::move(callback));
    if (s.loading) return;
    s.loading = true;
    AssetLoad::PreloadAsset<engine::TextAsset>(AssetOutPutPath, [](const AssetHandle<engine::TextAsset>& handle) {
        LanguageState& st = S();
        if (const auto& asset = handle.Result()) ReadTable(asset->text());
        // Set before the callbacks run, so they can look up texts and a nested InitAction calls
        // back at once.
        st.loaded = true;
        st.loading = false;
        auto waiting = std::move(st.waiting);
        st.waiting.clear();
        for (auto& cb : waiting) cb();
    });
}

bool Language::isLoaded() { return S().loaded; }

int32_t Language::currentLanguage() {
    const std::string_view key = "LanguageSetting";
    if (LocalFileMgr::ContainKey(key)) return LocalFileMgr::GetInt(key);
    // ChangeLanguage stores the default, so later calls return at the line above. A first read,
    // even through GetContent, can therefore raise the change handlers.
    if (S().currLang == Unknown) ChangeLanguage(Channel::isChina() ? Chinese : English);
    return S().currLang;
}

void Language::ChangeLanguage(int32_t lang) {
    // State and preference are written first, so a handler asking for the current language gets
    // the new one.
    S().currLang = lang;
    LocalFileMgr::SetInt("LanguageSetting", lang);
    S().onLanguageChanged.Invoke(lang);
}

std::string Language::GetContent(std::string_view ID, LabelFlag flag) {
    LanguageState& s = S();
    // Starts the load unless one is under way. The flag is tested again below because the load may
    // finish within this call.
    if (!s.loaded) InitAction(nullptr);
    if (ID.empty()) return std::string(kMissing);
    if (s.loaded) {
        if (auto it = s.index.find(std::string(ID)); it != s.index.end()) {
            const int32_t lang = currentLanguage();
            for (const LangInfo& e : s.info[it->second].second)
                if (e.l == lang) return flag == LabelFlag::None ? e.c : ChangeCase(e.c, flag);
        }
    }
    return std::string(kMissingId) + std::string(ID);
}

std::optional<std::string> Language::GetID(std::string_view content, int32_t language) {
    // Index of the language within an entry list, taken from the first ID that has it and reused
    // for all later IDs. If language 10 is at index 1 there, only index 1 is compared from then
    // on, so the table must list its languages in the same order for every ID.
    std::optional<size_t> position;
    for (const auto& [id, entries] : S().info) {
        if (!position) {
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].l == language) {
                    position = i;
                    break;
                }
            if (!position) continue;
        }
        if (*position < entries.size() && entries[*position].c == content) return id;
    }
    return std::nullopt;
}

std::string Language::abOutPutPath() {
    return (engine::Paths::PackagedData() / "Bundles" / std::string(AssetOutPutPath)).string();
}

CallbackKey Language::AddLanguageChanged(Callback<int32_t> handler) { return S().onLanguageChanged.Add(std::move(handler)); }
bool Language::RemoveLanguageChanged(const CallbackKey& key) { return S().onLanguageChanged.Remove(key); }

const std::vector<std::pair<std::string, std::vector<LangInfo>>>& Language::info() { return S().info; }

void Language::Reset() { S() = LanguageState{}; }

}  // namespace Module
