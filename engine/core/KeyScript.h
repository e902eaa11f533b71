#pragma once
// A key script: timed key presses fed to Input, one per line:
//   <seconds> <key> [tap|down|up]      e.g. "1.5 Escape" (tap: down, and up a frame later)
//   <seconds> tap <object path>        e.g. "2 tap UIRoot/Canvas/Windows/MainUI/StartBtn": a tap
//                                      on a widget, through the widget tapper (the UI driver)
//   <seconds> gm <button> [args]       e.g. "8 gm weapon 23002": a developer command, handed as
//                                      "<button> [args]" to the command handler
// Seconds are unscaled time since the start (finite, not negative), '.' as the decimal point; '#'
// starts a comment.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

class KeyScript final : public IInputSource {
public:
    enum class Action : uint8_t { Tap, Down, Up, TapWidget, Command };
    struct Event {
        double at;
        KeyCode key;
        Action action;
        std::string widget;  // TapWidget: the object's path; Command: the command's text
    };
    // Taps the widget at the path; false when there is none to tap.
    using WidgetTapper = std::function<bool(const std::string& path)>;
    // Runs a developer command; false when nothing took it.
    using CommandHandler = std::function<bool(const std::string& command)>;

    // The script, or nothing with `error` naming the first bad line.
    static std::optional<KeyScript> Parse(std::string_view text, std::string* error);
    static std::optional<KeyScript> Load(const std::string& path, std::string* error);

    void Poll(double unscaledTime) override;
    // Called for each event as it is fed to Input (the runner prints them).
    void SetOnEvent(std::function<void(const Event&)> onEvent) { onEvent_ = std::move(onEvent); }
    // Serves the widget taps (without one they are logged and skipped).
    void SetWidgetTapper(WidgetTapper tapper) { tapper_ = std::move(tapper); }
    // Serves the developer commands (without one they are logged and skipped).
    void SetCommandHandler(CommandHandler handler) { commands_ = std::move(handler); }
    const std::vector<Event>& events() const { return events_; }
    bool finished() const { return next_ >= events_.size(); }

private:
    std::vector<Event> events_;
    size_t next_ = 0;
    std::function<void(const Event&)> onEvent_;
    WidgetTapper tapper_;
    CommandHandler commands_;
};

}  // namespace engine
