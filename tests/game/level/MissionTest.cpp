// Missions: one per configuration row, the first made playable at start-up and stored, the level
// graph read for a run from the shipped content, node states through the mission.
#include "game/level/Mission.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "framework/actor/GlobleTrigger.h"
#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/data/DataMgr.h"
#include "framework/data/SaveTestFolder.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "framework/events/EventCenter.h"
#include "game/commerce/Commercialize.h"
#include "game/level/EventKey.h"

namespace Game {
namespace {

// Checks missions at two levels: the Mission objects in memory and the MissionSaveData rows behind
// them, which can differ on purpose. The fixture opens a save folder and points the assets at the
// shipped content; a test then calls Mission::Init, which builds the list, and drives missions
// through Unlocked, RunningMission, Complete or GetReward. Row returns the stored record, or null
// while a mission has none. Restart followed by another Init shows what a new process would read.
// Missions, triggers, events and caches are static, so TearDown resets them before the base class
// removes its state.
class MissionTest : public Module::Testing::SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        Start();
        engine::Assets::SetRoots({TOMB_SOURCE_DIR "/content/Bundles"});
    }
    void TearDown() override {
        Mission::Reset();
        Module::GlobleTrigger::Reset();
        Module::EventCenter::Reset();
        Module::Language::Reset();
        Module::SpriteLoader::Reset();
        engine::Assets::Reset();
        SaveTestFolder::TearDown();
    }
    // The shipped texts and icon index (the packaged bundles of the build).
    void LoadTexts() {
        // Texts and the icon index come from the build folder, so its packaged bundles are added
        // next to the source content. Both roots are listed because this call replaces the ones
        // given in SetUp.
        engine::Assets::SetRoots({TOMB_SOURCE_DIR "/content/Bundles", TOMB_BINARY_DIR "/packaged/Bundles"});
        auto process = std::make_shared<Module::AsyncLoadProcess>();
        Module::Language::Init(process);
        Module::SpriteLoader::Init(process);
        // Gives the loads started above time to finish, since texts and icons are asked for right
        // after this helper returns.
        Frame();
        Frame();
    }
    // The missions of the shipped table with 17001 running (start-up) and 17002 unlocked.
    static void InitMissions() { Mission::Init(std::make_shared<Module::AsyncLoadProcess>()); }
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
    // The row keeps CommonStation as a plain number. In these tests 1 is Unlocked, 2 Running, 3
    // NewComplete and 4 Complete, so reordering the enum would change the meaning of existing
    // saves.
    EXPECT_EQ(Row(17001)->station, 2);
    EXPECT_EQ(Mission::Find(17002)->station(), CommonStation::Locked);
    EXPECT_EQ(Mission::Find(17002)->difficulte(), GameDifficulte::Hard);
    EXPECT_EQ(Mission::Find(17003)->gameMode(), GameMode::Speed);
    EXPECT_EQ(Mission::Find(17001)->gameMode(), GameMode::Main);

    // A restart reads the stored state; no second row appears.
    Restart();
    Mission::Init(process);
    EXPECT_EQ(Mission::FirstMission()->station(), CommonStation::Running);
    // Init stores a row for the first mission alone; the other two have none until something
    // happens to them. One row after the second Init means the first was reused.
    EXPECT_EQ(Module::DataMgr::Instance().GetSqlService<Module::MissionSaveData>().tableList().size(), 1u);
}

TEST_F(MissionTest, RunningMissionUpdatesAnExistingRowAndRaisesTheChange) {
    Mission::Init(std::make_shared<Module::AsyncLoadProcess>());
    Mission* second = Mission::Find(17002);
    int changes = 0;
    // The counter covers both the assignment and the RunningMission call below, which together
    // raise two changes.
    second->onSwitchRedPointStation().Add([&changes] { ++changes; });
    second->station(CommonStation::Unlocked);
    second->RunningMission();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Row(17002)->station, 2);
    // Running an already running mission adds no row: the two are those of 17001 and 17002.
    second->RunningMission();
    EXPECT_EQ(Module::DataMgr::Instance().GetSqlService<Module::MissionSaveData>().tableList().size(), 2u);
}

