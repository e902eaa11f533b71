/*
 * Turns the text of a script into a time-sorted event list and plays it back frame by frame. Parse
 * builds the list and stops at the first bad line; Load reads a file and hands its text to Parse.
 * Poll first moves the timed drags in progress, then runs the events that have come due, sending
 * keys to Input, widget actions to the driver, and commands and window checks to their callbacks.
 * Those callbacks must be set before the first event that needs them comes due.
 */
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

// The views point into line, so they last only as long as its text. Carriage returns count as
// blanks, which lets files with CRLF line ends parse the same way.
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

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

template <class T>
bool ReadNumber(std::string_view word, T& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The whole word must be consumed, so "12px" fails; from_chars also reads "inf" and "nan",
    // which the last test turns away.
    return ec == std::errc{} && end == word.data() + word.size() && std::isfinite(static_cast<double>(out));
}

// The rest of the line from the given word (object names may hold blanks).
std::string_view RestFrom(std::string_view line, std::string_view word) {
    // word must be a view into line, as those from Words are; the pointer difference is its
    // offset.
    return TrimRight(line.substr(static_cast<size_t>(word.data() - line.data())));
}

}  // namespace

std::optional<KeyScript> KeyScript::Parse(std::string_view text, std::string* error) {
    KeyScript script;
    size_t lineNo = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number in an error matches the file.
        ++lineNo;
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // The cut comes before splitting, so no path or command can contain '#'.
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
        if (words[1] == "gm") {
            if (words.size() < 3) return fail("expected the developer command");
            script.events_.push_back({at, KeyCode::None, Action::Command, std::string(RestFrom(line, words[2]))});
            continue;
        }
        if (words[1] == "expect") {
            if (words.size() < 4 || words[2] != "window") return fail("expected '<seconds> expect window <name>'");
            script.events_.push_back({at, KeyCode::None, Action::ExpectWindow, std::string(RestFrom(line, words[3]))});
            continue;
        }
        if (words[1] == "tap" || words[1] == "press" || words[1] == "release") {
            if (words.size() < 3) return fail("expected the path of the widget to " + std::string(words[1]));
            const Action action = words[1] == "tap" ? Action::TapWidget : words[1] == "press" ? Action::PressWidget : Action::ReleaseWidget;
            script.events_.push_back({at, KeyCode::None, action, std::string(RestFrom(line, words[2]))});
            continue;
        }
        if (words[1] == "drag") {
            // The numbers close the line: dx dy, then the drag's seconds when the last three are numbers.
            float dx = 0, dy = 0;
            double seconds = 0;
            // Read from the end, since the path may hold blanks. In "3 drag A/My Btn 10 -5 0.5" n
            // is 7, the last three words are numbers and pathWords is 7 - 5 = 2. A path that
            // itself ends in a number needs the drag seconds written out, or that number is taken
            // as dx.
            const size_t n = words.size();
            size_t pathWords = 0;
            if (n >= 6 && ReadNumber(words[n - 3], dx) && ReadNumber(words[n - 2], dy) && ReadNumber(words[n - 1], seconds)) {
                pathWords = n - 5;
            } else if (n >= 5 && ReadNumber(words[n - 2], dx) && ReadNumber(words[n - 1], dy)) {
                pathWords = n - 4;
            } else {
                return fail("expected '<seconds> drag <path> <dx> <dy> [<drag seconds>]'");
            }
            if (seconds < 0) return fail("bad drag time '" + std::string(words[n - 1]) + "'");
            // The path starts at word 2, so its last word is at 1 + pathWords: "Btn" at index 3 in
            // that example. Slicing the line keeps the blanks inside the path as written.
            const std::string_view last = words[1 + pathWords];
            const std::string_view path = line.substr(static_cast<size_t>(words[2].data() - line.data()),
                                                      static_cast<size_t>(last.data() + last.size() - words[2].data()));
            script.events_.push_back({at, KeyCode::None, Action::DragWidget, std::string(path), {dx, dy}, seconds});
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
    // Lines may come in any time order. The stable sort keeps events with equal times in file
    // order, and Poll relies on the sorting to stop at the first event not yet due.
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
    // An empty file sets the fail bit on text, not on in, so it loads as a script with no events.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        if (error) *error = "cannot read '" + path + "'";
        return std::nullopt;
    }
    return Parse(text.str(), error);
}

