// The run controller over the booted game: runs entered from their missions, the running mission
// seen by the framework, leaving with each result, saving behind the saving notice, the battle
// systems by type, the level roots and the developer tap.
#include "game/level/BattleController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <ostream>
#include <string>
#include <vector>

#include "LevelRunWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/core/LevelRunHook.h"
#include "framework/data/DataMgr.h"
#include "framework/data/LocalSave.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/data/tables/PlayerSaveTables.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/Loading.h"
#include "game/level/NodeParent.h"

namespace Game::Testing {
namespace {

using BattleControllerTest = LevelRunWorld;

// With no run alive, each query answers a neutral value and each command returns without effect.
// The checks after the calls carry the weight: a Pause that reached the clock would show in
// isPause, and a Save that reached the file would show in hasSave.
TEST_F(BattleControllerTest, OutsideARunEveryOperationButEnterDoesNothing) {
    Booted();
    BattleController& run = BattleController::Instance();
    EXPECT_EQ(run.gameStation(), GameStation::UI);
    EXPECT_EQ(run.missionId(), 0);
    // Null means that there is no run. During a run the list exists even while it holds no key, so
    // callers must tell null from empty.
    EXPECT_EQ(run.pauseList(), nullptr);
    EXPECT_EQ(BattleController::GetCtrl<BattleSystem>(), nullptr);
    EXPECT_FALSE(run.ExitBattle(OutGameStation::Break));
    run.Pause("A");
    run.Continue("A");
    run.Save(SaveFlag::Loading);
    run.TryNextNode(PredicateType::KillMonster, {"201"});
    run.SkipCurrNode();
    run.NextFinishAction("loadScene");
    EXPECT_FALSE(Module::TimeHelper::isPause());
    EXPECT_FALSE(Module::LocalSave::hasSave());
    EXPECT_EQ(run.gameStation(), GameStation::UI);
}

TEST_F(BattleControllerTest, TheRunningMissionReachesTheFrameworkFromEnterUntilTheMenuScene) {
    Booted();
    EXPECT_EQ(Module::LevelRunHook::missionId(), 0);
    BattleController& run = BattleController::Instance();
    // EnterBattle makes the procedure within the call and loads the scene over later frames. The
    // station and the mission id can therefore be read at once, while isStartFight has to be
    // waited for.
    run.EnterBattle(Mission::Find(17001), EnterNodeType::Restart);
    EXPECT_EQ(run.gameStation(), GameStation::Battle) << "the procedure exists before the scene loads";
    EXPECT_EQ(Module::LevelRunHook::missionId(), 17001);
    ASSERT_TRUE(RunUntil([this] { return procedure()->isStartFight; }));
    ASSERT_TRUE(run.ExitBattle(OutGameStation::Break));
    // The first accepted exit fixes the result. This call asks for Win while Break is under way
    // and gets false, so the return value tells a caller whether its own result counted.
    EXPECT_FALSE(run.ExitBattle(OutGameStation::Win)) << "a run being left is not left twice";
    EXPECT_EQ(run.gameStation(), GameStation::Battle) << "kept until the menu scene has loaded";
    // The procedure turning null marks the end of leaving. The mission id, the graph and the menu
    // window below are settled only from then on.
    ASSERT_TRUE(RunUntil([&run] { return !run.ctrlProcedure(); }));
    EXPECT_EQ(Module::LevelRunHook::missionId(), 0);
    EXPECT_EQ(Mission::Find(17001)->editorData(), nullptr) << "the run's graph goes with it";
    EXPECT_EQ(Mission::Find(17001)->GetNodeStation(1), NodeStation::Locked);
    EXPECT_EQ(Module::UIController::Instance().readyOpenWindow().back().ui->winName(), "MainUI");
}

TEST_F(BattleControllerTest, ASecondEnterDuringARunAndAMissionWithoutAProcedureChangeNothing) {
    Booted();
    BattleController& run = BattleController::Instance();
    run.EnterBattle(Mission::Find(17003), EnterNodeType::Restart);  // a Speed mission
    // The mission is refused before anything has changed: the station stays UI and no window is
    // frozen, so there is nothing to roll back.
    EXPECT_EQ(run.gameStation(), GameStation::UI);
    EXPECT_FALSE(Module::UICommpont::isFreezed()) << "not even the loading screen";
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    // Keeping the pointer shows that the refused second enter left the very same procedure running
    // instead of replacing it.
    BattleProcedure* first = procedure();
    run.EnterBattle(Mission::Find(17002), EnterNodeType::Restart);
    EXPECT_EQ(procedure(), first);
    EXPECT_EQ(run.missionId(), 17001);
}

TEST_F(BattleControllerTest, AGraphThatDoesNotLoadLeavesTheRunWithBreakKeepingTheSave) {
    Booted();
    // Two task nodes with one id.
    engine::Assets::RegisterText("Assets/Bundles/LevelEditor/17002.asset", R"({"nodes": [
        {"kind": "TaskStart", "name": "Start"},
        {"kind": "TaskNode", "name": "A", "fields": {"id": 1}}, {"kind": "TaskNode", "name": "B", "fields": {"id": 1}}],
        "connections": [{"from": 0, "output": "outPort", "to": 1, "input": "inPort"}]})");
    // The planted entry names 17001 while the run below is for 17002. A failed start that wrote or
    // deleted the save would therefore change the value read at the end.
    Module::LocalSaveFile::SetString(Module::LocalSave::savePath, {"MissionGroup", "BattleMission", "17001"});
    BattleController& run = BattleController::Instance();
    // The maker is set before EnterBattle because the systems are made while entering; set later,
    // it would miss this run.
    run.SetSystemMaker([this](size_t slot, std::string_view) -> std::unique_ptr<BattleSystem> {
        return slot == kJournalSlot ? std::make_unique<JournalSystem>(&journal) : nullptr;
    });
    run.EnterBattle(Mission::Find(17002), EnterNodeType::Restart);
    ASSERT_TRUE(RunUntil([&run] { return !run.ctrlProcedure(); }));
    // The systems are prepared although the graph then fails to load. A system must therefore cope
    // with ExitBattle directly after BattlePrepare, with no StartBattle, node entry or fight in
    // between.
    EXPECT_EQ(journal, (std::vector<std::string>{"BattlePrepare Restart", "ExitBattle Break"}));
    EXPECT_EQ(Module::LocalSaveFile::GetString(Module::LocalSave::savePath, BattleProcedure::BattleMissionKey),
              std::optional<std::string>("17001"));
}

