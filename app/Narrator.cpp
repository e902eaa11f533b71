/*
 * Prints the run as a player would see it, from two sources. The constructor hooks into events,
 * the log and the native side; most handlers print at once, while some only leave a note, such as
 * popupPending_ or priceFrame_. AfterFrame acts on those notes and compares the game's present
 * state with what it saw a frame before, so a change is printed once and not on every frame. Begin
 * has to run before the first window opens, since ReportStartUp stays silent without it. The
 * destructor takes back the hooks that are not held as subscriptions.
 */
#include "Narrator.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/native/NativeSide.h"
#include "engine/native/NativeStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/Loading.h"
#include "framework/ui/UIController.h"
#include "TaskRows.h"
#include "game/commerce/Currency.h"
#include "game/commerce/Iap.h"
#include "game/commerce/MoneyInfo.h"
#include "game/level/BattleController.h"
#include "game/level/Mission.h"
#include "game/progression/DailyTask.h"
#include "game/screens/MainUI.h"
#include "game/screens/MainUILevel.h"
#include "game/screens/ResultUI.h"
#include "game/screens/RewardUI.h"
#include "game/screens/GameUI.h"
#include "game/shell/GamePlay.h"

namespace tomb {
namespace {

// The row ids of the day's tasks, in list order, joined by spaces.
std::string TaskIds(const std::vector<std::unique_ptr<Game::DailyTask>>& tasks) {
    std::string out;
    for (const auto& task : tasks) {
        if (!out.empty()) out += ' ';
        out += std::to_string(task->dbData().ID);
    }
    return out;
}


constexpr int kBarWidth = 20;
// Steps that took less real time than this are summed up in one entry of the report.
constexpr double kSmallStepMs = 1.0;

std::string Bar(int32_t done, int32_t count) {
    // The division rounds down: 3 of 8 gives 3 * 20 / 8 = 7 marks and 13 dashes. A count of zero
    // gives a full bar. `done` must lie between 0 and `count`, or one of the two lengths turns
    // negative and becomes a huge size_t.
    const int filled = count > 0 ? done * kBarWidth / count : kBarWidth;
    return std::string(static_cast<size_t>(filled), '#') + std::string(static_cast<size_t>(kBarWidth - filled), '-');
}

std::string_view ShortClass(std::string_view className) {
    // Keeps what follows the last dot, so "a.b.Gate" gives "Gate" and a name without dots stays
    // whole. The result is a view into the argument and must not outlive it.
    const size_t dot = className.rfind('.');
    return dot == std::string_view::npos ? className : className.substr(dot + 1);
}

// The gate's questions, with the answer the native side gives.
void PrintNativeCall(const engine::NativeCall& call) {
    const engine::NativeAnswers& answers = engine::NativeSide::Answers();
    const std::string_view manager = ShortClass(call.className);
    // The three known questions return after their own line; any other method of this manager
    // falls through to the general line at the end.
    if (manager == "AntiaddictionManager") {
        if (call.method == "IsRegistered") {
            std::printf("gate: is the player registered under their real name? %s\n", answers.registered ? "yes" : "no");
            return;
        }
        if (call.method == "ShowRealNameDialog") {
            if (answers.loginState)
                std::printf("gate: real-name dialog shown; the player answers \"%s\"\n", answers.loginState->c_str());
            else
                std::printf("gate: real-name dialog shown; it never answers\n");
            return;
        }
        if (call.method == "GetUserType") {
            std::printf("gate: play time left today? user type %d (%s)\n", answers.userType,
                        answers.userType == 0 ? "yes" : "no: none left");
            return;
        }
    }
    // The class name is a view, so it is copied into a string to get the closing zero that %s
    // needs.
    std::printf("native: %s.%s\n", std::string(manager).c_str(), call.method.c_str());
}

std::string TextOf(const engine::Ref<engine::Text>& text) {
    const engine::Text* t = text.Get();
    // A label that is gone reads as empty text, so callers can print fields without checking each
    // one.
    return t ? t->text : std::string();
}

}  // namespace

Narrator::Narrator() {
    errorSink_ = engine::Log::AddSink([](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) std::printf("error: %s\n", e.text.c_str());
    });
    // Holds only while the narrator lives; the destructor sets it back to true.
    engine::Log::SetConsole(false);
    engine::NativeSide::SetOnCall(PrintNativeCall);
    engine::NativeStore::SetOnRequest([this](const std::string& line) {
        std::printf("%s\n", line.c_str());
        // rfind with position 0 tests for a prefix. Only the frame is noted here; AfterFrame
        // prints the prices on a later frame, and a further query before then moves the note
        // forward.
        if (line.rfind("store: price query inApp", 0) == 0) priceFrame_ = engine::Time::frameCount();
    });
    subscriptions_.push_back(Game::GamePlay::onStartUpProgress().Subscribe(
        [this](const Module::StartUpProgress& progress) { OnProgress(progress); }));
    subscriptions_.push_back(Module::CommonPopup::onPopup.Subscribe([this](bool shown) {
        // The box is read in AfterFrame, not here. Several popups within one frame give one line,
        // and hiding the box does not take the note back.
        if (shown) popupPending_ = true;
    }));
    subscriptions_.push_back(Game::GameUI::onShown().Subscribe([](const std::string& line) { std::printf("hud: %s\n", line.c_str()); }));
    subscriptions_.push_back(Game::MoneyInfo::onMoneyChanged().Subscribe([this](Game::MoneyType type, int32_t change) { OnMoney(type, change); }));
    using Module::FrameworkEventKey;
    subscriptions_.push_back(Module::EventCenter::Subscribe(FrameworkEventKey::Event_OpenUI, [this](const std::string& win) {
        OnWindow("opened", win);
    }));
    subscriptions_.push_back(Module::EventCenter::Subscribe(FrameworkEventKey::Event_CloseUI, [this](const std::string& win) {
        OnWindow("closed", win);
    }));
    subscriptions_.push_back(Game::MainUI::onOpened().Subscribe([this](Game::MainUI&) { OnMainMenu(); }));
    subscriptions_.push_back(Game::RewardUI::onShown().Subscribe([](Game::RewardUI& popup) {
        std::printf("reward popup: %s: %s\n", TextOf(popup.title).c_str(), TextOf(popup.rewardDes).c_str());
    }));
    using TaskList = std::vector<std::unique_ptr<Game::DailyTask>>;
    subscriptions_.push_back(Game::DailyTask::onRefreshDailyTask().Subscribe([](const TaskList& tasks) {
        std::printf("daily tasks drawn (type %d): %s\n", Game::DailyTask::lastDrawType(), TaskIds(tasks).c_str());
    }));
    subscriptions_.push_back(Game::DailyTask::onRestoreDailyTask().Subscribe([](const TaskList& tasks) {
        std::printf("daily tasks restored: %s\n", TaskIds(tasks).c_str());
    }));
    loadingOpenKey_ = Module::Loading::AddOpenCallback([](const std::string& style, const std::vector<std::any>&) {
        std::printf("loading screen shown (%s) at %.2f s\n", style.c_str(), engine::Time::realtimeSinceStartup());
    });
    loadingCloseKey_ = Module::Loading::AddCloseCallback([](const std::string& style) {
        std::printf("loading screen hidden (%s) at %.2f s\n", style.c_str(), engine::Time::realtimeSinceStartup());
    });
}

