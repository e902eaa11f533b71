// The first level's run over the real content, as far as its scenes and its mission go: entering
// "Entrance" streams TopOfPyramid in with the node's fog and music before the loading screen
// closes, the save keeps the scene list and a continued run loads it again, and a win records the
// mission's time and unlocks the next level.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LevelRunWorld.h"
#include "engine/render/RenderSettings.h"
#include "framework/audio/AudioPlay.h"
#include "framework/data/DataMgr.h"
#include "framework/data/LocalSave.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "framework/ui/Loading.h"
#include "game/level/SceneCtrl.h"

namespace Game::Testing {
namespace {

// Plays whole runs of the first level through Enter, TryNextNode and Leave, then checks what each
// step leaves in the world, the render settings, the save and the mission rows. Each test calls
// Booted and then Enter, because the controllers and the procedure it asks for belong to a running
// level. Row reads the stored record of a mission while Mission::Find gives the one in memory, so
// the win test can compare both.
class MissionRunTest : public LevelRunWorld {
protected:
    // Render settings are static, so fog left on by a run would still be on in the next test.
    void TearDown() override {
        engine::RenderSettings::Reset();
        LevelRunWorld::TearDown();
    }
    static std::shared_ptr<Module::MissionSaveData> Row(int32_t id) {
        return Module::DataMgr::Instance().GetSqlService<Module::MissionSaveData>().Where(
            [id](const Module::MissionSaveData& r) { return r.missionID == id; });
    }
    // Looked up on each call, so that no controller pointer from before a Leave is used after the
    // next Enter.
    static const SceneCtrl* Scenes() { return BattleController::GetCtrl<SceneCtrl>(); }
};

TEST_F(MissionRunTest, EnteringTheFirstNodeStreamsItsSceneThenClosesTheLoadingScreen) {
    Booted();
    std::vector<std::string> closed;
    // Samples the world at the moment of closing and writes it into one string, so the comparison
    // below checks the order, the fog and that the callback ran just once.
    Module::Loading::AddCloseCallback([this, &closed](const std::string& style) {
        const bool streamed = world->Find("TopOfPyramid/Occ/102") != nullptr;
        const bool fog = engine::RenderSettings::fog().enabled;
        closed.push_back(style + (streamed ? " after the scene" : " before the scene") + (fog ? ", fog on" : ""));
    });
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    EXPECT_EQ(closed, std::vector<std::string>{"uiLoading after the scene, fog on"});
    ASSERT_NE(Scenes(), nullptr);
    EXPECT_EQ(Scenes()->currScene(), std::vector<std::string>{"TopOfPyramid"});
    const engine::RenderSettings::Fog& fog = engine::RenderSettings::fog();
    EXPECT_EQ(fog.mode, engine::FogMode::Linear);
    EXPECT_EQ(fog.startDistance, 5.0f);
    EXPECT_EQ(fog.endDistance, 60.0f);
    EXPECT_EQ(fog.color, engine::Color(0.32f, 0.27f, 0.2f, 1.0f));
    EXPECT_EQ(Module::AudioPlay::musicQueue().back(), "bgm_battle");
}

TEST_F(MissionRunTest, TheSaveKeepsTheScenesAndAContinuedRunLoadsThemAgain) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    BattleController::Instance().TryNextNode(PredicateType::KillMonster, {"201"});  // saves
    EXPECT_EQ(Module::LocalSave::Read(SceneCtrl::saveKey), std::optional<std::string>("TopOfPyramid"));
    Frames(1);
    ASSERT_TRUE(Leave(OutGameStation::Break));
    EXPECT_EQ(world->Find("TopOfPyramid"), nullptr);
    // The resumed run starts at Chamber, the node reached before leaving. The scene was gone after
    // Leave, so finding its object again shows a real load.
    ASSERT_TRUE(Enter(17001, EnterNodeType::FromSave));
    EXPECT_EQ(procedure()->currentNode->name(), "Chamber");
    EXPECT_EQ(Scenes()->currScene(), std::vector<std::string>{"TopOfPyramid"});
    EXPECT_NE(world->Find("TopOfPyramid/Occ/102"), nullptr);
}

TEST_F(MissionRunTest, AWonRunRecordsTheTimeAndUnlocksTheNextLevel) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    Frames(30);
    BattleController::Instance().TryNextNode(PredicateType::KillMonster, {"201"});
    Frames(30);
    // Read before the winning step, because the procedure may already be null afterwards.
    const float played = procedure()->gameTime;
    BattleController::Instance().TryNextNode(PredicateType::Intaractive, {"104"});  // into the end node
    ASSERT_TRUE(procedure() == nullptr || procedure()->isResult);
    ASSERT_NE(Row(17001), nullptr);
    EXPECT_EQ(Row(17001)->station, static_cast<int32_t>(CommonStation::NewComplete));
    EXPECT_FLOAT_EQ(Row(17001)->crossTime, played);
    // Keeps the time comparison above from passing on a clock that never ran.
    EXPECT_GT(played, 1.5f);
    EXPECT_EQ(Mission::Find(17001)->station(), CommonStation::NewComplete);
    EXPECT_EQ(Mission::Find(17002)->station(), CommonStation::Unlocked);
    ASSERT_NE(Row(17002), nullptr);
    EXPECT_EQ(Row(17002)->station, static_cast<int32_t>(CommonStation::Unlocked));
}

}  // namespace
}  // namespace Game::Testing