TEST_F(MissionTest, LoadEditorReadsTheShippedFirstLevelAndNodeStatesFollowTheGraph) {
    Mission::Init(std::make_shared<Module::AsyncLoadProcess>());
    Mission* first = Mission::FirstMission();
    EXPECT_EQ(first->GetNodeStation(1), NodeStation::Locked);  // no run
    MissionGraph* loaded = nullptr;
    // The callback has run by the time LoadEditor returns, as the check follows without a frame in
    // between. The mission keeps the same graph as its editorData.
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
    // A matching event does two things: it returns the following node and moves the current one
    // from Running to Complete.
    NodeBase* chamber = entrance->TryGetNextNode(PredicateType::KillMonster, {"201"});
    ASSERT_NE(chamber, nullptr);
    EXPECT_EQ(chamber->name(), "Chamber");
    EXPECT_EQ(first->GetNodeStation(1), NodeStation::Complete);
    // An id that is not in the graph answers Locked, the same as having no run.
    EXPECT_EQ(first->GetNodeStation(99), NodeStation::Locked);
    // Ends the run's graph, so node states fall back to Locked. The raw graph and node pointers
    // taken above are not used past this call.
    first->ReleaseEditor();
    EXPECT_EQ(first->GetNodeStation(1), NodeStation::Locked);
}

TEST_F(MissionTest, EveryShippedLevelLoadsAndItsSecondLevelBranchesOnOneEvent) {
    for (int32_t id : {17001, 17002, 17003}) {
        auto graph = MissionGraph::Read("Assets/Bundles/LevelEditor/" + std::to_string(id) + ".asset");
        ASSERT_NE(graph, nullptr) << id;
    }
    auto second = MissionGraph::Read("Assets/Bundles/LevelEditor/17002.asset");
    // This graph is read directly and not through a mission, so the test sets the node states
    // itself before trying an event.
    second->InitNodeStation(EnterNodeType::Restart);
    TaskNode* hall = second->GetFirstNode();
    ASSERT_EQ(hall->nextNode.size(), 2u);
    // Both branches accept the same event, so the order of nextNode decides: TryGetNextNode takes
    // the first match, index 0.
    EXPECT_TRUE(hall->nextNode[0]->IsSuccess(PredicateType::Intaractive, {"301"}));
    EXPECT_TRUE(hall->nextNode[1]->IsSuccess(PredicateType::Intaractive, {"301"}));
    EXPECT_EQ(hall->TryGetNextNode(PredicateType::Intaractive, {"301"}), hall->nextNode[0]);
}

TEST_F(MissionTest, TheBestTimeIsStoredOnlyWhenItIsBetter) {
    InitMissions();
    Mission* first = Mission::Find(17001);
    // The first win moves Running to NewComplete and stores 12.5 as the best time.
    first->Complete(12.5f);
    EXPECT_EQ(first->station(), CommonStation::NewComplete);
    EXPECT_EQ(Row(17001)->station, 3);
    EXPECT_EQ(Row(17001)->crossTime, 12.5f);
    EXPECT_EQ(first->time(), 12.5f);
    // 15.0 is slower than 12.5, so nothing is written: the mission goes on to Complete, but the
    // row keeps station 3 and the old time.
    first->Complete(15.0f);
    EXPECT_EQ(first->station(), CommonStation::Complete);  // in memory only
    EXPECT_EQ(Row(17001)->station, 3);
    EXPECT_EQ(Row(17001)->crossTime, 12.5f);
    // 10.0 beats 12.5, so the row is written again. That write also carries station 4, which the
    // slower win had left in memory.
    first->Complete(10.0f);
    EXPECT_EQ(Row(17001)->station, 4);
    EXPECT_EQ(Row(17001)->crossTime, 10.0f);
    // The stored row is what a new process reads.
    Restart();
    InitMissions();
    EXPECT_EQ(Mission::Find(17001)->station(), CommonStation::Complete);
    EXPECT_EQ(Mission::Find(17001)->time(), 10.0f);
}