TEST_F(BattleControllerTest, EnteringRunsThePhasesAndLoadsTheBattleSceneWithItsRoots) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    // The whole journal is compared, so an extra or repeated phase fails as well as a wrong order.
    // OnStartFight comes last because the fight waits for the loading chain of the first node.
    EXPECT_EQ(journal, (std::vector<std::string>{"BattlePrepare Restart", "StartBattle Restart", "OnRestart Restart",
                                                 "OnNodeEnter Entrance Restart", "OnStartFight Entrance"}));
    BattleController& run = BattleController::Instance();
    ASSERT_NE(run.root(), nullptr);
    ASSERT_NE(run.heroRoot(), nullptr);
    ASSERT_NE(run.timelineRoot(), nullptr);
    EXPECT_EQ(run.heroRoot()->parent(), run.root());
    EXPECT_EQ(run.timelineRoot()->gameObject()->name(), "TimelineRoot");
    EXPECT_NE(Module::UICommpont::UIRoot(), nullptr) << "the windows find the battle scene's UI root";

    // Every stage root exists for the whole run, whatever node runs.
    const MissionGraph* graph = Mission::Find(17001)->editorData();
    // Only the first node has been entered here, yet node 2 has its root too. The link is checked
    // in both directions, from node to root and from root back to node.
    for (int32_t id : {1, 2}) {
        const TaskNode* node = graph->FindTask(id);
        const NodeParent* root = node->nodeParent.Get();
        ASSERT_NE(root, nullptr) << id;
        EXPECT_EQ(root->node, node);
        EXPECT_EQ(root->transform()->parent(), run.root());
        EXPECT_EQ(root->prefab, node->parentPrefab);
        EXPECT_EQ(node->GetPlayerFlashPoint(0), nullptr) << "no player spawner in this build";
    }
}

// The controller must not hand out a pointer to a destroyed root. After the object is gone the
// accessor gives null, and it finds a new object of the same name under the run's root without
// being told about it.
TEST_F(BattleControllerTest, TheRootsAreLookedUpAgainOnceDestroyed) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    BattleController& run = BattleController::Instance();
    engine::Transform* hero = run.heroRoot();
    ASSERT_NE(hero, nullptr);
    world->Destroy(hero->gameObject());
    // A frame passes so that the world can carry out the destruction before the root is asked for
    // again.
    Frames(1);
    EXPECT_EQ(run.heroRoot(), nullptr);
    engine::SceneObject* again = world->CreateObject("HeroRoot", run.root());
    ASSERT_NE(run.heroRoot(), nullptr);
    EXPECT_EQ(run.heroRoot()->gameObject(), again);
}

