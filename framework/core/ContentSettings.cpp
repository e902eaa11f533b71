#include "framework/core/ContentSettings.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "framework/core/GameDebug.h"

namespace Module {
namespace {

struct State {
    std::optional<std::filesystem::path> file;
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> values;
};

State& Settings() {
    static State state;
    return state;
}

void Load(State& state) {
    state.loaded = true;
    state.values.clear();
    const std::filesystem::path path = ContentSettings::FilePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        GameDebug::LogErrorFormat("Content settings: cannot read {0}", path.string());
        return;
    }
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        GameDebug::LogErrorFormat("Content settings: {0} is not a JSON object", path.string());
        return;
    }
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            state.values.emplace(key, value.get<std::string>());
        } else {
            GameDebug::LogErrorFormat("Content settings: \"{0}\" is not a text", key);
        }
    }
}

}  // namespace

std::string ContentSettings::EnvironmentName(std::string_view key) { return "TOMB_SETTING_" + std::string(key); }

std::optional<std::string> ContentSettings::GetText(std::string_view key) {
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
    state.loaded = false;
}

void ContentSettings::Reset() { Settings() = State(); }

}  // namespace Module