// The store's request hook captures this object, so it must be cleared before the members go away;
// the loading callbacks are removed by the keys kept from the constructor.
Narrator::~Narrator() {
    Module::Loading::RemoveOpenCallback(loadingOpenKey_);
    Module::Loading::RemoveCloseCallback(loadingCloseKey_);
    engine::NativeSide::SetOnCall(nullptr);
    engine::NativeStore::SetOnRequest(nullptr);
    engine::Log::RemoveSink(errorSink_);
    engine::Log::SetConsole(true);
}

void Narrator::Begin() {
    // Start-up is measured both in real time and in frames, so both starting points are taken
    // together.
    began_ = Clock::now();
    firstFrame_ = engine::Time::frameCount();
    begun_ = true;
}

double Narrator::MsSince(Clock::time_point from) const {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Called twice for a step: at its start, which only records the time, and at its end, which closes
// the record and prints the bar.
void Narrator::OnProgress(const Module::StartUpProgress& progress) {
    if (!progress.done) {
        steps_.push_back({std::string(progress.name), Clock::now()});
        return;
    }
    // Searched from the newest entry back, so a step name that occurs twice closes its latest
    // start. An end with no recorded start still prints its bar but adds no time.
    auto step = std::find_if(steps_.rbegin(), steps_.rend(), [&](const StepTime& s) { return s.name == progress.name; });
    if (step != steps_.rend()) {
        step->ms = MsSince(step->began);
        step->done = true;
    }
    // The index counts from 0: finishing index 2 of 8 prints "3/8".
    const int32_t finished = progress.index + 1;
    std::printf("start-up [%s] %2d/%d %-22s frame %d, process counter %d\n", Bar(finished, progress.count).c_str(), finished,
                progress.count, std::string(progress.name).c_str(), engine::Time::frameCount(),
                progress.process ? static_cast<int>(progress.process->currentProcess()) : 0);
}

void Narrator::OnWindow(const char* what, const std::string& win) {
    std::printf("window %s %s at %.2f s\n", win.c_str(), what, engine::Time::realtimeSinceStartup());
    // Wrapped in a string_view to compare the characters; comparing the two pointers would not be
    // reliable.
    if (std::string_view(what) != "opened") return;
    // Called for every opened window, but ReportStartUp lets only the first report through.
    ReportStartUp("the first window, " + win);
    if (win == Game::SuccessUI::WindowName || win == Game::FailUI::WindowName) PrintResult(win);
}

namespace {

// Gives the main menu's view, or null when there is no controller, no such window, or a view of
// another type. Callers must check, as the menu can be absent on any frame.
Game::MainUI* MenuView() {
    if (!Module::UIController::HasInstance()) return nullptr;
    const auto& windows = Module::UIController::Instance().windows();
    const auto it = windows.find(Game::MainUI::WindowName);
    return it == windows.end() ? nullptr : dynamic_cast<Game::MainUI*>(it->second->viewBase());
}

const char* StationName(Game::CommonStation station) {
    switch (station) {
        case Game::CommonStation::Locked: return "Locked";
        case Game::CommonStation::Unlocked: return "Unlocked";
        case Game::CommonStation::Running: return "Running";
        case Game::CommonStation::NewComplete: return "NewComplete";
        case Game::CommonStation::Complete: return "Complete";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers that warn
    // about unhandled enum values can point out a new station.
    return "?";
}

}  // namespace

void Narrator::OnMainMenu() {
    menuOpened_ = true;
    // Forgets that the list was seen, so a list showing in the reopened menu is printed again by
    // the next AfterFrame.
    levelListShown_ = false;
    std::string names;
    if (const Game::MainUI* menu = MenuView())
        for (const std::string& name : menu->ShownButtons()) names += " " + name;
    std::printf("main menu:%s\n", names.c_str());
    // Set by AfterFrame when a level began to leave. Resetting it afterwards keeps later openings
    // of the menu from printing a time that has nothing to do with a level.
    if (leaving_) {
        std::printf("from the level's exit to the main menu: %d frames and %.1f ms of real time\n",
                    engine::Time::frameCount() - leaving_->first, MsSince(leaving_->second));
        leaving_.reset();
    }
}

void Narrator::PrintLevelList() {
    const Game::MainUI* menu = MenuView();
    const engine::SceneObject* panel = menu ? menu->levelPanel.Get() : nullptr;
    const Game::MainUILevel* list = panel ? panel->GetComponent<Game::MainUILevel>() : nullptr;
    if (!list) return;
    std::string line;
    for (const Game::MainUILevel::LevelItem& item : list->levelItems) {
        // The first item gets the space after the colon, the others a separator: "level list: 1
        // Complete, best 01:10; 2 Locked".
        line += line.empty() ? " " : "; ";
        line += std::to_string(item.missionID);
        // An item can lack its mission; it is listed by its id alone, and the mission is not
        // touched.
        if (!item.mission) {
            line += " (no mission)";
            continue;
        }
        line += std::string(" ") + StationName(item.mission->station());
        if (item.mission->isComplete()) line += ", best " + TextOf(item.time);
    }
    std::printf("level list:%s\n", line.c_str());
}

void Narrator::PrintResult(const std::string& win) {
    if (!Module::UIController::HasInstance()) return;
    const auto& windows = Module::UIController::Instance().windows();
    const auto it = windows.find(win);
    if (it == windows.end()) return;
    // The type of the view, not the window's name, decides which figures are read; a view that is
    // neither kind prints nothing.
    if (const auto* success = dynamic_cast<const Game::SuccessUI*>(it->second->viewBase())) {
        std::printf("result: %s, %s, shots %s, kills %s, deaths %s\n", TextOf(success->difficulty).c_str(), TextOf(success->timeText).c_str(),
                    TextOf(success->bulletText).c_str(), TextOf(success->killText).c_str(), TextOf(success->deatthText).c_str());
    } else if (const auto* fail = dynamic_cast<const Game::FailUI*>(it->second->viewBase())) {
        std::printf("result: failed, %s\n", TextOf(fail->difficulty).c_str());
    }
}

void Narrator::PrintMessageBox() {
    const Module::CommonPopup* box = Module::CommonPopup::Instance();
    // This way out skips ReportStartUp, so a missing box does not count as the first thing the
    // player sees.
    if (!box) {
        std::printf("message box shown (no box in the scene)\n");
        return;
    }
    std::string buttons;
    for (const Module::PopupCollect& slot : box->buttons) {
        const engine::Button* button = slot.button.Get();
        // Slots that are unset or switched off are left out, so only the buttons active in this
        // box are listed.
        if (!button || !button->gameObject()->activeSelf()) continue;
        buttons += " [" + TextOf(slot.noIconContent) + "]";
    }
    std::printf("message box: %s: %s%s\n", TextOf(box->title).c_str(), TextOf(box->content).c_str(), buttons.c_str());
    ReportStartUp("the message box");
}

void Narrator::ReportStartUp(const std::string& firstSight) {
    // Both a window and the message box call this; whichever comes first after Begin is named in
    // the report, and later calls do nothing.
    if (reported_ || !begun_) return;
    reported_ = true;
    const double totalMs = MsSince(began_);
    const int32_t frames = engine::Time::frameCount() - firstFrame_;
    // Game time is the frame count times the current frame's delta, so it is exact only when every
    // frame has the same length: 120 frames at 0.02 s give 2.40 s.
    std::printf("start-up took %d frames (%.2f s of game time) and %.1f ms of real time, from the first frame to %s\n",
                frames, frames * engine::Time::unscaledDeltaTime(), totalMs, firstSight.c_str());
    // For a total of 50 ms with steps of 30, 0.4 and 0.3 ms, the detail names the 30 ms step, the
    // small ones sum to 0.7 ms and 19.3 ms fall outside the steps.
    double inSteps = 0, small = 0;
    std::string detail;
    for (const StepTime& step : steps_) {
        // A step that has not ended has no time yet; what it has used so far counts as outside the
        // steps.
        if (!step.done) continue;
        inSteps += step.ms;
        if (step.ms < kSmallStepMs) {
            small += step.ms;
            continue;
        }
        char line[96];
        // snprintf cuts an entry at 95 characters, so a long step name cannot overrun the buffer
        // but may lose its time.
        std::snprintf(line, sizeof line, "%s%s %.1f ms", detail.empty() ? "" : ", ", step.name.c_str(), step.ms);
        detail += line;
    }
    // Steps that overlap can sum to more than the total; the maximum keeps the remainder from
    // going below zero.
    std::printf("  in the steps: %s; the other steps %.1f ms together; outside the steps %.1f ms\n",
                detail.empty() ? "none over 1 ms" : detail.c_str(), small, std::max(0.0, totalMs - inSteps));
}

std::set<std::string> Narrator::MissingScreens() {
    std::set<std::string> out;
    if (!Module::UIController::HasInstance()) return out;
    // A queued window counts as missing when no asset exists at its bundle path; entries without a
    // ui are skipped.
    for (const Module::UIController::OpenInfo& info : Module::UIController::Instance().readyOpenWindow())
        if (info.ui && !engine::Assets::Exists("Assets/Bundles/" + info.ui->path())) out.insert(info.ui->winName());
    return out;
}

void Narrator::PrintStoredPrices() {
    for (const auto& [sku, price] : engine::NativeSide::Answers().prices) {
        (void)price;
        const std::shared_ptr<Game::Currency> offer = Game::Iap::GetIapBySku(sku);
        if (offer) std::printf("price of %s stored: %s\n", sku.c_str(), offer->price().c_str());
        else std::printf("price of %s: no paid offer sells it\n", sku.c_str());
    }
}

void Narrator::AfterFrame() {
    // Runs first and on each frame, because the currencies may not exist yet when the narrator is
    // built.
    RecordMoney();
    if (popupPending_) {
        popupPending_ = false;
        PrintMessageBox();
    }
    // Waits for a strictly later frame: a query noted at frame 40 is printed once the counter
    // reads 41 or more.
    if (priceFrame_ && engine::Time::frameCount() > *priceFrame_) {
        priceFrame_.reset();
        PrintStoredPrices();
    }
    std::set<std::string> missing = MissingScreens();
    for (const std::string& win : missing)
        if (!missingQueued_.count(win)) std::printf("the game opens the window \"%s\", a screen this build does not have yet\n", win.c_str());
    // Replaced by this frame's set, not added to, so a window that leaves the queue and is asked
    // for again later is printed again.
    missingQueued_ = std::move(missing);
    const Game::MainUI* menu = MenuView();
    const engine::SceneObject* panel = menu ? menu->levelPanel.Get() : nullptr;
    const bool listShown = panel && panel->activeInHierarchy();
    // Prints on the change from hidden to shown only; the task rows below follow the same pattern.
    if (listShown && !levelListShown_) PrintLevelList();
    levelListShown_ = listShown;
    const bool tasksShown = TaskPagesShown();
    if (tasksShown && !taskPagesShown_) PrintTaskRows();
    taskPagesShown_ = tasksShown;
    const int32_t running = Game::BattleController::HasInstance() ? Game::BattleController::Instance().missionId() : 0;
    // Mission 0 stands for no run. Going straight from mission 3 to 4 prints only that 4 was
    // entered; the ended line needs a frame with no run, and it names the mission remembered from
    // before.
    if (running != runMission_) {
        if (running) std::printf("level run of mission %d entered at %.2f s\n", running, engine::Time::realtimeSinceStartup());
        else std::printf("level run of mission %d ended at %.2f s\n", runMission_, engine::Time::realtimeSinceStartup());
        runMission_ = running;
    }
    const bool leaving = Game::BattleController::HasInstance() && Game::BattleController::Instance().isLeaving();
    // Only the first frame of leaving starts the clock, which OnMainMenu stops. Restarting it on
    // later frames would make the exit look shorter than it was.
    if (leaving && !wasLeaving_) leaving_.emplace(engine::Time::frameCount(), Clock::now());
    wasLeaving_ = leaving;
}

void Narrator::OnMoney(Game::MoneyType type, int32_t change) {
    const Game::MoneyInfo* money = Game::MoneyInfo::GetMoneyEntity(type);
    if (!money) return;
    // The event carries the size of the change; the amount before tells a spend from a gain.
    int64_t& last = lastMoney_[static_cast<int32_t>(type)];
    // From 5000, a change of 200 that leaves 4800 fits last - change and is a spend; from 0, a
    // change of 5000 that leaves 5000 does not, so it is a gain.
    const bool spend = last - change == money->count() && change != 0;
    last = money->count();
    std::printf("money: %s %c%d, now %d\n", type == Game::MoneyType::Cash ? "Cash" : "Gemstone", spend ? '-' : '+', change, money->count());
}

void Narrator::RecordMoney() {
    // try_emplace leaves an existing entry alone, so only the first amount is noted here and
    // OnMoney keeps it up to date. Overwriting it each frame would hide changes that came without
    // an event.
    for (const Game::MoneyType type : {Game::MoneyType::Cash, Game::MoneyType::Gemstone})
        if (const Game::MoneyInfo* money = Game::MoneyInfo::GetMoneyEntity(type)) lastMoney_.try_emplace(static_cast<int32_t>(type), money->count());
}

}  // namespace tomb