// One way of leaving a run and whether the save is still there afterwards.
struct LeaveCase {
    const char* name;
    OutGameStation station;
    bool saveKept;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const LeaveCase& row, std::ostream* os) { *os << row.name; }

// LevelRunWorld is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BattleControllerLeaveTest : public LevelRunWorld, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(BattleControllerLeaveTest, BreakKeepsTheSaveAndAResultDeletesItOnceTheMenuSceneHasLoaded) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    BattleController& run = BattleController::Instance();
    // A save must exist before leaving, otherwise the deletion expected for Win and Fail would
    // pass with nothing to delete.
    run.Save(SaveFlag::None);
    Frames(1);
    ASSERT_TRUE(Module::LocalSave::hasSave());
    ASSERT_TRUE(run.ExitBattle(GetParam().station));
    EXPECT_TRUE(Module::LocalSave::hasSave()) << "deleted only once \"UIScene\" has loaded";
    ASSERT_TRUE(RunUntil([&run] { return !run.ctrlProcedure(); }));
    Frames(1);
    EXPECT_EQ(Module::LocalSave::hasSave(), GetParam().saveKept);
    // The systems hear the result by its enum name, and nothing is journalled after it. For the
    // first row the last entry is "ExitBattle Win".
    EXPECT_EQ(journal.back(), "ExitBattle " + Module::EnumToString(GetParam().station));
}

// The row names become the ends of the test names, so they must be unique and made of letters and
// digits, as in "Stations/BattleControllerLeaveTest" with the suffix "/Win".
INSTANTIATE_TEST_SUITE_P(Stations, BattleControllerLeaveTest,
                         ::testing::Values(LeaveCase{"Win", OutGameStation::Win, false},
                                           LeaveCase{"Fail", OutGameStation::Fail, false},
                                           LeaveCase{"Break", OutGameStation::Break, true}),
                         [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(BattleControllerTest, SaveWithLoadingShowsTheNoticeForTwoRealSecondsWhilePaused) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    std::vector<std::string> shown;
    // Style and argument count are recorded, not the argument values, so "open uiLoading 2" stands
    // for the style "uiLoading" opened with two arguments.
    Module::Loading::AddOpenCallback([&shown](const std::string& style, const std::vector<std::any>& args) {
        shown.push_back("open " + style + " " + std::to_string(args.size()));
    });
    Module::Loading::AddCloseCallback([&shown](const std::string& style) { shown.push_back("close " + style); });
    BattleController& run = BattleController::Instance();
    run.Save(SaveFlag::None);
    EXPECT_TRUE(shown.empty()) << "no notice without Loading";
    // The pause stops the game clock before the notice opens. A notice timed by that clock would
    // stay open, so the close seen below can only come from real time.
    run.Pause("PauseUI");
    ASSERT_TRUE(Module::TimeHelper::isPause());
    run.Save(SaveFlag::Loading);
    EXPECT_EQ(shown, std::vector<std::string>{"open uiLoading 2"});
    EXPECT_EQ(Module::LocalSaveFile::GetString(Module::LocalSave::savePath, BattleProcedure::BattleMissionKey),
              std::optional<std::string>("17001"))
        << "written at once";
    // The two waits bracket the moment of closing: after 58 frames the notice is still open and
    // after 62 it is closed.
    Frames(58);
    EXPECT_EQ(shown.size(), 1u);
    Frames(4);  // two seconds of real time, the game clock standing still
    EXPECT_EQ(shown, (std::vector<std::string>{"open uiLoading 2", "close uiLoading"}));
}

TEST_F(BattleControllerTest, GetCtrlGivesTheFirstSystemOfTheTypeAndNullOnceTheRunIsLeft) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    // The lookup goes by type, and the journal system is the only one of its type, so it is found
    // in its own slot. Asking for the base class matches each system, which is why the next line
    // gets slot 0.
    EXPECT_EQ(BattleController::GetCtrl<JournalSystem>(), procedure()->battleCtrl[kJournalSlot]);
    EXPECT_EQ(BattleController::GetCtrl<BattleSystem>(), procedure()->battleCtrl[0]) << "a base type matches the first";
    // No frame passes between the exit and the lookup. Code that asks for a system while the menu
    // scene is still loading must already expect null.
    ASSERT_TRUE(BattleController::Instance().ExitBattle(OutGameStation::Break));
    EXPECT_EQ(BattleController::GetCtrl<JournalSystem>(), nullptr) << "the list is emptied at once";
}