void KeyScript::Poll(double unscaledTime) {
    // Runs before the due events, so a timed drag started in this call makes its first move in the
    // next one.
    StepDrags(unscaledTime);
    // Sums of float frame deltas land a hair short of the exact time.
    while (next_ < events_.size() && events_[next_].at <= unscaledTime + 1e-6) {
        const Event& e = events_[next_++];
        if (onEvent_) onEvent_(e);
        switch (e.action) {
            case Action::Tap: Input::TapKey(e.key); break;
            case Action::Down: Input::PressKey(e.key); break;
            case Action::Up: Input::ReleaseKey(e.key); break;
            case Action::Command:
                if (!commands_ || !commands_(e.widget)) Log::Error("key script: nobody took 'gm " + e.widget + "'");
                break;
            case Action::ExpectWindow: {
                const std::string why = windowCheck_ ? windowCheck_(e.widget) : std::string("no window check");
                if (!why.empty() && failure_.empty()) failure_ = "expected window " + e.widget + " at " + std::to_string(e.at) + " s: " + why;
                break;
            }
            default: RunWidgetEvent(e, unscaledTime); break;
        }
    }
}

void KeyScript::RunWidgetEvent(const Event& e, double unscaledTime) {
    // tap stands for the whole driver: one that sets it must set the other functions too, as they
    // are called untested.
    if (!driver_.tap) {
        Log::Error("key script: no widget driver for '" + e.widget + "'");
        return;
    }
    switch (e.action) {
        case Action::TapWidget:
            if (!driver_.tap(e.widget)) Log::Error("key script: nothing to tap at '" + e.widget + "'");
            return;
        case Action::ReleaseWidget: {
            // Fingers are matched by the path text of their press; with two held on the same path,
            // the earlier one is lifted first.
            const auto it = std::find_if(held_.begin(), held_.end(), [&](const Finger& f) { return f.widget == e.widget; });
            if (it == held_.end()) {
                Log::Error("key script: no finger held on '" + e.widget + "'");
                return;
            }
            driver_.release(it->at, it->pointer);
            held_.erase(it);
            return;
        }
        case Action::PressWidget:
        case Action::DragWidget: {
            // A drag without a duration never enters drags_, which also keeps StepDrags from
            // dividing by zero.
            if (e.action == Action::DragWidget && e.seconds <= 0) {
                if (!driver_.drag(e.widget, e.delta, NextPointer())) Log::Error("key script: nothing to drag at '" + e.widget + "'");
                return;
            }
            const auto at = driver_.locate(e.widget);
            if (!at) return;  // the driver logged it
            const Finger finger{e.widget, NextPointer(), *at, *at};
            driver_.press(*at, finger.pointer);
            if (e.action == Action::PressWidget) {
                held_.push_back(finger);
            } else {
                drags_.push_back({finger, e.delta, unscaledTime, e.seconds});
            }
            return;
        }
        default: return;
    }
}

void KeyScript::StepDrags(double unscaledTime) {
    for (size_t i = 0; i < drags_.size();) {
        TimedDrag& d = drags_[i];
        // The share of the drag done, capped at 1 so a late frame still ends on the full travel. A
        // 0.5 s drag by (100, 0) begun at 2.0 has t = 0.5 at 2.25 and is 50 pixels along; at 2.6
        // it is capped and lifted.
        const double t = std::min(1.0, (unscaledTime - d.from) / d.seconds);
        d.finger.at = d.finger.start + d.delta * static_cast<float>(t);
        driver_.move(d.finger.at, d.finger.pointer);
        if (t < 1.0) {
            ++i;
            continue;
        }
        driver_.release(d.finger.at, d.finger.pointer);
        // The next drag slides into slot i, so i stays put here.
        drags_.erase(drags_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace engine