TEST_F(MissionTest, AFirstWinUnlocksEveryMissionNamingItAndNoneAlreadyReached) {
    InitMissions();
    // A second mission naming 17001, already running: not touched.
    auto row = std::make_shared<Module::MissionData>(Mission::Find(17002)->dbData());
    // The copy still names 17001 as the mission that unlocks it; just the id and the difficulty
    // change.
    row->ID = 17009;
    row->difficulte = static_cast<int32_t>(GameDifficulte::Normal);
    // Added by hand, since Init builds missions from the table alone. The list holds unique
    // pointers, so Mission pointers taken earlier stay valid when it grows.
    Mission::missionList().push_back(std::make_unique<Mission>(row));
    Mission* extra = Mission::Find(17009);
    extra->RunningMission();
    // Left Locked, unlike 17009, so that the win has two missions to unlock and stopping at the
    // first match would show.
    auto third = std::make_shared<Module::MissionData>(*row);
    third->ID = 17010;
    Mission::missionList().push_back(std::make_unique<Mission>(third));

    std::vector<int32_t> completed;
    auto subscription = Module::EventCenter::Subscribe(EventKey::CompleteMission, [&completed](Mission* m) {
        completed.push_back(m->id());
        // Unlocking came first.
        EXPECT_EQ(Mission::Find(17002)->station(), CommonStation::Unlocked);
    });
    Mission::Find(17001)->Complete(30.0f);
    EXPECT_EQ(completed, std::vector<int32_t>{17001});
    EXPECT_EQ(Mission::Find(17002)->station(), CommonStation::Unlocked);
    EXPECT_EQ(Row(17002)->station, 1);
    // A newly unlocked mission lights its red point; a Locked one has it off.
    EXPECT_EQ(Mission::Find(17002)->redPointIsOn(), true);
    // 17009 was already Running. Unlocking it again would have set its row back from 2 to 1.
    EXPECT_EQ(extra->station(), CommonStation::Running);
    EXPECT_EQ(Row(17009)->station, 2);
    EXPECT_EQ(Mission::Find(17010)->station(), CommonStation::Unlocked);
    EXPECT_EQ(Mission::Find(17003)->station(), CommonStation::Locked);  // names 17002, not won yet

    // A later win unlocks nothing more and sends nothing.
    Mission::Find(17002)->RunningMission();
    // 20 beats the stored 30, yet it is not a first win: the event count stays at 1 and 17002 is
    // not set back from Running.
    Mission::Find(17001)->Complete(20.0f);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_EQ(Mission::Find(17002)->station(), CommonStation::Running);
}

TEST_F(MissionTest, UnlockingReplacesTheRowAndItsBestTime) {
    InitMissions();
    Mission* second = Mission::Find(17002);
    // Inserted after Init, so the mission is still Locked in memory although a row with a best
    // time exists for it.
    auto stale = std::make_shared<Module::MissionSaveData>();
    stale->missionID = 17002;
    stale->crossTime = 42.0f;
    Module::DataMgr::Instance().GetSqlService<Module::MissionSaveData>().Insert(stale);
    // This is the row's own key, not the mission id. Finding it unchanged after the unlock shows
    // that the existing row was overwritten, with its time going from 42 to 0.
    const int32_t id = Row(17002)->ID;
    int changes = 0;
    second->onSwitchRedPointStation().Add([&changes] { ++changes; });
    second->Unlocked(false);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Row(17002)->ID, id);
    EXPECT_EQ(Row(17002)->station, 1);
    EXPECT_EQ(Row(17002)->crossTime, 0.0f);
    second->Unlocked(false);  // only from Locked
    EXPECT_EQ(changes, 1);
}

// A win and the mission it unlocks, with `triggered` telling whether that unlock leaves a trigger
// behind: yes for Hard and Nightmare, no for Normal.
struct TriggerCase {
    const char* name;
    int32_t mission;  // won to unlock `unlocked`
    int32_t unlocked;
    bool triggered;
};

class MissionTriggerTest : public MissionTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(MissionTriggerTest, UnlockingAHarderMissionLeavesTheTriggerForTheMainMenu) {
    const TriggerCase& c = GetParam();
    InitMissions();
    if (c.unlocked == 17001) {
        // Make the first mission lockable to unlock it by a win of the third.
        Mission::Find(17001)->station(CommonStation::Locked);
        auto row = std::make_shared<Module::MissionData>(Mission::Find(17003)->dbData());
        row->ID = 17011;
        Mission::missionList().push_back(std::make_unique<Mission>(row));
        // dbData() gives read access only, so the link is written through a cast: 17001 now names
        // 17011 as the mission that unlocks it.
        const_cast<Module::MissionData&>(Mission::Find(17001)->dbData()).unlockMission = 17011;
    }
    Mission* won = Mission::Find(c.mission);
    // Complete does nothing for a Locked or Unlocked mission, so the winner has to be Running
    // first.
    won->station(CommonStation::Running);
    won->Complete(5.0f);
    ASSERT_EQ(Mission::Find(c.unlocked)->station(), CommonStation::Unlocked);
    Mission* payload = nullptr;
    // The trigger is asked for after the win and still delivers, so it is held until someone takes
    // it. The any_cast needs the exact type Mission*; a pointer to a base class in the payload
    // would throw.
    Module::GlobleTrigger::Trigger(std::string(Mission::MissionCompleteTrigger), [&payload](const Module::GlobleTrigger::Payload& p) {
        payload = std::any_cast<Mission*>(p.at(0));
    });
    EXPECT_EQ(payload, c.triggered ? Mission::Find(c.unlocked) : nullptr);
}

