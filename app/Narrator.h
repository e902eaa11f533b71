#pragma once
// The runner's narrator: prints, one line each, what a player would see of the game: the
// start-up's progress bar, the loading screen, the gate's questions and answers, windows opened
// and closed, the message box and every error; and, once the first window has opened, how long
// start-up took from the first frame, in frames and in real milliseconds, step by step.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/shell/StartUpRoutine.h"

namespace tomb {

class Narrator {
public:
    Narrator();
    ~Narrator();
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;

    // Right before the first frame: start-up time counts from here.
    void Begin();
    // After every frame. False when the game has asked for a window that this build has no
    // screen for; the reason has been printed and the run should end.
    bool AfterFrame();

private:
    using Clock = std::chrono::steady_clock;
    struct StepTime {
        std::string name;
        Clock::time_point began;
        double ms = 0;
        bool done = false;
    };

    void OnProgress(const Module::StartUpProgress& progress);
    void OnWindow(const char* what, const std::string& win);
    void PrintMessageBox();
    // The price each scripted product's offer shows, once the store's answers were delivered.
    void PrintStoredPrices();
    void ReportStartUp(const std::string& firstSight);
    // The first queued window whose screen this build lacks, or none.
    static std::optional<std::string> MissingScreen();
    double MsSince(Clock::time_point from) const;

    std::vector<Module::Subscription> subscriptions_;
    Module::CallbackKey progressKey_;
    Module::CallbackKey loadingOpenKey_;
    Module::CallbackKey loadingCloseKey_;
    int errorSink_ = 0;
    Clock::time_point began_;
    int32_t firstFrame_ = 0;
    bool begun_ = false;
    bool reported_ = false;
    bool popupPending_ = false;
    // The frame of the store's last price answers, until the prices they set are printed.
    std::optional<int32_t> priceFrame_;
    std::vector<StepTime> steps_;
};

}  // namespace tomb
