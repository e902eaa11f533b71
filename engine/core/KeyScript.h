#pragma once
// A key script: timed key presses fed to Input, one per line:
//   <seconds> <key> [tap|down|up]      e.g. "1.5 Escape" (tap: down, and up a frame later)
//   <seconds> tap <object path>        e.g. "2 tap UIRoot/Canvas/Windows/MainUI/StartBtn": a tap
//                                      on a widget, through the widget driver (the UI driver)
//   <seconds> press <object path>      a finger put down on the widget's centre and held there
//   <seconds> release <object path>    that finger lifted where it is
//   <seconds> drag <object path> <dx> <dy> [<drag seconds>]
//                                      a finger put down on the widget, moved by (dx, dy) pixels
//                                      one move a frame over the drag seconds, then lifted; with
//                                      no drag seconds the whole drag happens at once
//   <seconds> expect window <name>     the window that must be on top at that time; when it is not,
//                                      the script fails (see failure())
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
    enum class Action : uint8_t { Tap, Down, Up, TapWidget, PressWidget, ReleaseWidget, DragWidget, Command, ExpectWindow };
    struct Event {
        double at;
        KeyCode key;
        Action action;
        std::string widget;  // the widget actions: the object's path; Command: the command's text;
                             // ExpectWindow: the window's name
        Vector2 delta{};     // DragWidget: the finger's travel in screen pixels
        double seconds = 0;  // DragWidget: how long the travel takes (0: at once)
    };
    // How the script reaches widgets; pointers are numbered by the script (taps use pointer 0).
    struct WidgetDriver {
        std::function<bool(const std::string& path)> tap;                    // false: nothing to tap
        std::function<std::optional<Vector2>(const std::string& path)> locate;  // the widget's centre
        std::function<void(Vector2 screen, int32_t pointer)> press, move, release;
        std::function<bool(const std::string& path, Vector2 delta, int32_t pointer)> drag;  // at once
    };
    // Runs a developer command; false when nothing took it.
    using CommandHandler = std::function<bool(const std::string& command)>;
    // Why the named window is not on top, or an empty text when it is.
    using WindowCheck = std::function<std::string(const std::string& window)>;

    // The script, or nothing with `error` naming the first bad line.
    static std::optional<KeyScript> Parse(std::string_view text, std::string* error);
    static std::optional<KeyScript> Load(const std::string& path, std::string* error);

    void Poll(double unscaledTime) override;
    // Called for each event as it is fed to Input (the runner prints them).
    void SetOnEvent(std::function<void(const Event&)> onEvent) { onEvent_ = std::move(onEvent); }
    // Serves the widget actions (without one they are logged and skipped).
    void SetWidgetDriver(WidgetDriver driver) { driver_ = std::move(driver); }
    // Serves the developer commands (without one they are logged and skipped).
    void SetCommandHandler(CommandHandler handler) { commands_ = std::move(handler); }
    // Answers the window expectations (without one every expectation fails).
    void SetWindowCheck(WindowCheck check) { windowCheck_ = std::move(check); }
    // The first expectation that did not hold, with why; empty while all held. Later lines still run.
    const std::string& failure() const { return failure_; }
    const std::vector<Event>& events() const { return events_; }
    bool finished() const { return next_ >= events_.size() && drags_.empty(); }

private:
    // A finger the script holds down: by a press (until its release) or by a timed drag.
    struct Finger {
        std::string widget;
        int32_t pointer;
        Vector2 start;
        Vector2 at;
    };
    struct TimedDrag {
        Finger finger;
        Vector2 delta;
        double from, seconds;
    };
    void RunWidgetEvent(const Event& e, double unscaledTime);
    void StepDrags(double unscaledTime);
    int32_t NextPointer() { return nextPointer_++; }

    std::vector<Event> events_;
    size_t next_ = 0;
    std::function<void(const Event&)> onEvent_;
    WidgetDriver driver_;
    CommandHandler commands_;
    WindowCheck windowCheck_;
    std::string failure_;
    std::vector<Finger> held_;
    std::vector<TimedDrag> drags_;
    int32_t nextPointer_ = 1;
};

}  // namespace engine
