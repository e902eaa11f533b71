#include "engine/core/KeyScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

}  // namespace

std::optional<KeyScript> KeyScript::Parse(std::string_view text, std::string* error) {
    KeyScript script;
    size_t lineNo = 0;
    while (!text.empty()) {
        ++lineNo;
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto words = Words(line);
        if (words.empty()) continue;
        auto fail = [&](const std::string& why) {
            if (error) *error = "line " + std::to_string(lineNo) + ": " + why;
            return std::nullopt;
        };
        if (words.size() < 2) return fail("expected '<seconds> <key> [tap|down|up]' or '<seconds> tap <path>'");
        double at = 0;
        const auto [end, ec] = std::from_chars(words[0].data(), words[0].data() + words[0].size(), at);
        if (ec != std::errc{} || end != words[0].data() + words[0].size() || at < 0)
            return fail("bad time '" + std::string(words[0]) + "'");
        // A time that is not a number would never come due and hold back every later event.
        if (!std::isfinite(at)) return fail("bad time '" + std::string(words[0]) + "': not a finite number of seconds");
        if (words[1] == "tap" || words[1] == "gm") {
            const bool tap = words[1] == "tap";
            if (words.size() < 3) return fail(tap ? "expected the path of the widget to tap" : "expected the developer command");
            // The path or command is the rest of the line (object names may hold blanks).
            std::string_view rest = line.substr(static_cast<size_t>(words[2].data() - line.data()));
            while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.remove_suffix(1);
            script.events_.push_back({at, KeyCode::None, tap ? Action::TapWidget : Action::Command, std::string(rest)});
            continue;
        }
        if (words.size() > 3) return fail("expected '<seconds> <key> [tap|down|up]'");
        const auto key = Input::ParseKey(words[1]);
        if (!key) return fail("unknown key '" + std::string(words[1]) + "'");
        Action action = Action::Tap;
        if (words.size() == 3) {
            if (words[2] == "down") {
                action = Action::Down;
            } else if (words[2] == "up") {
                action = Action::Up;
            } else if (words[2] != "tap") {
                return fail("unknown action '" + std::string(words[2]) + "'");
            }
        }
        script.events_.push_back({at, *key, action, {}});
    }
    std::stable_sort(script.events_.begin(), script.events_.end(), [](const Event& a, const Event& b) { return a.at < b.at; });
    return script;
}

std::optional<KeyScript> KeyScript::Load(const std::string& path, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        if (error) *error = "'" + path + "' is a folder, not a script";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        if (error) *error = "cannot read '" + path + "'";
        return std::nullopt;
    }
    return Parse(text.str(), error);
}

void KeyScript::Poll(double unscaledTime) {
    // Sums of float frame deltas land a hair short of the exact time.
    while (next_ < events_.size() && events_[next_].at <= unscaledTime + 1e-6) {
        const Event& e = events_[next_++];
        if (onEvent_) onEvent_(e);
        switch (e.action) {
            case Action::Tap: Input::TapKey(e.key); break;
            case Action::Down: Input::PressKey(e.key); break;
            case Action::Up: Input::ReleaseKey(e.key); break;
            case Action::TapWidget:
                if (!tapper_) {
                    Log::Error("key script: no widget tapper for 'tap " + e.widget + "'");
                } else if (!tapper_(e.widget)) {
                    Log::Error("key script: nothing to tap at '" + e.widget + "'");
                }
                break;
            case Action::Command:
                if (!commands_ || !commands_(e.widget)) Log::Error("key script: nobody took 'gm " + e.widget + "'");
                break;
        }
    }
}

}  // namespace engine
