#include "game/level/BattleController.h"

#include "framework/core/Group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/EventCenter.h"
#include "framework/core/LevelRunHook.h"
#include "game/level/EventKey.h"

namespace Game {
namespace {

class BattleControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Module::EventCenter::Register(EventKey::GamePause, [this](bool paused) { pauses.push_back(paused); });
    }
    void TearDown() override {
        if (BattleController::HasInstance()) BattleController::Instance().Dispose();
        Module::EventCenter::Reset();
    }

    // Hooks over an outside clock; log records what the runner touched.
    BattleController& WithHooks() {
        auto& bc = BattleController::Instance();
        BattleController::Hooks hooks;
        hooks.isClockPaused = [this] { return clockPaused; };
        hooks.pauseClock = [this] { clockPaused = true; log.push_back("pauseClock"); };
        hooks.continueClock = [this] { clockPaused = false; log.push_back("continueClock"); };
        hooks.pauseRun = [this] { log.push_back("pauseRun"); };
        hooks.continueRun = [this] { log.push_back("continueRun"); };
        hooks.unpauseAudioListener = [this] { log.push_back("audio"); };
        bc.SetHooks(hooks);
        return bc;
    }

    std::vector<bool> pauses;
    std::vector<std::string> log;
    bool clockPaused = false;
};

TEST_F(BattleControllerTest, MissionIdIsZeroOutsideALevelRunAndReachesTheFramework) {
    EXPECT_EQ(Module::LevelRunHook::missionId(), 0);  // no runner yet
    auto& bc = BattleController::Instance();
    EXPECT_EQ(bc.missionId(), 0);
    bc.EnterBattle(17001);
    EXPECT_EQ(bc.missionId(), 17001);
    EXPECT_EQ(Module::LevelRunHook::missionId(), 17001);
    bc.ExitBattle();
    EXPECT_EQ(Module::LevelRunHook::missionId(), 0);
    bc.EnterBattle(17002);
    bc.Dispose();
    EXPECT_EQ(Module::LevelRunHook::missionId(), 0);
}

TEST_F(BattleControllerTest, WithoutALevelRunPauseAndContinueDoNothing) {
    auto& bc = WithHooks();
    bc.Pause("ApplicationPause");
    bc.Continue("ApplicationPause");
    EXPECT_TRUE(bc.pauseList().empty());
    EXPECT_TRUE(pauses.empty());
    EXPECT_TRUE(log.empty());
}

TEST_F(BattleControllerTest, TheFirstKeyPausesAndTheLastKeyContinues) {
    auto& bc = WithHooks();
    bc.EnterBattle(17001);
    bc.Pause("ApplicationPause");
    bc.Pause("ApplicationPause");  // twice in a row: harmless
    bc.Pause("SettingUI");
    EXPECT_EQ(bc.pauseList(), (std::vector<std::string>{"ApplicationPause", "SettingUI"}));
    EXPECT_EQ(pauses, std::vector<bool>{true});
    bc.Continue("ApplicationPause");
    bc.Continue("ApplicationPause");
    EXPECT_EQ(pauses, std::vector<bool>{true});
    bc.Continue("SettingUI");
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(log, (std::vector<std::string>{"pauseClock", "pauseRun", "continueClock", "continueRun", "audio"}));
}

TEST_F(BattleControllerTest, AClockPausedElsewhereIsNotPausedAgain) {
    auto& bc = WithHooks();
    bc.EnterBattle(17001);
    clockPaused = true;
    bc.Pause("GiftUI");
    EXPECT_EQ(bc.pauseList(), std::vector<std::string>{"GiftUI"});
    EXPECT_TRUE(pauses.empty());
    bc.Continue("GiftUI");  // the clock is paused and the key is listed: the run continues
    EXPECT_EQ(pauses, std::vector<bool>{false});
}

TEST_F(BattleControllerTest, ContinueWhileTheClockRunsDoesNothing) {
    auto& bc = WithHooks();
    bc.EnterBattle(17001);
    bc.Pause("A");
    clockPaused = false;  // someone else continued the clock
    bc.Continue("A");
    EXPECT_EQ(bc.pauseList(), std::vector<std::string>{"A"});
    EXPECT_EQ(pauses, std::vector<bool>{true});
}

TEST_F(BattleControllerTest, WithoutHooksTheRunnersOwnClockPausesAndContinues) {
    auto& bc = BattleController::Instance();
    bc.EnterBattle(17001);
    bc.Pause("A");
    bc.Continue("A");
    bc.Pause("B");
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true}));
}

TEST_F(BattleControllerTest, ExitBattleEndsTheRunAndChangesTheBattleSceneOnce) {
    auto& bc = WithHooks();
    bc.ExitBattle();  // no run: nothing
    EXPECT_TRUE(log.empty());
    bc.EnterBattle(17001);
    bc.Pause("A");
    Module::Group::GetGroup("box", 7);
    bc.ExitBattle();
    EXPECT_EQ(Module::Group::GetGroup("box", 8)->members(), (std::vector<Module::Group::Member>{8}))
        << "leaving the level empties the groups";
    bc.ExitBattle();
    EXPECT_FALSE(bc.isRunning());
    EXPECT_TRUE(bc.pauseList().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"pauseClock", "pauseRun"}));
}

TEST_F(BattleControllerTest, AfterDisposeTheRunnerIsANewObject) {
    auto& before = BattleController::Instance();
    before.EnterBattle(17001);
    before.Dispose();
    EXPECT_FALSE(BattleController::Instance().isRunning());
    EXPECT_EQ(BattleController::Instance().missionId(), 0);
}

}  // namespace
}  // namespace Game
