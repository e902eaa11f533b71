#pragma once
// The runner's narrator: prints, one line each, what a player would see of the game: the
// start-up's progress bar, the loading screen, the gate's questions and answers, windows opened
// and closed, the message box, what the HUD shows changing ("hud: ...") and every error; and, once
// the first window has opened, how long start-up took from the first frame, in frames and in real
// milliseconds, step by step.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/shell/StartUpRoutine.h"
#include "game/commerce/MoneyType.h"

namespace tomb {

class Narrator {
public:
    Narrator();
    ~Narrator();
    Narrator(const Narrator&) = delete;
    Narrator& operator=(const Narrator&) = delete;

    // Right before the first frame: start-up time counts from here.
    void Begin();
    // After every frame: the message box, prices, screens this build lacks (each request
    // printed once, the run goes on), the level list when it is shown, the task window's rows when
    // its pages have faded in, a level's exit.
    void AfterFrame();
    // The main menu's open has completed at least once.
    bool menuOpened() const { return menuOpened_; }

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
    // The queued windows whose screens this build lacks.
    static std::set<std::string> MissingScreens();
    // The main menu's shown buttons, once its open has completed.
    void OnMainMenu();
    // The level list's items: mission, state, best time.
    static void PrintLevelList();
    // The figures a result screen shows.
    static void PrintResult(const std::string& win);
    double MsSince(Clock::time_point from) const;
    // One line per currency change: "money: Cash +5000, now 5000".
    void OnMoney(Game::MoneyType type, int32_t change);
    // Notes the amounts once the currencies exist, so the first change knows its direction.
    void RecordMoney();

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
    // The last amount seen of each currency, by type.
    std::map<int32_t, int64_t> lastMoney_;
    bool menuOpened_ = false;
    bool levelListShown_ = false;
    bool taskPagesShown_ = false;
    std::set<std::string> missingQueued_;
    // A level's exit in progress: its first frame and real time, until the menu opens.
    std::optional<std::pair<int32_t, Clock::time_point>> leaving_;
    bool wasLeaving_ = false;
    // The mission of the run seen last frame (0: none).
    int32_t runMission_ = 0;
};

}  // namespace tomb