TEST_F(BattleControllerTest, LevelEventsMoveTheRunAndSkippingEntersTheNextNodeWithSkipNode) {
    Booted();
    BattleController& run = BattleController::Instance();
    // The player system's result step waits for the result screen's answer; a plain system in its
    // place keeps this run's result chain empty.
    run.SetSystemMaker([this](size_t slot, std::string_view name) -> std::unique_ptr<BattleSystem> {
        if (slot == kJournalSlot) return std::make_unique<JournalSystem>(&journal);
        if (name == "PlayerCtrl") return std::make_unique<BattleSystem>();
        return nullptr;
    });
    run.EnterBattle(Mission::Find(17001), EnterNodeType::Restart);
    ASSERT_TRUE(RunUntil([&run] { return run.ctrlProcedure() && run.ctrlProcedure()->isStartFight; }));
    run.TryNextNode(PredicateType::KillMonster, {"999"});
    EXPECT_EQ(procedure()->currentNode->name(), "Entrance") << "an event that opens nothing is dropped";
    // The move happens within the call: Chamber is entered, its chain has no step to wait for, and
    // the save follows at once. That is why the checks below need no frames.
    run.SkipCurrNode();
    EXPECT_EQ(procedure()->currentNode->name(), "Chamber");
    EXPECT_EQ(journal.back(), "Save") << "the node's empty chain ended and the run was saved";
    // The entry is searched for and not expected at the end, because the phases of the old node
    // and the save stand around it in the journal.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "OnNodeEnter Chamber SkipNode"), journal.end());
    run.TryNextNode(PredicateType::Intaractive, {"104"});
    EXPECT_TRUE(procedure()->isResult);
    ASSERT_TRUE(RunUntil([&run] { return !run.ctrlProcedure(); })) << "the empty result chain leaves with Win";
    // The skip above wrote a save, so its absence here means that the win deleted it.
    EXPECT_FALSE(Module::LocalSave::hasSave());
}

TEST_F(BattleControllerTest, WatchAdsCountIsTheFirstRowsCount) {
    Booted();
    auto& ads = Module::DataMgr::Instance().GetSqlService<Module::AdsSaveData>();
    // An empty table counts as zero, so callers need no check for a missing row.
    EXPECT_EQ(BattleController::watchAdsCount(), 0);
    auto row = std::make_shared<Module::AdsSaveData>();
    row->Count = 3;
    ads.Insert(row);
    EXPECT_EQ(BattleController::watchAdsCount(), 3);
}

#ifndef NDEBUG
// Presses are counted up to three and the third casts a ray. A hit sets the count back to 0; a
// miss leaves it at 3, so the next press casts again. A pause of more than a second also restarts
// the count.
TEST_F(BattleControllerTest, TheDeveloperTapCastsAtTheThirdPressWithinASecond) {
    Booted();
    ASSERT_TRUE(Enter(17001, EnterNodeType::Restart));
    BattleController& run = BattleController::Instance();
    int rays = 0;
    bool hit = false;
    BattleController::Hooks hooks;
    hooks.tapReady = [] { return true; };
    // The hook refers to the local variables, so setting hit later in the test changes the answer
    // of the hook already handed over.
    hooks.tapRay = [&] {
        ++rays;
        return hit;
    };
    run.SetHooks(hooks);
    // Each press takes two frames, one for the touch going down and one for its release. Without
    // the release frame the next touch would not be seen as a new press.
    auto press = [this] {
        engine::Input::SetTouch(0, {10, 10}, engine::TouchPhase::Began);
        Frames(1);
        engine::Input::SetTouch(0, {10, 10}, engine::TouchPhase::Ended);
        Frames(1);
    };
    press();
    press();
    Frames(30);  // more than a second since the last press: the count starts again
    EXPECT_EQ(run.mouseCount, 0);
    press();
    press();
    press();
    // The count went 1, 2, 3 and only the third press cast. Had the two earlier presses still
    // counted, the cast would have come at the first press of this group.
    EXPECT_EQ(rays, 1);
    EXPECT_EQ(run.mouseCount, 3) << "no monster hit: the count stays";
    hit = true;
    press();
    // The fourth press casts at once because the miss left the count at 3; now the ray hits and
    // the count starts over.
    EXPECT_EQ(rays, 2);
    EXPECT_EQ(run.mouseCount, 0);
}
#endif

}  // namespace
}  // namespace Game::Testing
