#pragma once
// A key script: timed key presses fed to Input, one per line:
//   <seconds> <key> [tap|down|up]      e.g. "1.5 Escape" (tap: down, and up a frame later)
// Seconds are unscaled time since the start, '.' as the decimal point; '#' starts a comment.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

class KeyScript final : public IInputSource {
public:
    enum class Action : uint8_t { Tap, Down, Up };
    struct Event {
        double at;
        KeyCode key;
        Action action;
    };

    // The script, or nothing with `error` naming the first bad line.
    static std::optional<KeyScript> Parse(std::string_view text, std::string* error);
    static std::optional<KeyScript> Load(const std::string& path, std::string* error);

    void Poll(double unscaledTime) override;
    // Called for each event as it is fed to Input (the runner prints them).
    void SetOnEvent(std::function<void(const Event&)> onEvent) { onEvent_ = std::move(onEvent); }
    const std::vector<Event>& events() const { return events_; }
    bool finished() const { return next_ >= events_.size(); }

private:
    std::vector<Event> events_;
    size_t next_ = 0;
    std::function<void(const Event&)> onEvent_;
};

}  // namespace engine
