// The procedure of a run with recording fake systems: the phases in order, the broadcast over a
// growing list, the loading chain (synchronous and later steps, wrong tags), the fight started
// once, saves after later chains, the result once, node moves, the save entries and the saved
// run's spawner states.
#include "game/level/MainProcedure.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "framework/data/LocalSave.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/data/SaveTestFolder.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"

namespace Game {
namespace {

using engine::Json;

// Records the phases it sees into a shared log, as "name:Phase".
class RecordingSystem : public BattleSystem {
public:
    // The log is borrowed and has to outlive the system. A null log is allowed and makes the
    // system silent, while its steps and callbacks still work.
    RecordingSystem(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}

    void BattlePrepare(EnterNodeType) override { Note("BattlePrepare"); }
    void StartBattle(EnterNodeType) override { Note("StartBattle"); }
    void OnRestart(EnterNodeType) override { Note("OnRestart"); }
    void OnNodeExit(NodeBase* node) override { Note("OnNodeExit " + node->name()); }
    // The steps are refilled during the node entry because the chain for that node collects them
    // afterwards. A refilled step is a new object each time, so one that has finished is not used
    // again.
    void OnNodeEnter(NodeBase* node, EnterNodeType) override {
        Note("OnNodeEnter " + node->name());
        for (auto& [field, step] : refill) steps[field] = step();
    }
    // The phase is noted before the callback runs, so whatever the callback causes appears after
    // it in the log.
    void OnStartFight(NodeBase* node) override {
        Note("OnStartFight " + node->name());
        if (onFight) onFight();
    }
    void OnPlayerDead() override { Note("OnPlayerDead"); }
    void OnTaskResult(bool result) override { Note(result ? "OnTaskResult win" : "OnTaskResult fail"); }
    void OnContinue() override { Note("OnContinue"); }
    void OnPause() override {
        Note("OnPause");
        if (onPause) onPause();
    }
    void ExitBattle(OutGameStation) override { Note("ExitBattle"); }
    void Save() override { Note("Save"); }
    // Ticks are counted and not logged, which keeps them out of the exact comparisons of the phase
    // log.
    void OnUpdate() override { ++updates; }

    // Null tells the chain that this system has no such step. Otherwise the chain gets the address
    // of the stored pointer and could clear it. Map entries keep their address when others are
    // added, so the address holds until the entry itself is erased.
    std::shared_ptr<Module::RunTimeAction>* StepField(std::string_view field) override {
        const auto found = steps.find(std::string(field));
        return found == steps.end() ? nullptr : &found->second;
    }

