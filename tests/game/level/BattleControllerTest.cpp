#include "game/level/BattleController.h"

#include "framework/core/Group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/core/LevelRunHook.h"
#include "framework/events/EventCenter.h"
#include "framework/time/TimeHelper.h"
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
        Module::TimeHelper::Reset();
        engine::Time::Reset();
    }

    // Hooks that record what the runner touched; the game clock's pause and continue are
    // recorded through its audio hooks, which they call.
    BattleController& WithHooks() {
        auto& bc = BattleController::Instance();
        Module::TimeHelper::AudioHooks audio;
        audio.pauseAudio = [this] { log.push_back("pauseClock"); };
        audio.continueAudio = [this] { log.push_back("continueClock"); };
        Module::TimeHelper::SetAudioHooks(audio);
        BattleController::Hooks hooks;
        hooks.pauseRun = [this] { log.push_back("pauseRun"); };
        hooks.continueRun = [this] { log.push_back("continueRun"); };
        hooks.unpauseAudioListener = [this] { log.push_back("audio"); };
        bc.SetHooks(hooks);
        return bc;
    }

    std::vector<bool> pauses;
    std::vector<std::string> log;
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
    EXPECT_TRUE(Module::TimeHelper::isPause());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    bc.Continue("ApplicationPause");
    bc.Continue("ApplicationPause");
    EXPECT_EQ(pauses, std::vector<bool>{true});
    bc.Continue("SettingUI");
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Module::TimeHelper::isPause());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"pauseClock", "pauseRun", "continueClock", "continueRun", "audio"}));
}

TEST_F(BattleControllerTest, AClockPausedElsewhereIsNotPausedAgain) {
    auto& bc = WithHooks();
    bc.EnterBattle(17001);
    Module::TimeHelper::Pause();
    log.clear();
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
    Module::TimeHelper::Continue();  // someone else continued the clock
    bc.Continue("A");
    EXPECT_EQ(bc.pauseList(), std::vector<std::string>{"A"});
    EXPECT_EQ(pauses, std::vector<bool>{true});
}

TEST_F(BattleControllerTest, WithoutHooksTheGameClockStillPausesAndContinues) {
    auto& bc = BattleController::Instance();
    bc.EnterBattle(17001);
    Module::TimeHelper::SetTimeScale(0.5f);
    bc.Pause("A");
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    bc.Continue("A");
    EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "the scale before the pause comes back";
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
