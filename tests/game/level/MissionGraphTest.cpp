// The level graph: predicate matching, the next node, validation at load, linking and states
// for a fresh or saved run, the running node, the save entry, fresh graphs per run.
#include "game/level/MissionGraph.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "TempFolder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "framework/data/LocalSave.h"
#include "framework/data/SaveTestFolder.h"
#include "game/level/IMissionEditor.h"
#include "game/level/IProgressOption.h"
#include "game/level/NodeParent.h"

namespace Game {
namespace {

using engine::Json;

// One row of the predicate table: the predicate's items, the event, the answer.
struct PredicateCase {
    // GoogleTest uses this as part of the test name, so it must be unique within the table and
    // hold only letters, digits or underscores.
    const char* name;
    // Alternatives: one matching item is enough.
    std::vector<TaskPredicataItem> items;
    PredicateType type;
    std::vector<std::string> args;
    bool match;
};

// Test names and failure messages show the row by name.
void PrintTo(const PredicateCase& row, std::ostream* os) { *os << row.name; }

class PredicateMatchTest : public ::testing::TestWithParam<PredicateCase> {};

TEST_P(PredicateMatchTest, MatchesByTypeAndExactArguments) {
    const PredicateCase& c = GetParam();
    TaskPredicate predicate;
    predicate.enterPredicate = c.items;
    EXPECT_EQ(MatchPredicate(predicate, c.type, c.args), c.match);
}

// An item matches when its type is the event's and its arguments are equal in number, order and
// letter case, so {"12"} does not match {"12", "x"}. AlwayTrue and AlwayFalse as the event type
// settle the answer without regard to the list: the first matches even an empty one, the second
// fails even when listed. For the other types an empty list matches nothing, while an item without
// arguments matches an event without arguments.
const PredicateCase kPredicates[] = {
    {"KillMonsterSameId", {{PredicateType::KillMonster, {"12"}}}, PredicateType::KillMonster, {"12"}, true},
    {"KillMonsterExtraArgument", {{PredicateType::KillMonster, {"12"}}}, PredicateType::KillMonster, {"12", "x"}, false},
    {"OtherType", {{PredicateType::KillMonster, {"12"}}}, PredicateType::Intaractive, {"12"}, false},
    {"OtherId", {{PredicateType::KillMonster, {"12"}}}, PredicateType::KillMonster, {"13"}, false},
    {"SecondItem", {{PredicateType::Intaractive, {"1"}}, {PredicateType::Intaractive, {"104"}}},
     PredicateType::Intaractive, {"104"}, true},
    {"AddStationFlagExact", {{PredicateType::AddStation, {"104", "Open"}}}, PredicateType::AddStation, {"104", "Open"}, true},
    {"AddStationFlagCase", {{PredicateType::AddStation, {"104", "Open"}}}, PredicateType::AddStation, {"104", "open"}, false},
    {"RemoveStationIsNotAdd", {{PredicateType::AddStation, {"104", "Open"}}}, PredicateType::RemoveStation, {"104", "Open"}, false},
    {"EmptyListNeverMatches", {}, PredicateType::Intaractive, {}, false},
    {"AlwayTrueOnEmpty", {}, PredicateType::AlwayTrue, {}, true},
    {"AlwayTrueAnyArguments", {{PredicateType::KillMonster, {"1"}}}, PredicateType::AlwayTrue, {"x"}, true},
    {"AlwayFalseEvenListed", {{PredicateType::AlwayFalse, {}}}, PredicateType::AlwayFalse, {}, false},
    {"NoArgumentsBoth", {{PredicateType::Intaractive, {}}}, PredicateType::Intaractive, {}, true},
};

INSTANTIATE_TEST_SUITE_P(Rows, PredicateMatchTest, ::testing::ValuesIn(kPredicates),
                         [](const ::testing::TestParamInfo<PredicateCase>& info) { return std::string(info.param.name); });

// Documents of small graphs.
Json Task(int id, const char* name, const char* success, const char* station = "Locked") {
    // The station goes in by name, since a number is refused at load.
    Json fields = {{"id", id}, {"station", station}};
    // The condition belongs to the node being entered: Task(2, "B", "201") means that killing 201
    // leads into B, not out of it. With a null success the key is left out and the node keeps its
    // default predicate.
    if (success) fields["successPredicate"] = {{"enterPredicate", {{{"predicate", "KillMonster"}, {"arg", {success}}}}}};
    return Json{{"kind", "TaskNode"}, {"name", name}, {"fields", fields}};
}
Json StartNode() { return Json{{"kind", "TaskStart"}, {"name", "Start"}}; }
Json End(const char* interactive) {
    // An end node keeps its condition under taskPredicate, where a task node uses
    // successPredicate.
    return Json{{"kind", "TaskEnd"},
                {"name", "End"},
                {"fields", {{"taskPredicate", {{"enterPredicate", {{{"predicate", "Intaractive"}, {"arg", {interactive}}}}}}}}}};
}
// The ends are positions in the node array, not task ids. Start and end nodes have no id but are
// linked all the same. In these graphs the start node sits at position 0, so a task's position
// happens to equal its id; putting another node in front would break that.
Json Link(int from, int to) { return Json{{"from", from}, {"output", "outPort"}, {"to", to}, {"input", "inPort"}}; }
Json Graph(Json nodes, Json links) { return Json{{"nodes", std::move(nodes)}, {"connections", std::move(links)}}; }

// Start -> A(1) -> B(2, on "201") -> End (on "104"); A also -> C(3, on "201").
Json Branching() {
    // B and C wait for the same kill, so only the order of the links out of A can decide between
    // them.
    return Graph(Json::array({StartNode(), Task(1, "A", nullptr), Task(2, "B", "201"), Task(3, "C", "201"), End("104")}),
                 Json::array({Link(0, 1), Link(1, 2), Link(1, 3), Link(2, 4), Link(3, 4)}));
}

class MissionGraphTest : public ::testing::Test {
protected:
    static std::unique_ptr<MissionGraph> Load(const Json& document) {
        auto graph = std::make_unique<MissionGraph>();
        std::string error;
        // A non-fatal check, because GoogleTest's fatal ones can only be used in functions
        // returning void.
        EXPECT_TRUE(graph->Load(document, error)) << error;
        return graph;
    }
    // The pointer is not checked, so the id must exist in the graph.
    static TaskNode& Node(MissionGraph& graph, int id) { return *graph.FindTask(id); }
};

TEST_F(MissionGraphTest, RestartLinksTheNodesAndRunsTheFirstTaskNode) {
    auto graph = Load(Branching());
    graph->InitNodeStation(EnterNodeType::Restart);
    ASSERT_NE(graph->startNode(), nullptr);
    ASSERT_EQ(graph->startNode()->nextNode.size(), 1u);
    EXPECT_EQ(Node(*graph, 1).nextNode.size(), 2u);
    // The document has A as Locked. Restart sets the first task node running and leaves the ones
    // after it locked.
    EXPECT_EQ(Node(*graph, 1).station, NodeStation::Running);
    EXPECT_EQ(Node(*graph, 2).station, NodeStation::Locked);
    EXPECT_EQ(graph->GetFirstNode(), graph->FindTask(1));
}

TEST_F(MissionGraphTest, OfTwoMatchingNextNodesTheFirstIsTakenAndTheNodeCompletes) {
    auto graph = Load(Branching());
    graph->InitNodeStation(EnterNodeType::Restart);
    TaskNode& a = Node(*graph, 1);
    EXPECT_EQ(a.TryGetNextNode(PredicateType::KillMonster, {"999"}), nullptr);
    EXPECT_EQ(a.station, NodeStation::Running);  // no match: unchanged
    // B and C both accept this event. The link from A to B is listed before the one to C, so B
    // wins.
    EXPECT_EQ(a.TryGetNextNode(PredicateType::KillMonster, {"201"}), graph->FindTask(2));
    // The node asked for its successor completes itself as part of finding one, so the call is not
    // a mere query.
    EXPECT_EQ(a.station, NodeStation::Complete);
    NodeBase* end = Node(*graph, 2).TryGetNextNode(PredicateType::Intaractive, {"104"});
    ASSERT_NE(end, nullptr);
    // TryGetNextNode returns the base type, and the cast tells an end node from a task node.
    EXPECT_NE(dynamic_cast<TaskEnd*>(end), nullptr);
}

TEST_F(MissionGraphTest, ANodeWithoutNextNodesNeverCompletesAndAStartNodeNeverMatches) {
    // Node 2 is in the graph but no link touches it, so it has no successors.
    auto graph = Load(Graph(Json::array({StartNode(), Task(1, "A", nullptr), Task(2, "Lone", nullptr)}),
                            Json::array({Link(0, 1)})));
    graph->InitNodeStation(EnterNodeType::Restart);
    // AlwayTrue would satisfy the predicate of whichever successor there was, so the null can only
    // come from the empty list. The state stays as it was, because completing depends on a
    // successor being found.
    EXPECT_EQ(Node(*graph, 2).TryGetNextNode(PredicateType::AlwayTrue, {}), nullptr);
    EXPECT_EQ(Node(*graph, 2).station, NodeStation::Locked);
    // The start node refuses even the event type that matches everything, so it can never be
    // entered as a next node.
    EXPECT_FALSE(graph->startNode()->IsSuccess(PredicateType::AlwayTrue, {}));
}

TEST_F(MissionGraphTest, TheRunningNodeWalksCompleteNodesSkipsLockedOnesAndEndsOnACycle) {
    auto graph = Load(Graph(Json::array({StartNode(), Task(1, "A", nullptr, "Complete"), Task(2, "Locked", nullptr),
                                         Task(3, "B", nullptr, "Complete"), Task(4, "C", nullptr, "Running")}),
                            Json::array({Link(0, 1), Link(1, 2), Link(1, 3), Link(3, 4)})));
    // NextNode keeps the states written in the document, unlike Restart. The walk goes from the
    // start to A (Complete), passes over the locked node, goes on through B (Complete) and stops
    // at C (Running).
    graph->InitNodeStation(EnterNodeType::NextNode);
    EXPECT_EQ(graph->GetFirstNode(), graph->FindTask(4));

    // Both task nodes are complete and point at each other, so a walk that did not notice visited
    // nodes would never return.
    auto cycle = Load(Graph(Json::array({StartNode(), Task(1, "A", nullptr, "Complete"), Task(2, "B", nullptr, "Complete")}),
                            Json::array({Link(0, 1), Link(1, 2), Link(2, 1)})));
    cycle->InitNodeStation(EnterNodeType::NextNode);
    EXPECT_EQ(cycle->GetFirstNode(), nullptr);
}

TEST_F(MissionGraphTest, TheSaveEntryIsTheStateByName) {
    auto graph = Load(Branching());
    TaskNode& b = Node(*graph, 2);
    EXPECT_EQ(b.localGroup(), "Task");
    // Group and key together name the save entry. The key is built from the task id, so changing
    // an id in a level cuts the node off from its saved state.
    EXPECT_EQ(b.localUid(), "node_2");
    EXPECT_EQ(b.GetWriteDate(), "Locked");
    b.CompleteNode();
    EXPECT_EQ(b.GetWriteDate(), "Complete");
    // The document gives this predicate its items but no tag, and the label is there all the same.
    // The fail predicate is missing from the document altogether and still has its own.
    EXPECT_EQ(b.successPredicate.tag, "成功条件");
    EXPECT_EQ(b.failPredicate.tag, "失败条件");
}

struct InvalidCase {
    const char* name;
    Json document;
    // A piece of the expected error message, so the wording around it may change freely.
    const char* why;
};

// Test names and failure messages show the row by name.
void PrintTo(const InvalidCase& row, std::ostream* os) { *os << row.name; }

class MissionGraphInvalidTest : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(MissionGraphInvalidTest, FailsToLoad) {
    MissionGraph graph;
    std::string error;
    EXPECT_FALSE(graph.Load(GetParam().document, error));
    EXPECT_NE(error.find(GetParam().why), std::string::npos) << error;
    // A refused document leaves no nodes behind, so a caller cannot go on with half a graph.
    EXPECT_TRUE(graph.levelNodes().empty());
}

// A start node that leads only to an end node gets the same message as a graph with no start node,
// since neither gives a task to run. The last two rows pin down how states are written: by name,
// not by number, and in exact case, so "running" is refused where "Running" is read.
INSTANTIATE_TEST_SUITE_P(
    Graphs, MissionGraphInvalidTest,
    ::testing::Values(
        InvalidCase{"NegativeId", Graph(Json::array({StartNode(), Task(-1, "A", nullptr)}), Json::array({Link(0, 1)})), "no id"},
        InvalidCase{"RepeatedId",
                    Graph(Json::array({StartNode(), Task(1, "A", nullptr), Task(1, "B", nullptr)}), Json::array({Link(0, 1)})),
                    "repeated"},
        InvalidCase{"NoStart", Graph(Json::array({Task(1, "A", nullptr)}), Json::array()), "no start node"},
        InvalidCase{"StartToEndOnly", Graph(Json::array({StartNode(), End("1")}), Json::array({Link(0, 1)})), "no start node"},
        InvalidCase{"StationByNumber",
                    Graph(Json::array({StartNode(), Json{{"kind", "TaskNode"}, {"fields", {{"id", 1}, {"station", 1}}}}}),
                          Json::array({Link(0, 1)})),
                    "station"},
        InvalidCase{"EnumerationCase",
                    Graph(Json::array({StartNode(), Json{{"kind", "TaskNode"}, {"fields", {{"id", 1}, {"station", "running"}}}}}),
                          Json::array({Link(0, 1)})),
                    "station"}),
    [](const ::testing::TestParamInfo<InvalidCase>& info) { return std::string(info.param.name); });

TEST_F(MissionGraphTest, EveryReadOfALevelIsAFreshGraph) {
    engine::Assets::RegisterText("LevelEditor/1.asset", Branching().dump());
    auto first = MissionGraph::Read("LevelEditor/1.asset");
    ASSERT_NE(first, nullptr);
    first->InitNodeStation(EnterNodeType::Restart);
    // The first graph is changed and dropped before the second read. If nodes were shared or
    // cached between reads, node 1 would come back as Complete below.
    first->FindTask(1)->CompleteNode();
    first.reset();
    auto second = MissionGraph::Read("LevelEditor/1.asset");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->FindTask(1)->station, NodeStation::Locked);
    EXPECT_EQ(second->levelNodes().size(), 5u);
    // Registered texts are shared by the whole process, so they are removed here to keep them out
    // of other tests.
    engine::Assets::Reset();
}

TEST_F(MissionGraphTest, AMissingOrInvalidLevelIsLoggedAndGivesNoGraph) {
    engine::LogCapture capture;
    EXPECT_EQ(MissionGraph::Read("LevelEditor/404.asset"), nullptr);
    // This text can be found and parsed, but its start node leads nowhere. Read must therefore
    // turn both a missing document and a refused one into null.
    engine::Assets::RegisterText("LevelEditor/2.asset", Graph(Json::array({StartNode()}), Json::array()).dump());
    EXPECT_EQ(MissionGraph::Read("LevelEditor/2.asset"), nullptr);
    EXPECT_TRUE(capture.HasError("no start node leads to a task node"));
    engine::Assets::Reset();
}

// The saved states of a run, read back through the save file.
class MissionGraphSaveTest : public Module::Testing::SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        Start();
        // Set before a test writes or reads a save entry, so that both happen under the same
        // mission.
        Module::Testing::TestMissionId() = 17001;
    }
};

