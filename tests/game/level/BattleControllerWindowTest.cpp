// The level run pauses while a window other than "GameUI" is open: "UIOpenStart" pauses under the
// window's name, "UICloseStart" continues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UIController.h"
#include "game/level/BattleController.h"
#include "game/level/EventKey.h"
#include "game/level/SystemUpdate.h"

namespace Game {
namespace {

using Module::EventCenter;
using Module::FrameworkEventKey;

class BattleControllerWindowTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (BattleController::HasInstance()) BattleController::Instance().Dispose();
        if (Module::UIController::HasInstance()) Module::UIController::Instance().Dispose();
        EventCenter::Reset();
        Module::TimeHelper::Reset();
        engine::Time::Reset();
        SystemUpdate::Reset();
    }
};

TEST_F(BattleControllerWindowTest, WindowsOtherThanTheHudPauseTheRunUnderTheirName) {
    auto& bc = BattleController::Instance();
    bc.EnterBattle(17001);
    std::vector<bool> pauses;
    EventCenter::Register(Game::EventKey::GamePause, [&](bool p) { pauses.push_back(p); });

    EventCenter::Dispatch(FrameworkEventKey::UIOpenStart, std::string("GameUI"));
    EXPECT_TRUE(bc.pauseList().empty());
    EventCenter::Dispatch(FrameworkEventKey::UIOpenStart, std::string("RewardUI"));
    EventCenter::Dispatch(FrameworkEventKey::UIOpenStart, std::string("PauseUI"));
    EXPECT_EQ(bc.pauseList(), (std::vector<std::string>{"RewardUI", "PauseUI"}));
    EXPECT_TRUE(Module::TimeHelper::isPause());
    EventCenter::Dispatch(FrameworkEventKey::UICloseStart, std::string("RewardUI"));
    EventCenter::Dispatch(FrameworkEventKey::UICloseStart, std::string("GameUI"));
    EXPECT_TRUE(Module::TimeHelper::isPause());
    EventCenter::Dispatch(FrameworkEventKey::UICloseStart, std::string("PauseUI"));
    EXPECT_FALSE(Module::TimeHelper::isPause());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(BattleControllerWindowTest, WithoutARunOrAfterTheRunnerIsGoneNothingPauses) {
    BattleController::Instance();
    EventCenter::Dispatch(FrameworkEventKey::UIOpenStart, std::string("RewardUI"));
    EXPECT_FALSE(Module::TimeHelper::isPause());
    BattleController::Instance().Dispose();
    EventCenter::Dispatch(FrameworkEventKey::UIOpenStart, std::string("RewardUI"));  // no listener left
    EXPECT_FALSE(Module::TimeHelper::isPause());
}

TEST_F(BattleControllerWindowTest, TheSystemTickRunsTheWindowManager) {
    EXPECT_TRUE(SystemUpdate::HasSlot(SystemUpdate::Slot::UIController));
    auto& ui = Module::UIController::Instance();
    ui.Open("NoSuchWindow", Module::UITweenType::None);
    SystemUpdate::Update();
    EXPECT_TRUE(ui.readyOpenWindow().empty());  // the queued open was started
    EXPECT_TRUE(ui.isBusy);                     // its view is loading
}

}  // namespace
}  // namespace Game
