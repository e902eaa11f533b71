/*
 * Looks up text settings, preferring an environment variable over a JSON file, and can verify both
 * sources before they are used. GetText loads the file on the first lookup that the environment
 * does not answer and serves later ones from one shared state. SetFile and Reset invalidate that
 * state. Check reads the file afresh and leaves the loaded values alone, so it can run before or
 * after any lookup.
 */
#include "framework/core/ContentSettings.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "framework/core/GameDebug.h"

namespace Module {
namespace {

struct State {
    std::optional<std::filesystem::path> file;
    bool loaded = false;
    // The transparent comparator lets GetText search with a string_view without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> values;
};

State& Settings() {
    static State state;
    return state;
}

void Load(State& state) {
    // Set before reading, so a missing or malformed file is reported once and not reopened at
    // every lookup; only SetFile or Reset causes another attempt.
    state.loaded = true;
    state.values.clear();
    const std::filesystem::path path = ContentSettings::FilePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        GameDebug::LogErrorFormat("Content settings: cannot read {0}", path.string());
        return;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which also fails the
    // is_object test below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        GameDebug::LogErrorFormat("Content settings: {0} is not a JSON object", path.string());
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            state.values.emplace(key, value.get<std::string>());
        } else {
            // One bad entry is skipped and the rest stay usable, whereas Check rejects the whole
            // file for it.
            GameDebug::LogErrorFormat("Content settings: \"{0}\" is not a text", key);
        }
    }
}

// The file's text, or none with the reason.
std::optional<std::string> ReadText(const std::filesystem::path& path, std::string& why) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // Tested before ec, so a missing file gets its own message even if the status call also
    // reports an error code.
    if (status.type() == std::filesystem::file_type::not_found) {
        why = "there is no file " + path.string();
        return std::nullopt;
    }
    if (ec || status.type() != std::filesystem::file_type::regular) {
        why = path.string() + " is not a readable file" + (ec ? ": " + ec.message() : std::string());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in || in.bad()) {
        why = "cannot read " + path.string();
        return std::nullopt;
    }
    return text;
}

}  // namespace

bool ContentSettings::Check(std::string* error) {
    std::string why;
    const std::filesystem::path path = FilePath();
    const auto fail = [&](std::string text) {
        if (error != nullptr) *error = "the content settings are unusable: " + text;
        return false;
    };
    const std::optional<std::string> text = ReadText(path, why);
    if (!text) return fail(why);
    // A blank file would also fail as invalid JSON; testing it first gives the clearer cause.
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) return fail(path.string() + " is empty");
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) return fail(path.string() + " is not valid JSON");
    if (!json.is_object()) return fail(path.string() + " is not a JSON object");
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) return fail("the setting \"" + key + "\" in " + path.string() + " is not a text");
    }
    for (std::string_view key : Required) {
        std::optional<std::string> value;
        // Same precedence as GetText: a variable that is set but empty still hides the file's
        // value, and then fails the empty test below.
        if (const char* env = std::getenv(EnvironmentName(key).c_str()); env != nullptr) value = env;
        else if (auto it = json.find(std::string(key)); it != json.end()) value = it->get<std::string>();
        if (!value) return fail("the setting \"" + std::string(key) + "\" is not set");
        if (value->empty()) return fail("the setting \"" + std::string(key) + "\" is empty");
    }
    return true;
}

std::string ContentSettings::EnvironmentName(std::string_view key) { return "TOMB_SETTING_" + std::string(key); }

std::optional<std::string> ContentSettings::GetText(std::string_view key) {
    // Read on every call and never cached, so an override works even when the file is absent.
    if (const char* env = std::getenv(EnvironmentName(key).c_str()); env != nullptr) return std::string(env);
    State& state = Settings();
    if (!state.loaded) Load(state);
    if (auto it = state.values.find(key); it != state.values.end()) return it->second;
    GameDebug::LogErrorFormat("Content settings: \"{0}\" is not set", key);
    return std::nullopt;
}

std::filesystem::path ContentSettings::FilePath() {
    const State& state = Settings();
    return state.file ? *state.file : engine::Paths::Content() / "settings.json";
}

void ContentSettings::SetFile(std::filesystem::path file) {
    State& state = Settings();
    state.file = std::move(file);
    // The old values stay in the map until the next Load clears them.
    state.loaded = false;
}

// The chosen file is dropped too, so FilePath returns to the default in the content folder.
void ContentSettings::Reset() { Settings() = State(); }

}  // namespace Module