TEST_F(MissionGraphSaveTest, FromSaveResumesAfterTwoCompleteNodesAndSkipsALockedBranch) {
    // Start -> A -> (Side | B) -> C
    const Json document = Graph(
        Json::array({StartNode(), Task(1, "A", nullptr), Task(2, "Side", nullptr), Task(3, "B", nullptr), Task(4, "C", nullptr)}),
        Json::array({Link(0, 1), Link(1, 2), Link(1, 3), Link(3, 4)}));
    // The keys and the group must be the ones the nodes report as localUid and localGroup,
    // otherwise the states are not found. The entries have to exist before InitNodeStation, which
    // reads them.
    Module::LocalSave::Write("node_1", "Complete", "Task");
    Module::LocalSave::Write("node_3", "Complete", "Task");
    Module::LocalSave::Write("node_4", "Running", "Task");
    Module::LocalSave::Write("node_2", "Sideways", "Task");  // unknown: Locked
    MissionGraph graph;
    std::string error;
    ASSERT_TRUE(graph.Load(document, error)) << error;
    graph.InitNodeStation(EnterNodeType::FromSave);
    EXPECT_EQ(graph.FindTask(2)->station, NodeStation::Locked);
    // The document has each task as Locked, so the path comes from the save alone: A is complete,
    // Side is locked and passed over, B is complete, and C is running.
    EXPECT_EQ(graph.GetFirstNode(), graph.FindTask(4));
}

