// The pause keys of a run as a table, and the windows that pause it: "UIOpenStart" pauses under
// the window's name, "UICloseStart" continues, "GameUI" never, and only from enter to exit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "LevelRunWorld.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/UIController.h"
#include "game/level/EventKey.h"
#include "game/level/SystemUpdate.h"

namespace Game::Testing {
namespace {

using Module::EventCenter;
using Module::FrameworkEventKey;

// Steps: "+K" pauses under K, "-K" continues K, "clock-" pauses the clock elsewhere, "clock+"
// continues it elsewhere.
struct PauseCase {
    // Becomes the end of the test name, so it may hold only letters and digits and must be unique
    // in the table.
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> held;     // the keys held afterwards
    std::vector<bool> gamePause;       // "GamePause" as raised
    std::vector<std::string> phases;   // the procedure's pause and continue phases
    // Left out in the rows that expect no error; only the row that continues a key while the clock
    // runs sets it.
    bool errorLogged = false;
};
void PrintTo(const PauseCase& row, std::ostream* os) { *os << row.name; }

class PauseKeyTest : public LevelRunWorld, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseKeyTest, KeysFollowThePauseRules) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    // Entering has already filled the journal with its own phases; cleared here, it holds only
    // what the steps cause.
    journal.clear();
    std::vector<bool> raised;
    auto listener = EventCenter::Subscribe(EventKey::GamePause, [&raised](bool paused) { raised.push_back(paused); });
    int errors = 0;
    // The sink writes to a local counter, adding 1 for each error entry and 0 for others. It is
    // removed before the checks so that it does not outlive the counter.
    const int sink = engine::Log::AddSink([&errors](const engine::LogEntry& e) { errors += e.level == engine::LogLevel::Error; });
    BattleController& run = BattleController::Instance();
    for (const std::string& step : GetParam().steps) {
        // The two clock steps are compared as whole words before the sign is looked at. Otherwise
        // "clock-" would fall to the last branch and continue a key named "lock-".
        if (step == "clock-") {
            Module::TimeHelper::Pause();
        } else if (step == "clock+") {
            Module::TimeHelper::Continue();
        } else if (step[0] == '+') {
            run.Pause(step.substr(1));
        } else {
            run.Continue(step.substr(1));
        }
    }
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(*run.pauseList(), GetParam().held);
    EXPECT_EQ(raised, GetParam().gamePause);
    EXPECT_EQ(journal, GetParam().phases);
    // Only whether an error was logged is compared, not how many.
    EXPECT_EQ(errors > 0, GetParam().errorLogged);
}

