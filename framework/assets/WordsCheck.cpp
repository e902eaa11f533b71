/*
 * Loads a newline-separated word list once and tests texts against it. The first request starts
 * the load; later ones queue in the shared state until the load's callback fills the list and
 * answers them. A word check is itself such a request, so its answer may come after the call has
 * returned.
 */
#include "framework/assets/WordsCheck.h"

#include "engine/assets/Asset.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/GameDebug.h"

namespace Module {
namespace {

struct WordsState {
    std::vector<std::string> content;
    bool isInit = false;
    std::vector<WordsCheck::Receiver> cache;
};

WordsState& S() {
    static WordsState state;
    return state;
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        // Without a further newline `end` is npos, so this takes the whole rest and the next line
        // ends the loop: "a\r\n\nb" yields "a" and "b".
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) words.emplace_back(line);
    }
    return words;
}

}  // namespace

void WordsCheck::Init(Receiver words) {
    WordsState& s = S();
    if (s.isInit) {
        if (words) words(s.content);
        return;
    }
    s.cache.push_back(std::move(words));
    // Only the request that finds the queue empty starts the load.
    if (s.cache.size() != 1) return;
    const std::string path = AssetLoad::GetFolderFilePath(ConstKey::GetFolder(AssetFolderType::WordsCheck), AssetFolderType::Config);
    AssetLoad::PreloadAsset<engine::TextAsset>(path, [](const AssetHandle<engine::TextAsset>& handle) {
        WordsState& st = S();
        if (const auto& asset = handle.Result()) {
            st.content = SplitWords(asset->text());
        } else {
            GameDebug::LogError("WordsCheck: the banned-word list cannot be loaded");
            st.content.clear();
        }
        st.isInit = true;
        // Moved out first, since a receiver may call Init again while the loop runs.
        auto waiting = std::move(st.cache);
        st.cache.clear();
        for (auto& receiver : waiting)
            if (receiver) receiver(st.content);
    });
}

void WordsCheck::CheckWord(std::string_view words, std::function<void(bool)> callback) {
    // The text is copied because the caller's view may be gone when the list arrives.
    Init([text = std::string(words), callback = std::move(callback)](const std::vector<std::string>& banned) {
        bool clean = true;
        for (const std::string& word : banned)
            if (text.find(word) != std::string::npos) {
                clean = false;
                break;
            }
        if (callback) callback(clean);
    });
}

bool WordsCheck::isInit() { return S().isInit; }
const std::vector<std::string>& WordsCheck::content() { return S().content; }
void WordsCheck::Reset() { S() = WordsState{}; }

}  // namespace Module