    // Keyed by the field name, which can differ from the tag that finishes the step: the field
    // "initGift" runs under the tag "InitGift", and "endAction" under "EndAction".
    std::map<std::string, std::shared_ptr<Module::RunTimeAction>> steps;
    // Steps made afresh at every node entry, by field.
    std::map<std::string, std::function<std::shared_ptr<Module::RunTimeAction>()>> refill;
    std::function<void()> onPause;
    std::function<void()> onFight;
    int updates = 0;

private:
    // Only the system in slot 0 gets the shared log from the fixture, so each broadcast shows up
    // there once and not twelve times.
    void Note(const std::string& what) {
        if (m_log) m_log->push_back(m_name + ":" + what);
    }
    std::string m_name;
    std::vector<std::string>* m_log;
};

// Start -> A(1, lost on KillMonster 666) -> B(2, on KillMonster 201 or 666; lost on KillMonster 666)
// -> End (on Intaractive 104).
Json Level() {
    // The success list decides which event leads into the node, the fail list which event loses
    // the run while the node is current. Both are arrays, and one matching entry is enough, as B
    // shows with 201 or 666.
    auto task = [](int id, const char* name, Json success, Json fail) {
        return Json{{"kind", "TaskNode"},
                    {"name", name},
                    {"fields", {{"id", id}, {"successPredicate", {{"enterPredicate", success}}}, {"failPredicate", {{"enterPredicate", fail}}}}}};
    };
    auto item = [](const char* type, const char* arg) { return Json::array({{{"predicate", type}, {"arg", {arg}}}}); };
    // Links name positions in the node array, not task ids. Start stands at position 0, so the
    // tasks' positions happen to equal their ids, and link(2, 3) leads from B to End.
    auto link = [](int from, int to) { return Json{{"from", from}, {"output", "outPort"}, {"to", to}, {"input", "inPort"}}; };
    return Json{{"nodes", Json::array({Json{{"kind", "TaskStart"}, {"name", "Start"}},
                                       task(1, "A", Json::array(), item("KillMonster", "666")),
                                       task(2, "B",
                                            Json::array({{{"predicate", "KillMonster"}, {"arg", {"201"}}},
                                                         {{"predicate", "KillMonster"}, {"arg", {"666"}}}}),
                                            item("KillMonster", "666")),
                                       Json{{"kind", "TaskEnd"}, {"name", "End"},
                                            {"fields", {{"taskPredicate", {{"enterPredicate", item("Intaractive", "104")}}}}}}})},
                {"connections", Json::array({link(0, 1), link(1, 2), link(2, 3)})}};
}

class BattleProcedureTest : public Module::Testing::SaveTestFolder {
protected:
    // The folder comes first because the save is read and written there. The mission id is set
    // before Mission::Init, which builds the missions, and the graph text is registered before a
    // test makes LoadEditor ask for it.
    void SetUp() override {
        SaveTestFolder::SetUp();
        Start();
        Module::Testing::TestMissionId() = 17001;
        Mission::Init(std::make_shared<Module::AsyncLoadProcess>());
        engine::Assets::RegisterText("Assets/Bundles/LevelEditor/17001.asset", Level().dump());
        mission = Mission::Find(17001);
    }
    // The procedure goes first because it works on the mission and its nodes, which Mission::Reset
    // gives up. The base folder goes last, after everything that might still use the save.
    void TearDown() override {
        procedure.reset();
        Mission::Reset();
        engine::Assets::Reset();
        Module::EventCenter::Reset();
        SaveTestFolder::TearDown();
    }

    // A procedure of recording systems; slot 0 logs into the shared log.
    MainProcedure& Make(EnterNodeType type = EnterNodeType::Restart) {
        // The graph is loaded before the procedure is made, as the procedure finds its nodes
        // there. The entry type is passed on, so a resumed run gets its nodes in the saved state.
        mission->LoadEditor(type, nullptr);
        procedure = std::make_unique<MainProcedure>(mission, nullptr, [this](size_t slot, std::string_view name) {
            auto made = std::make_unique<RecordingSystem>(std::string(name), slot == 0 ? &log : nullptr);
            // The procedure owns the systems and the map only points at them. These pointers are
            // dead once the procedure is reset or replaced.
            systems[slot] = made.get();
            return made;
        });
        BattleProcedure::Hooks hooks;
        // Counts the request and then really saves, so a test can check both how often a run saved
        // and what was written.
        hooks.save = [this] {
            ++saves;
            procedure->Save();
        };
        // The exit is only recorded. The procedure lives on, which lets a test send further events
        // after the result and see that they are ignored.
        hooks.exitBattle = [this](OutGameStation station) { exits.push_back(station); };
        procedure->SetHooks(std::move(hooks));
        return *procedure;
    }
    // An action without a body: the chain stops at it until the test calls NextFinishAction with
    // its tag.
    static std::shared_ptr<Module::RunTimeAction> Later() { return std::make_shared<Module::RunTimeAction>(); }
    // An action that finishes its own step from inside its body, so the chain goes on within the
    // same call. The tag pointer is kept, so it must be a string literal.
    std::shared_ptr<Module::RunTimeAction> AtOnce(const char* tag) {
        return std::make_shared<Module::RunTimeAction>([this, tag] { procedure->NextFinishAction(tag); });
    }