TEST_F(MissionGraphSaveTest, FromSaveWithoutARunningNodeFindsNothing) {
    MissionGraph graph;
    std::string error;
    ASSERT_TRUE(graph.Load(Branching(), error));
    // Nothing was saved, so the nodes stay locked as in the document. Unlike Restart, FromSave
    // does not set the first task running by itself, and the walk finds no node to resume.
    graph.InitNodeStation(EnterNodeType::FromSave);
    EXPECT_EQ(graph.GetFirstNode(), nullptr);
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

// A level object that hears the run begin.
class EditorProbe : public engine::Behaviour, public IMissionEditor {
public:
    // Each call is recorded, so comparing with a list of one entry also proves that the object is
    // told exactly once.
    void OnEnterBattle(EnterNodeType type) override { heard.push_back(type); }
    std::vector<EnterNodeType> heard;
};

TEST(MissionGraphRootsTest, EveryStageRootIsMadeUnderTheParentAndItsLevelObjectsHearTheRunBegin) {
    engine::World world;
    // Prefabs name their components as text, so the types must be registered before LoadEditor
    // builds the stages.
    engine::ComponentRegistry::Register<EditorProbe>("EditorProbe");
    NodeParent::Register();
    // One probe sits on an inactive child, to show that being switched off does not keep an object
    // from hearing the start of the run.
    engine::Assets::RegisterText("Assets/Bundles/Test/Stage.prefab", R"({"name": "Stage", "components": [{"type": "NodeParent"}],
        "children": [{"name": "Off", "active": false, "components": [{"type": "EditorProbe"}]},
                     {"name": "On", "components": [{"type": "EditorProbe"}]}]})");
    engine::Assets::RegisterText("Assets/Bundles/Test/Bare.prefab", R"({"name": "Bare"})");
    auto task = [](int id, const char* prefab) {
        return Json{{"kind", "TaskNode"}, {"name", "N" + std::to_string(id)}, {"fields", {{"id", id}, {"parentPrefab", prefab}}}};
    };
    auto link = [](int from, int to) { return Json{{"from", from}, {"output", "outPort"}, {"to", to}, {"input", "inPort"}}; };
    MissionGraph graph;
    std::string error;
    // The four tasks cover the four cases for a root: a prefab with NodeParent, one without it, an
    // empty path, and a path where nothing is registered. They are chained, so a failure at one
    // node would show if it stopped the work on the others.
    ASSERT_TRUE(graph.Load(Json{{"nodes", Json::array({Json{{"kind", "TaskStart"}, {"name", "Start"}}, task(1, "Assets/Bundles/Test/Stage.prefab"),
                                                       task(2, "Assets/Bundles/Test/Bare.prefab"), task(3, ""), task(4, "Assets/Bundles/Test/None.prefab")})},
                                {"connections", Json::array({link(0, 1), link(1, 2), link(2, 3), link(3, 4)})}},
                           error))
        << error;
    engine::SceneObject* level = world.CreateObject("BattleController");
    // Roots are made for every task node that has a loadable prefab, not just for the one that
    // will run.
    graph.LoadEditor(EnterNodeType::FromSave, level->transform());

    NodeParent* stage = graph.FindTask(1)->nodeParent.Get();
    ASSERT_NE(stage, nullptr);
    // The link goes both ways: the node refers to its root, and the root points back to the node.
    EXPECT_EQ(stage->node, graph.FindTask(1));
    EXPECT_EQ(stage->transform()->parent(), level->transform());
    // The argument true includes inactive objects; without it the probe under "Off" would be
    // missed.
    for (EditorProbe* probe : stage->gameObject()->GetComponentsInChildren<EditorProbe>(true))
        EXPECT_EQ(probe->heard, std::vector<EnterNodeType>{EnterNodeType::FromSave}) << probe->gameObject()->name();
    EXPECT_EQ(stage->gameObject()->GetComponentsInChildren<EditorProbe>(true).size(), 2u) << "inactive ones included";
    NodeParent* bare = graph.FindTask(2)->nodeParent.Get();
    ASSERT_NE(bare, nullptr) << "a root without its component gets one";
    EXPECT_EQ(bare->prefab, "Assets/Bundles/Test/Bare.prefab");
    EXPECT_FALSE(graph.FindTask(3)->nodeParent) << "no prefab, no root";
    EXPECT_FALSE(graph.FindTask(4)->nodeParent) << "a prefab that does not load is logged and skipped";
    // This stage has no flash points, so index 0 is already out of range and must give null.
    EXPECT_EQ(graph.FindTask(1)->GetPlayerFlashPoint(0), nullptr);
    engine::Assets::Reset();
    engine::ComponentRegistry::Reset();
}

}  // namespace
}  // namespace Game