// GoogleTest puts the name into the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Difficulties, MissionTriggerTest,
                         ::testing::Values(TriggerCase{"Hard", 17001, 17002, true}, TriggerCase{"Nightmare", 17002, 17003, true},
                                           TriggerCase{"Normal", 17011, 17001, false}),
                         [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

TEST_F(MissionTest, NoTriggerWithoutTheFlagAndNoWinWhileLockedOrUnlocked) {
    InitMissions();
    Mission* second = Mission::Find(17002);
    // 17002 is Hard, so a win that unlocks it leaves a trigger; the false argument holds that
    // back.
    second->Unlocked(false);
    bool triggered = false;
    Module::GlobleTrigger::Trigger(std::string(Mission::MissionCompleteTrigger), [&triggered](const auto&) { triggered = true; });
    EXPECT_FALSE(triggered);
    second->Complete(3.0f);
    EXPECT_EQ(second->station(), CommonStation::Unlocked);
    EXPECT_EQ(Row(17002)->crossTime, 0.0f);
    // 17003 is still Locked and has no row, and an ignored win must not create one.
    Mission::Find(17003)->Complete(3.0f);
    EXPECT_EQ(Row(17003), nullptr);
}

TEST_F(MissionTest, AGrantMakesOnlyAnUnplayedMissionRunning) {
    InitMissions();
    Mission* second = Mission::Find(17002);
    // The grant skips the unlocking step: 17002 goes from Locked straight to Running and gets its
    // first row. The returned value is the amount that was passed in.
    EXPECT_EQ(second->GetReward(1.0f, Module::RewardFlag::None), 1.0f);
    EXPECT_EQ(second->station(), CommonStation::Running);
    EXPECT_EQ(Row(17002)->station, 2);
    Mission* first = Mission::Find(17001);
    first->Complete(12.5f);
    // The grant is still accepted with 1.0 although it changes nothing on a mission that was
    // already won.
    EXPECT_EQ(first->GetReward(1.0f, Module::RewardFlag::None), 1.0f);
    EXPECT_EQ(first->station(), CommonStation::NewComplete);  // a reward never sets a win back
    EXPECT_EQ(Row(17001)->station, 3);
    EXPECT_EQ(first->stationCode(), 0);
}

TEST_F(MissionTest, AMissionIsTheRewardObjectOfItsId) {
    InitMissions();
    // missionList owns the mission through a unique pointer, so the shared pointer returned for
    // the same object must not delete it.
    const auto reward = Commercialize::GetReward(17002);
    ASSERT_EQ(reward.get(), static_cast<Module::IRewardObject*>(Mission::Find(17002)));
    EXPECT_EQ(reward->GetReward(1.0f, Module::RewardFlag::None), 1.0f);
    EXPECT_EQ(Mission::Find(17002)->station(), CommonStation::Running);
    EXPECT_EQ(Commercialize::GetReward(17099), nullptr);
}

TEST_F(MissionTest, TextsByExactKindAndIconsByTheRowsKey) {
    LoadTexts();
    InitMissions();
    Mission* first = Mission::Find(17001);
    Module::Language::ChangeLanguage(Module::Language::English);
    EXPECT_EQ(first->GetText("Title"), "Top of the Pyramid");
    EXPECT_EQ(first->GetText("Des"), first->des());
    EXPECT_EQ(first->des(), "Enter the tomb from the top of the pyramid and find the way down.");
    // The text carries the title of the mission that does the unlocking, here 17001.
    EXPECT_EQ(Mission::Find(17002)->GetText("unlockDes"), "Unlocked by completing \"Top of the Pyramid\"");
    // Kinds are compared with their case, so "title" is as unknown as "Other" and gives an empty
    // text.
    EXPECT_EQ(first->GetText("title"), "");
    EXPECT_EQ(first->GetText("Other"), "");
    std::vector<std::string> icons;
    for (const auto& mission : Mission::missionList())
        mission->GetIcon("ignored", [&icons](std::shared_ptr<engine::Sprite> s) { icons.push_back(s ? s->name : "none"); });
    // Icons arrive through callbacks, so frames have to pass before the names are compared. The
    // callbacks write into the local vector, which must outlive them.
    Frame();
    Frame();
    EXPECT_EQ(icons, (std::vector<std::string>{"mission_1", "mission_2", "mission_3"}));
    EXPECT_TRUE(Module::SpriteLoader::IsCached("mission_2"));
}

TEST_F(MissionTest, TheUnlockOfferIsLookedUpOnceAndTimeIsZeroWithoutARow) {
    InitMissions();
    Mission* second = Mission::Find(17002);
    EXPECT_EQ(second->time(), 0.0f);
    EXPECT_EQ(second->unlockIap(), second->unlockIap());
    EXPECT_FALSE(second->redPointIsOn());
}

}  // namespace
}  // namespace Game