// A key counts separately from the clock. In the fourth row the clock already stands, so "+A" is
// held without "GamePause" or OnPause, yet "-A" as the last key raises false and OnContinue. In
// the fifth row the clock runs again, so "-A" is refused: A stays held and an error is logged.
INSTANTIATE_TEST_SUITE_P(
    Rules, PauseKeyTest,
    ::testing::Values(
        PauseCase{"TwoKeysPauseOnceAndTheLastContinues", {"+A", "+B", "-A", "-B"}, {}, {true, false}, {"OnPause", "OnContinue"}},
        PauseCase{"AHeldKeyIsHeldOnce", {"+A", "+A"}, {"A"}, {true}, {"OnPause"}},
        PauseCase{"ContinuingAKeyNotHeldChangesNothing", {"+A", "-B"}, {"A"}, {true}, {"OnPause"}},
        PauseCase{"AClockPausedElsewhereIsNotPausedAgain", {"clock-", "+A", "-A"}, {}, {false}, {"OnContinue"}},
        PauseCase{"ContinueWhileTheClockRunsKeepsTheKeyAndLogs", {"+A", "clock+", "-A"}, {"A"}, {true}, {"OnPause"}, true},
        PauseCase{"PausingAHeldKeyAfterTheClockRanAgainDoesNothing", {"+A", "clock+", "+A"}, {"A"}, {true}, {"OnPause"}}),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

using BattleControllerWindowTest = LevelRunWorld;

TEST_F(BattleControllerWindowTest, WindowsOtherThanTheHudPauseTheRunUnderTheirNameUntilItIsLeft) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    BattleController& run = BattleController::Instance();
    // The listener is paused by hand first, so that finding it running after the last key shows
    // that the controller un-paused it.
    engine::AudioListener::SetPause(true);

    EventCenter::Dispatch(FrameworkEventKey::UIOpenStart, std::string("GameUI"));
    EXPECT_TRUE(run.pauseList()->empty());
    EventCenter::Dispatch(FrameworkEventKey::UIOpenStart, std::string("RewardUI"));
    EventCenter::Dispatch(FrameworkEventKey::UIOpenStart, std::string("PauseUI"));
    EXPECT_EQ(*run.pauseList(), (std::vector<std::string>{"RewardUI", "PauseUI"}));
    EXPECT_TRUE(Module::TimeHelper::isPause());
    // RewardUI closes while PauseUI is still held, so the clock stays stopped. Closing "GameUI"
    // next changes nothing, since it was not taken as a key.
    EventCenter::Dispatch(FrameworkEventKey::UICloseStart, std::string("RewardUI"));
    EventCenter::Dispatch(FrameworkEventKey::UICloseStart, std::string("GameUI"));
    EXPECT_TRUE(Module::TimeHelper::isPause());
    EventCenter::Dispatch(FrameworkEventKey::UICloseStart, std::string("PauseUI"));
    EXPECT_FALSE(Module::TimeHelper::isPause());
    EXPECT_FALSE(engine::AudioListener::pause()) << "the last key un-pauses the global listener";

    // Leaving with Break keeps this save, which the later entry with FromSave needs in order to
    // resume.
    run.Save(SaveFlag::None);
    ASSERT_TRUE(Leave(OutGameStation::Break));
    EventCenter::Dispatch(FrameworkEventKey::UIOpenStart, std::string("RewardUI"));
    EXPECT_FALSE(Module::TimeHelper::isPause()) << "no listener after the run";
    ASSERT_TRUE(Enter(17001, EnterNodeType::FromSave));
    EventCenter::Dispatch(FrameworkEventKey::UIOpenStart, std::string("SettingUI"));
    // Only the new window is listed: the RewardUI opened between the runs has left no key behind.
    EXPECT_EQ(*run.pauseList(), std::vector<std::string>{"SettingUI"}) << "a new run listens again";
}

TEST_F(BattleControllerWindowTest, TheMessageBoxPausesTheRunUnderCommonPopup) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    // The popup announces its opening within the call, so the key is held without a frame passing,
    // and closing it releases the key just as directly.
    Module::CommonPopup::Popup("title", "text", nullptr, {});
    EXPECT_EQ(*BattleController::Instance().pauseList(), std::vector<std::string>{"CommonPopup"});
    Module::CommonPopup::Close();
    EXPECT_TRUE(BattleController::Instance().pauseList()->empty());
}

// Neither a booted game nor a run is needed here: the window manager is reached through its slot
// in the system tick alone.
TEST_F(BattleControllerWindowTest, TheSystemTickRunsTheWindowManager) {
    EXPECT_TRUE(SystemUpdate::HasSlot(SystemUpdate::Slot::UIController));
    auto& ui = Module::UIController::Instance();
    // Opening only queues the window. One tick takes it off the queue and starts loading its view,
    // and the manager stays busy for as long as that load lasts.
    ui.Open("NoSuchWindow", Module::UITweenType::None);
    SystemUpdate::Update();
    EXPECT_TRUE(ui.readyOpenWindow().empty());  // the queued open was started
    EXPECT_TRUE(ui.isBusy);                     // its view is loading
}

}  // namespace
}  // namespace Game::Testing