    Mission* mission = nullptr;
    std::unique_ptr<MainProcedure> procedure;
    std::map<size_t, RecordingSystem*> systems;
    std::vector<std::string> log;
    int saves = 0;
    std::vector<OutGameStation> exits;
};

// The order is part of the contract, since the other tests address systems by slot: 0 is
// SceneCtrl, 1 MonsterCtrl, 5 PlayerCtrl, 6 GiftCtrl and 11 the last one, LimitRewardCtrl. The
// order of the chain rows decides which step loads first.
TEST_F(BattleProcedureTest, TheRegistryHoldsTwelveSystemsInTheirOrderAndTheChainFourteenRows) {
    const char* names[] = {"SceneCtrl", "MonsterCtrl", "BagPackCtrl", "DropCtrl", "BulletCtrl", "PlayerCtrl",
                           "GiftCtrl", "PropsCtrl", "ProgressCtrl", "TimelineCtrl", "MapCtrl", "LimitRewardCtrl"};
    for (size_t i = 0; i < MainProcedure::SystemCount; ++i) EXPECT_EQ(MainProcedure::Systems()[i].name, names[i]);
    MainProcedure plain(mission);
    EXPECT_EQ(plain.battleCtrl.size(), 12u);
    EXPECT_EQ(plain.mode(), GameMode::Main);
    std::vector<std::string> tags;
    for (const auto& row : MainProcedure::Chain()) tags.emplace_back(row.tag);
    EXPECT_EQ(tags, (std::vector<std::string>{"loadScene", "unloadScene", "LoadPlayer", "InitMap", "initBullet", "BronPlayer",
                                              "InitGift", "loadMonster", "loadPros", "sortProgress", "loadLimit",
                                              "LoadComplete", "BronAnim", "openGameUi"}));
}

TEST_F(BattleProcedureTest, ARunGoesPhaseByPhaseAndStartsTheFightAfterTheFirstChain) {
    MainProcedure& run = Make();
    std::vector<std::string> events;
    auto enter = Module::EventCenter::Subscribe(EventKey::EnterBattle, [&events] { events.push_back("EnterBattle"); });
    auto node = Module::EventCenter::Subscribe(EventKey::OnNodeEnter, [&events](NodeBase* n) { events.push_back("OnNodeEnter " + n->name()); });
    run.BattlePrepare(EnterNodeType::Restart);
    run.StartBattle(EnterNodeType::Restart);
    // No system offers a step here, so the chain is empty and finishes inside StartBattle. The
    // fight therefore starts before the call returns, without a single NextFinishAction.
    EXPECT_EQ(log, (std::vector<std::string>{"SceneCtrl:BattlePrepare", "SceneCtrl:StartBattle", "SceneCtrl:OnRestart",
                                             "SceneCtrl:OnNodeEnter A", "SceneCtrl:OnStartFight A"}));
    EXPECT_EQ(events, (std::vector<std::string>{"EnterBattle", "OnNodeEnter A"}));
    EXPECT_TRUE(run.isStartFight);
    EXPECT_EQ(run.currentNode->name(), "A");
    EXPECT_EQ(saves, 0);  // no save after the first chain
}

// The list grows while the last of its twelve systems is being called. The broadcast has to look
// at the size again after each call; a size taken beforehand would miss the new system, and
// iterators kept across the growth could be invalid.
TEST_F(BattleProcedureTest, ASystemAppendedDuringABroadcastIsReachedToo) {
    MainProcedure& run = Make();
    std::vector<std::string> late;
    RecordingSystem extra("Extra", &late);
    systems[11]->onPause = [&run, &extra] { run.AppendCtrl(&extra); };
    run.OnPause();
    EXPECT_EQ(late, std::vector<std::string>{"Extra:OnPause"});
    // The appended system has the same type, yet the lookup still gives the first match in list
    // order.
    EXPECT_EQ(run.GetCtrl<RecordingSystem>(), systems[0]);
}

TEST_F(BattleProcedureTest, TheChainRunsSynchronousAndLaterStepsInTableOrderAndRefusesWrongTags) {
    MainProcedure& run = Make();
    // The steps are set in another order than they run: loadMonster is set first, but loadScene
    // stands earlier in the table. It finishes itself, so StartBattle returns with loadMonster as
    // the running step.
    systems[1]->steps["loadMonster"] = Later();
    systems[0]->steps["loadScene"] = AtOnce("loadScene");
    systems[5]->steps["openGameUi"] = Later();
    run.StartBattle(EnterNodeType::Restart);
    EXPECT_EQ(run.runningTag(), "loadMonster");
    EXPECT_FALSE(run.isStartFight);
    engine::LogCapture capture;
    // A wrong tag is answered with false and an error and leaves the running step alone. A late or
    // doubled callback therefore cannot end somebody else's step.
    EXPECT_FALSE(run.NextFinishAction("openGameUi"));  // not the running step: nothing ends
    EXPECT_TRUE(capture.HasError("\"openGameUi\" is not the running step (loadMonster)"));
    EXPECT_EQ(run.runningTag(), "loadMonster");
    EXPECT_TRUE(run.NextFinishAction("loadMonster"));
    // Finishing a step starts the next one within the call. The rows between loadMonster and
    // openGameUi have no step and are passed over.
    EXPECT_EQ(run.runningTag(), "openGameUi");
    EXPECT_TRUE(run.NextFinishAction("openGameUi"));
    EXPECT_TRUE(run.isStartFight);
    EXPECT_FALSE(run.NextFinishAction("openGameUi"));  // no step runs
}

TEST_F(BattleProcedureTest, LaterNodesSaveAfterTheirChainTheFightStartsOnceAndInitGiftRunsAtEveryNode) {
    MainProcedure& run = Make();
    int gifts = 0;
    // The same action object stays in its field for the whole test, so it runs again at the second
    // node and the counter goes from 1 to 2.
    auto gift = std::make_shared<Module::RunTimeAction>([&] {
        ++gifts;
        procedure->NextFinishAction("InitGift");
    });
    systems[6]->steps["initGift"] = gift;  // never cleared by its system
    systems[1]->refill["loadMonster"] = [] { return Later(); };
    run.StartBattle(EnterNodeType::Restart);
    EXPECT_TRUE(run.NextFinishAction("loadMonster"));
    systems[1]->steps.clear();
    EXPECT_EQ(gifts, 1);
    run.TryNextNode(PredicateType::KillMonster, {"201"});
    EXPECT_EQ(run.currentNode->name(), "B");
    EXPECT_EQ(gifts, 2);
    // InitGift stands before loadMonster in the table, so it has already run here while the chain
    // waits at loadMonster. The save comes only when the whole chain has ended.
    EXPECT_EQ(saves, 0);  // its chain still runs
    EXPECT_TRUE(run.NextFinishAction("loadMonster"));
    EXPECT_EQ(saves, 1);
    int fights = 0;
    // rfind with position 0 matches only at the start of the line, so this counts the lines that
    // begin with the phase, whatever node follows.
    for (const auto& line : log) fights += line.rfind("SceneCtrl:OnStartFight", 0) == 0;
    EXPECT_EQ(fights, 1);
    EXPECT_EQ(mission->GetNodeStation(1), NodeStation::Complete);
    EXPECT_EQ(mission->GetNodeStation(2), NodeStation::Running);
}

// Entering B does not cut off A's loading. Both nodes queue a step with the same tag, so one
// finish call ends A's step and leaves B's running, and a second is needed before the loading is
// done. The two entries together lead to one fight and one save.
TEST_F(BattleProcedureTest, ANodeEntryWhileAChainRunsWaitsBehindIt) {
    MainProcedure& run = Make();
    systems[1]->refill["loadMonster"] = [] { return Later(); };
    run.StartBattle(EnterNodeType::Restart);
    EXPECT_EQ(run.runningTag(), "loadMonster");
    run.TryNextNode(PredicateType::KillMonster, {"201"});  // B's steps go behind the running one
    EXPECT_EQ(run.runningTag(), "loadMonster");
    EXPECT_TRUE(run.NextFinishAction("loadMonster"));
    EXPECT_EQ(run.runningTag(), "loadMonster");  // B's own step
    EXPECT_TRUE(run.NextFinishAction("loadMonster"));
    EXPECT_TRUE(run.isStartFight);
    EXPECT_EQ(saves, 1);
}

TEST_F(BattleProcedureTest, AStepQueuedWhenTheChainCompletesIsNotWipedByTheSequencesClear) {
    MainProcedure& run = Make();
    // This runs inside the completion of the first chain. If the sequence cleared itself after the
    // callback and not before, the new step would be lost.
    systems[3]->onFight = [this] { procedure->AddAction(Later(), "Late"); };
    run.StartBattle(EnterNodeType::Restart);
    EXPECT_TRUE(run.isStartFight);
    EXPECT_EQ(run.runningTag(), "");  // queued, waiting for the next chain
    run.TryNextNode(PredicateType::KillMonster, {"201"});
    // A step queued between chains does not start by itself. The next node entry sets the queue
    // going, and the save waits for this step too.
    EXPECT_EQ(run.runningTag(), "Late");
    EXPECT_TRUE(run.NextFinishAction("Late"));
    EXPECT_EQ(saves, 1);
}

// The event 666 fits both A's fail list and B's success list. Fail is tested first, so B stays
// Locked, A stays current, and the run exits with Fail at once because no result step is waiting.
TEST_F(BattleProcedureTest, FailMatchesBeforeSuccessAndASecondResultIsIgnored) {
    MainProcedure& run = Make();
    run.StartBattle(EnterNodeType::Restart);
    // A's fail predicate and B's success predicate both name the event: the run is lost.
    run.TryNextNode(PredicateType::KillMonster, {"666"});
    EXPECT_TRUE(run.isResult);
    EXPECT_EQ(run.currentNode->name(), "A");
    EXPECT_EQ(mission->GetNodeStation(2), NodeStation::Locked);
    EXPECT_EQ(exits, std::vector<OutGameStation>{OutGameStation::Fail});
    // Once isResult is set, a later win is dropped before it reaches the systems or the exit hook;
    // otherwise a lost run could still be reported as won.
    run.OnTaskResult(true);
    run.TryNextNode(PredicateType::Intaractive, {"104"});
    EXPECT_EQ(exits, std::vector<OutGameStation>{OutGameStation::Fail});
    int results = 0;
    for (const auto& line : log) results += line.rfind("SceneCtrl:OnTaskResult", 0) == 0;
    EXPECT_EQ(results, 1);
}

TEST_F(BattleProcedureTest, AlwaysTrueAndAlwaysFalseAreNoLevelEventsButSkipNodeTakesTheFirstNextNode) {
    MainProcedure& run = Make();
    run.StartBattle(EnterNodeType::Restart);
    engine::LogCapture capture;
    run.TryNextNode(PredicateType::AlwayTrue, {});
    run.TryNextNode(PredicateType::AlwayFalse, {});
    EXPECT_FALSE(run.isResult);
    EXPECT_EQ(run.currentNode->name(), "A");
    EXPECT_TRUE(capture.HasError("AlwayTrue is no level event"));
    EXPECT_TRUE(capture.HasError("AlwayFalse is no level event"));
    // Skipping goes by position and not by event. B asks for KillMonster 201 or 666, but with
    // AlwayTrue the first next node is taken whatever its own predicate says.
    run.SkipNode(PredicateType::AlwayTrue, EnterNodeType::SkipNode, {});
    EXPECT_EQ(run.currentNode->name(), "B");
    EXPECT_EQ(saves, 1);  // a skipped-to node's chain ends with a save
}

TEST_F(BattleProcedureTest, TheEndNodeWinsAfterTheResultChain) {
    MainProcedure& run = Make();
    systems[5]->steps["endAction"] = Later();
    run.StartBattle(EnterNodeType::Restart);
    // End is only reachable from B, so the run has to move there before the event 104 can end it.
    run.TryNextNode(PredicateType::KillMonster, {"201"});
    run.TryNextNode(PredicateType::Intaractive, {"104"});
    EXPECT_TRUE(run.isResult);
    // The result is settled at once, but the exit waits for the result chain. Until "EndAction" is
    // finished the run is over without having been left.
    EXPECT_TRUE(exits.empty());
    EXPECT_EQ(run.runningTag(), "EndAction");
    EXPECT_TRUE(run.NextFinishAction("EndAction"));
    EXPECT_EQ(exits, std::vector<OutGameStation>{OutGameStation::Win});
}

TEST_F(BattleProcedureTest, SaveWritesTheNodesAndTheRawRunEntriesAndFromSaveContinuesTheClock) {
    {
        MainProcedure& run = Make();
        run.StartBattle(EnterNodeType::Restart);
        run.TryNextNode(PredicateType::KillMonster, {"201"});
        // The move to B has already saved once through the hook. The time is set after that, so
        // the 12.5 read back comes from the explicit Save. The value is exact in binary, which
        // makes its text predictable.
        run.gameTime = 12.5f;
        run.Save();
    }
    EXPECT_EQ(Module::LocalSave::Read("node_1"), "Complete");
    EXPECT_EQ(Module::LocalSave::Read("node_2"), "Running");
    EXPECT_EQ(Module::LocalSaveFile::GetString("SaveData", "BattleMission"), "17001");
    EXPECT_EQ(Module::LocalSaveFile::GetString("SaveData", "GameTime"), "12.5");
    // The old procedure is destroyed before the graph is loaded again for the resumed run, and the
    // map is emptied because its pointers died with the systems.
    procedure.reset();
    systems.clear();
    log.clear();
    saves = 0;
    MainProcedure& resumed = Make(EnterNodeType::FromSave);
    resumed.StartBattle(EnterNodeType::FromSave);
    // The run resumes at B without any event, because B was saved as Running. The counter was set
    // back to 0, so the last check shows that the first chain of a resumed run does not save
    // either.
    EXPECT_EQ(resumed.currentNode->name(), "B");
    EXPECT_FLOAT_EQ(resumed.gameTime, 12.5f);
    EXPECT_EQ(saves, 0);
}

TEST_F(BattleProcedureTest, AMissingOrBadGameTimeIsZero) {
    // The entry is present but is no number, so reading it must fall back to zero. The clock is
    // set to 3 first, so the zero has to come from the restart itself.
    Module::LocalSaveFile::SetString("SaveData", {"MissionGroup", "GameTime", "soon"});
    MainProcedure& run = Make(EnterNodeType::Restart);
    run.gameTime = 3;
    run.OnRestart(EnterNodeType::FromSave);
    EXPECT_FLOAT_EQ(run.gameTime, 0.0f);
}

TEST_F(BattleProcedureTest, ExitBattleEmptiesTheListButTheSystemsLive) {
    MainProcedure& run = Make();
    RecordingSystem* first = systems[0];
    run.ExitBattle(OutGameStation::Break);
    // The systems hear ExitBattle first and the list is emptied afterwards; in the other order the
    // broadcast would reach nobody.
    EXPECT_EQ(log.back(), "SceneCtrl:ExitBattle");
    EXPECT_TRUE(run.battleCtrl.empty());
    EXPECT_EQ(run.GetCtrl<RecordingSystem>(), nullptr);
    // The list only refers to the systems, while the procedure keeps them alive. A pointer taken
    // earlier stays usable until the procedure is destroyed, and an update over the empty list
    // does nothing.
    EXPECT_EQ(first->updates, 0);  // still alive to read
    run.OnUpdate();
}

TEST_F(BattleProcedureTest, UpdatesTickEverySystemAndTheClockOnlyWhileRunning) {
    MainProcedure& run = Make();
    run.OnUpdate();
    EXPECT_EQ(systems[11]->updates, 1);
    // Pausing sets isPause but does not stop the updates: the count goes from 1 to 2. A system
    // that must stand still during a pause has to see to that itself.
    run.OnPause();
    run.OnUpdate();
    EXPECT_EQ(systems[11]->updates, 2);
    EXPECT_TRUE(run.isPause);
    run.OnContinue();
    EXPECT_FALSE(run.isPause);
}

// One row of the saved run's spawner states: node states A(1) B(2) C(3), the three ids, the answer.
struct SaveStationCase {
    const char* name;
    const char* a;
    const char* b;
    const char* c;
    // In the order in which GetSaveStation takes them. An id that names no node, such as 9, counts
    // as not reached.
    int unloadId, loadId, initId;
    SaveStation expected;
};

void PrintTo(const SaveStationCase& row, std::ostream* os) { *os << row.name; }

class SaveStationTest : public BattleProcedureTest, public ::testing::WithParamInterface<SaveStationCase> {};

TEST_P(SaveStationTest, FollowsTheRestoredNodeStates) {
    const SaveStationCase& c = GetParam();
    auto link = [](int from, int to) { return Json{{"from", from}, {"output", "outPort"}, {"to", to}, {"input", "inPort"}}; };
    auto task = [](int id, const char* station) {
        return Json{{"kind", "TaskNode"}, {"name", std::to_string(id)}, {"fields", {{"id", id}, {"station", station}}}};
    };
    // Replaces the graph registered by SetUp under the same path. This has to come before Make,
    // which loads the graph. The three tasks form one line, so node 3 lies behind both others.
    engine::Assets::RegisterText("Assets/Bundles/LevelEditor/17001.asset",
                                 Json{{"nodes", Json::array({Json{{"kind", "TaskStart"}}, task(1, c.a), task(2, c.b), task(3, c.c)})},
                                      {"connections", Json::array({link(0, 1), link(1, 2), link(2, 3)})}}
                                     .dump());
    MainProcedure& run = Make(EnterNodeType::NextNode);
    EXPECT_EQ(run.GetSaveStation(c.unloadId, c.loadId, c.initId), c.expected);
}

// The furthest stage reached wins: Unload before Init before Load. With node 2 running, load 2 and
// init 3 give Load, while load 2 and init 2 give Init. With node 3 running and unload 2 already
// complete, the answer is Unload although load and init were reached too. With no node running it
// is None.
INSTANTIATE_TEST_SUITE_P(
    Rows, SaveStationTest,
    ::testing::Values(SaveStationCase{"AllAhead", "Running", "Locked", "Locked", 3, 2, 2, SaveStation::None},
                      SaveStationCase{"LoadReached", "Complete", "Running", "Locked", 3, 2, 3, SaveStation::Load},
                      SaveStationCase{"LoadAndInitOneNode", "Complete", "Running", "Locked", 3, 2, 2, SaveStation::Init},
                      SaveStationCase{"InitAfterLoad", "Complete", "Complete", "Running", 9, 1, 3, SaveStation::Init},
                      SaveStationCase{"UnloadReached", "Complete", "Complete", "Running", 2, 1, 1, SaveStation::Unload},
                      SaveStationCase{"NothingRunning", "Locked", "Locked", "Locked", 1, 1, 1, SaveStation::None}),
    [](const ::testing::TestParamInfo<SaveStationCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game
