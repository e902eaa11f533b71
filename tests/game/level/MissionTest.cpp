// Missions: one per configuration row, the first made playable at start-up and stored, the level
// graph read for a run from the shipped content, node states through the mission.
#include "game/level/Mission.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "framework/data/DataMgr.h"
#include "framework/data/SaveTestFolder.h"
#include "framework/data/tables/ProgressSaveTables.h"

namespace Game {
namespace {

class MissionTest : public Module::Testing::SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        Start();
        engine::Assets::SetRoots({TOMB_SOURCE_DIR "/content/Bundles"});
    }
    void TearDown() override {
        Mission::Reset();
        engine::Assets::Reset();
        SaveTestFolder::TearDown();
    }
    static std::shared_ptr<Module::MissionSaveData> Row(int32_t id) {
        return Module::DataMgr::Instance().GetSqlService<Module::MissionSaveData>().Where(
            [id](const Module::MissionSaveData& r) { return r.missionID == id; });
    }
};

TEST_F(MissionTest, InitMakesOneMissionPerRowAndStoresTheFirstAsRunning) {
    auto process = std::make_shared<Module::AsyncLoadProcess>();
    EXPECT_EQ(Mission::Init(process), process);
    ASSERT_EQ(Mission::missionList().size(), 3u);
    Mission* first = Mission::FirstMission();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id(), 17001);
    EXPECT_EQ(first->station(), CommonStation::Running);
    ASSERT_NE(Row(17001), nullptr);
    EXPECT_EQ(Row(17001)->station, 2);
    EXPECT_EQ(Mission::Find(17002)->station(), CommonStation::Locked);
    EXPECT_EQ(Mission::Find(17002)->difficulte(), GameDifficulte::Hard);
    EXPECT_EQ(Mission::Find(17003)->gameMode(), GameMode::Speed);
    EXPECT_EQ(Mission::Find(17001)->gameMode(), GameMode::Main);

    // A restart reads the stored state; no second row appears.
    Restart();
    Mission::Init(process);
    EXPECT_EQ(Mission::FirstMission()->station(), CommonStation::Running);
    EXPECT_EQ(Module::DataMgr::Instance().GetSqlService<Module::MissionSaveData>().tableList().size(), 1u);
}

TEST_F(MissionTest, RunningMissionUpdatesAnExistingRowAndRaisesTheChange) {
    Mission::Init(std::make_shared<Module::AsyncLoadProcess>());
    Mission* second = Mission::Find(17002);
    int changes = 0;
    second->onSwitchRedPointStation.Add([&changes] { ++changes; });
    second->station(CommonStation::Unlocked);
    second->RunningMission();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Row(17002)->station, 2);
    second->RunningMission();
    EXPECT_EQ(Module::DataMgr::Instance().GetSqlService<Module::MissionSaveData>().tableList().size(), 2u);
}

TEST_F(MissionTest, LoadEditorReadsTheShippedFirstLevelAndNodeStatesFollowTheGraph) {
    Mission::Init(std::make_shared<Module::AsyncLoadProcess>());
    Mission* first = Mission::FirstMission();
    EXPECT_EQ(first->GetNodeStation(1), NodeStation::Locked);  // no run
    MissionGraph* loaded = nullptr;
    first->LoadEditor(EnterNodeType::Restart, [&loaded](MissionGraph* graph) { loaded = graph; });
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(first->editorData(), loaded);
    TaskNode* entrance = loaded->GetFirstNode();
    ASSERT_NE(entrance, nullptr);
    EXPECT_EQ(entrance->name(), "Entrance");
    EXPECT_EQ(entrance->id, 1);
    EXPECT_EQ(entrance->nodeSetting.bgm, "bgm_battle");
    ASSERT_EQ(entrance->nodeSetting.loadScene.size(), 1u);
    EXPECT_TRUE(entrance->nodeSetting.loadScene[0].runtimeLoad);
    EXPECT_EQ(entrance->nodeSetting.loadScene[0].sceneName, SceneName::TopOfPyramid);
    EXPECT_EQ(entrance->nodeSetting.frog.fogMode, FogMode::Linear);
    EXPECT_EQ(entrance->mapID, "0");
    EXPECT_EQ(first->GetNodeStation(1), NodeStation::Running);
    NodeBase* chamber = entrance->TryGetNextNode(PredicateType::KillMonster, {"201"});
    ASSERT_NE(chamber, nullptr);
    EXPECT_EQ(chamber->name(), "Chamber");
    EXPECT_EQ(first->GetNodeStation(1), NodeStation::Complete);
    EXPECT_EQ(first->GetNodeStation(99), NodeStation::Locked);
    first->ReleaseEditor();
    EXPECT_EQ(first->GetNodeStation(1), NodeStation::Locked);
}

TEST_F(MissionTest, EveryShippedLevelLoadsAndItsSecondLevelBranchesOnOneEvent) {
    for (int32_t id : {17001, 17002, 17003}) {
        auto graph = MissionGraph::Read("Assets/Bundles/LevelEditor/" + std::to_string(id) + ".asset");
        ASSERT_NE(graph, nullptr) << id;
    }
    auto second = MissionGraph::Read("Assets/Bundles/LevelEditor/17002.asset");
    second->InitNodeStation(EnterNodeType::Restart);
    TaskNode* hall = second->GetFirstNode();
    ASSERT_EQ(hall->nextNode.size(), 2u);
    EXPECT_TRUE(hall->nextNode[0]->IsSuccess(PredicateType::Intaractive, {"301"}));
    EXPECT_TRUE(hall->nextNode[1]->IsSuccess(PredicateType::Intaractive, {"301"}));
    EXPECT_EQ(hall->TryGetNextNode(PredicateType::Intaractive, {"301"}), hall->nextNode[0]);
}

}  // namespace
}  // namespace Game