#ifndef NDEBUG
namespace Game {
namespace {

// A numbered objective placed below a stage root.
class ObjectiveProbe : public engine::Behaviour, public IProgressOption {
public:
    std::string progressKey() const override { return id; }
    // Component and IProgressOption both declare gameObject. The qualified call is needed, since a
    // plain gameObject() here would call this override again without end.
    engine::SceneObject* gameObject() const override { return Component::gameObject(); }
    const ProgressOption& progressOption() const override { return option; }
    bool progressIsComplete() const override { return false; }
    engine::Vector3 GetTipsPos() const override { return {}; }
    std::string id;
    ProgressOption option;
};

TEST(MissionGraphProgressTest, TheNumberedObjectivesBelowTheRootsAreListedByNumber) {
    tomb::testing::TempFolder folder("progress");
    // The progress file is written below the persistent data folder, so pointing that at the
    // temporary folder keeps the test away from real data.
    engine::Paths::SetPersistentData(folder.path());
    engine::World world;
    // The index lies inside the option member, which a pointer to a member of the probe cannot
    // reach, so it goes through a setter while id can be bound directly.
    engine::ComponentRegistry::Register<ObjectiveProbe>("ObjectiveProbe")
        .Field("id", &ObjectiveProbe::id)
        .Setter("index", [](ObjectiveProbe& p, const engine::Json& v, const engine::FieldContext&) {
            p.option.index = v.get<int32_t>();
            return true;
        });
    NodeParent::Register();
    // The children are out of number order on purpose. Box has -1, which marks it as not numbered,
    // and Mummy is inactive but must be listed all the same.
    engine::Assets::RegisterText("Assets/Bundles/Test/Stage.prefab", R"({"name": "Stage", "children": [
        {"name": "Lever", "components": [{"type": "ObjectiveProbe", "fields": {"id": "104", "index": 3}}]},
        {"name": "Box", "components": [{"type": "ObjectiveProbe", "fields": {"id": "105", "index": -1}}]},
        {"name": "Mummy", "active": false, "components": [{"type": "ObjectiveProbe", "fields": {"id": "201", "index": 1}}]}]})");
    MissionGraph graph;
    std::string error;
    ASSERT_TRUE(graph.Load(Json{{"nodes", Json::array({Json{{"kind", "TaskStart"}, {"name", "Start"}},
                                                       Json{{"kind", "TaskNode"}, {"name", "A"},
                                                            {"fields", {{"id", 1}, {"parentPrefab", "Assets/Bundles/Test/Stage.prefab"}}}}})},
                                {"connections", Json::array({Json{{"from", 0}, {"output", "outPort"}, {"to", 1}, {"input", "inPort"}}})}},
                           error))
        << error;
    graph.LoadEditor(EnterNodeType::Restart, world.CreateObject("BattleController")->transform());

    std::vector<std::string> lines;
    // Added only after the graph is loaded, because the test reads the first captured line and an
    // earlier message would take its place. The sink holds a reference to the local list, so it is
    // removed again before the list goes out of scope.
    const int sink = engine::Log::AddSink([&lines](const engine::LogEntry& e) { lines.push_back(e.text); });
    // With a number, the call logs the objective that carries it. Without one, as below, it writes
    // the whole list to the file and reports whether that worked.
    graph.CheckProgress(3);
    ASSERT_TRUE(graph.CheckProgress());
    engine::Log::RemoveSink(sink);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "MissionGraph: objective 3: Lever");
    std::ifstream file(folder.path() / "工具" / "progress.txt");
    std::stringstream text;
    text << file.rdbuf();
    // Lines are sorted by number, so Mummy (1) comes before Lever (3) although the prefab lists
    // Lever first. Box is left out because of its -1. Each line holds the number, the progress key
    // and the object's name.
    EXPECT_EQ(text.str(), "1 ==> 201  Mummy\n3 ==> 104  Lever\n");
    engine::Assets::Reset();
    engine::ComponentRegistry::Reset();
}

}  // namespace
}  // namespace Game
#endif
