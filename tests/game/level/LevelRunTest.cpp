// The first level played over the real content: entered from its mission, walked through its
// graph by a level event, saved, left with Break and resumed from the save at the same node with
// the same game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "LevelRunWorld.h"
#include "framework/core/ExtendUtil.h"
#include "framework/data/LocalSave.h"
#include "framework/data/LocalSaveFile.h"

namespace Game::Testing {
namespace {

using LevelRunTest = LevelRunWorld;

std::optional<std::string> Raw(const char* key) {
    return Module::LocalSaveFile::GetString(Module::LocalSave::savePath, key);
}

TEST_F(LevelRunTest, TheFirstLevelIsWalkedSavedLeftAndResumedAtItsRunningNode) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    EXPECT_EQ(journal, (std::vector<std::string>{"BattlePrepare Restart", "StartBattle Restart", "OnRestart Restart",
                                                 "OnNodeEnter Entrance Restart", "OnStartFight Entrance"}));
    EXPECT_FALSE(Module::LocalSave::hasSave()) << "no save after the first node's chain";
    Frames(30);
    journal.clear();

    BattleController::Instance().TryNextNode(PredicateType::KillMonster, {"201"});
    EXPECT_EQ(journal, (std::vector<std::string>{"OnNodeExit Entrance", "OnNodeEnter Chamber NextNode", "Save"}));
    EXPECT_EQ(procedure()->currentNode->name(), "Chamber");
    EXPECT_EQ(Module::LocalSave::Read("node_1"), std::optional<std::string>("Complete"));
    EXPECT_EQ(Module::LocalSave::Read("node_2"), std::optional<std::string>("Running"));
    EXPECT_EQ(Raw(BattleProcedure::BattleMissionKey), std::optional<std::string>("17001"));
    const std::optional<std::string> savedTime = Raw(BattleProcedure::GameTimeKey);
    ASSERT_TRUE(savedTime);
    const float gameTime = Module::ExtendUtil::TryParseFloat(*savedTime).value_or(-1.0f);
    // The clock as it stood at the save: 30 frames and the first chain's loads.
    EXPECT_NEAR(gameTime, procedure()->gameTime, 1e-3f) << *savedTime;
    EXPECT_GE(gameTime, 1.0f) << *savedTime;
    Frames(1);
    EXPECT_TRUE(Module::LocalSave::hasSave()) << "the save file is on disk";

    ASSERT_TRUE(Leave(OutGameStation::Break));
    journal.clear();
    ASSERT_TRUE(Enter(17001, EnterNodeType::FromSave));
    EXPECT_EQ(procedure()->currentNode->name(), "Chamber");
    // The clock goes on from the saved time; it runs while the saved scenes load.
    EXPECT_GE(procedure()->gameTime, gameTime);
    EXPECT_LT(procedure()->gameTime, gameTime + 0.2f);
    EXPECT_EQ(journal, (std::vector<std::string>{"BattlePrepare FromSave", "StartBattle FromSave", "OnRestart FromSave",
                                                 "OnNodeEnter Chamber FromSave", "OnStartFight Chamber"}))
        << "no save after the first chain of a resumed run";
    EXPECT_EQ(Mission::Find(17001)->GetNodeStation(1), NodeStation::Complete);
}

TEST_F(LevelRunTest, AResumedRunWithoutARunningNodeIsLeftKeepingTheSave) {
    Booted();
    // A save of another run that holds no running node of this level.
    Module::LocalSaveFile::SetString(Module::LocalSave::savePath, {"MissionGroup", "BattleMission", "17001"});
    BattleController& run = BattleController::Instance();
    run.EnterBattle(Mission::Find(17001), EnterNodeType::FromSave);
    ASSERT_TRUE(RunUntil([&run] { return !run.ctrlProcedure(); }));
    EXPECT_EQ(Raw(BattleProcedure::BattleMissionKey), std::optional<std::string>("17001"));
}

}  // namespace
}  // namespace Game::Testing
