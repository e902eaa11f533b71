// The behaviour controller on the engine's tree runner: switching trees on fresh clones with
// arguments, the trees' hooks and onFinish, the previous tree, birth, form changes, pause, the
// tree tasks' owner and arguments, and the agent tree's file form.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestAgent.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/BehaviourComponents.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/actor/AgentAction.h"
#include "framework/actor/AgentBehaviorTree.h"
#include "framework/actor/BehaviorCtrl.h"

namespace Module {
namespace {

// An agent component beside its runner: trees by name from "Test/AI/<name>.tree", options set by
// the test.
class TreeOwner : public engine::Behaviour, public Testing::TestAgent, public virtual IBehaviorObject {
public:
    engine::BehaviorTree* behaviourTree() const override { return GetComponent<engine::BehaviorTree>(); }
    // Asks Exists first so that an unknown name gives nullptr instead of a load of a missing
    // asset; the null-tree test uses this with "Nowhere". What is returned is the stored asset,
    // and the controller runs a clone of it.
    std::shared_ptr<AgentBehaviorTree> GetBehaviorTree(std::string_view name) const override {
        const std::string address = "Assets/Bundles/Test/AI/" + std::string(name) + ".tree";
        return engine::Assets::Exists(address) ? engine::Assets::Load<AgentBehaviorTree>(address) : nullptr;
    }
    // An index without an entry gives a default option rather than an error.
    BehaviorOption GetBehaviorOption(int32_t index) const override {
        auto it = options.find(index);
        return it == options.end() ? BehaviorOption() : it->second;
    }
    // The base class must be named here: a plain transform() would find this override and call
    // itself without end.
    engine::Ref<engine::Transform> transform() const override { return engine::Behaviour::transform(); }
    Delegate<>& onSwitchStation() override { return switched; }

    std::map<int32_t, BehaviorOption> options;
    Delegate<> switched;
};

// A leaf that answers its tree's argument 0 ("success", "failure", else running) and records
// what it found at its awake.
class Verdict : public AgentAction {
public:
    // Holds the living Verdicts in the order they were made, since the constructor adds and the
    // destructor erases. The list is static and so shared by all tests here, and each of them
    // relies on the trees of the one before being gone.
    static inline std::vector<Verdict*> made;
    Verdict() { made.push_back(this); }
    ~Verdict() override { std::erase(made, this); }
    engine::TaskStatus OnUpdate() override {
        // Counted before the answer is chosen, so updates is the number of times the runner
        // reached this leaf whatever it returned.
        ++updates;
        const std::string answer = ArgAs<std::string>(GetArgs(0));
        if (answer == "success") return engine::TaskStatus::Success;
        if (answer == "failure") return engine::TaskStatus::Failure;
        return engine::TaskStatus::Running;
    }
    int updates = 0;
};

class BehaviorCtrlTest : public ::testing::Test {
public:
    // The task type and the tree reader are registered before a tree is loaded, because reading
    // the text needs both. The runner is put on the body before the owner, so behaviourTree() has
    // a component to return when the controller is built. Birth is left to each test, which lets
    // them look at the state before it.
    void SetUp() override {
        engine::Assets::Reset();
        engine::Time::SetFixedDeltaTime(0);
        engine::RegisterBehaviourComponents();
        engine::TaskRegistry::Register<Verdict>("Verdict");
        AgentBehaviorTree::RegisterReader();
        // Chase says nothing about pauseWhenDisabled, and Escape says nothing about
        // restartWhenComplete. Both settings default to true, so the explicit false in Escape is
        // what tells the two trees apart on the runner.
        Tree("Chase", R"("restartWhenComplete": true, "root": {"task": "Verdict"})");
        Tree("Escape", R"("pauseWhenDisabled": false, "root": {"task": "Sequence", "children": [{"task": "Verdict"}]})");
        world = std::make_unique<engine::World>();
        body = world->CreateObject("Ghoul");
        runner = BehaviorCtrl::EditorInit(*body);
        owner = body->AddComponent<TreeOwner>();
        ctrl = &owner->Adopt(std::make_unique<BehaviorCtrl>(*owner));
        // Option 0 carries three arguments of different types for the index and type checks. There
        // is no option 1, and option 2 is the form that OnTransform(2) asks for.
        owner->options = {{0, BehaviorOption("Chase", {std::string("running"), 3, 1.5f})},
                          {2, BehaviorOption("Escape", {std::string("success")})}};
        owner->Create();
    }
    void TearDown() override {
        // The world goes first so that its trees and tasks are destroyed while the registries
        // still stand, which also takes their Verdicts out of the static list. The reader,
        // registries, assets and time are global and would otherwise leak into the next test.
        world.reset();
        engine::ExternalBehaviorTree::SetReader(nullptr);
        engine::TaskRegistry::Reset();
        engine::ComponentRegistry::Reset();
        engine::Assets::Reset();
        engine::Time::Reset();
    }

    // The body is given without its outer braces, which are added here. The address has the same
    // form that GetBehaviorTree builds from a name.
    static void Tree(const std::string& name, const std::string& body) {
        engine::Assets::RegisterText("Assets/Bundles/Test/AI/" + name + ".tree", "{" + body + "}");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(0.1f);
    }

    std::unique_ptr<engine::World> world;
    engine::SceneObject* body = nullptr;
    engine::BehaviorTree* runner = nullptr;
    TreeOwner* owner = nullptr;
    BehaviorCtrl* ctrl = nullptr;
};

TEST_F(BehaviorCtrlTest, BirthRunsOptionZeroWithItsArgumentsOnACloneNamedLikeTheAsset) {
    // Creating the owner is not enough to start anything: the runner stays disabled until birth.
    EXPECT_FALSE(runner->enabled());
    owner->Born();
    auto current = ctrl->currBT();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->name(), "Chase");
    // The running tree is another object than the asset, so its arguments and handlers never touch
    // the stored one.
    EXPECT_NE(current, owner->GetBehaviorTree("Chase"));
    EXPECT_EQ(current->args.size(), 3u);
    EXPECT_TRUE(runner->enabled());
    // The tree is already running before a frame has passed, but its leaf has not been updated:
    // two frames later the count is 2, not 3.
    EXPECT_EQ(runner->ExecutionStatus(), engine::TaskStatus::Running);
    EXPECT_TRUE(runner->pauseWhenDisabled);
    EXPECT_TRUE(runner->restartWhenComplete);
    EXPECT_EQ(owner->log, std::vector<std::string>{"Ghoul切换行为树Chase"});
    Frames(2);
    // One Verdict alone shows that holding the asset makes no tasks; only the tree that runs does.
    ASSERT_EQ(Verdict::made.size(), 1u);
    EXPECT_EQ(Verdict::made[0]->updates, 2);
    EXPECT_EQ(Verdict::made[0]->owner, owner);
    EXPECT_EQ(Verdict::made[0]->GetOwner<TreeOwner>(), owner);
    EXPECT_EQ(Verdict::made[0]->GetOwnerCtrl<BehaviorCtrl>(), ctrl);
    EXPECT_EQ(Verdict::made[0]->logName(), "agent");
}

TEST_F(BehaviorCtrlTest, ArgumentsReadByIndexAndNullOutsideThem) {
    owner->Born();
    Frames(1);
    ASSERT_EQ(Verdict::made.size(), 1u);
    const Verdict& task = *Verdict::made[0];
    EXPECT_EQ(ArgAs<std::string>(task.GetArgs(0)), "running");
    EXPECT_EQ(ArgAs<int32_t>(task.GetArgs(1)), 3);
    EXPECT_FLOAT_EQ(ArgAs<float>(task.GetArgs(2)), 1.5f);
    // Index 3 is the first one past the three arguments. It, a larger index and a negative one all
    // give nullptr, which a task can pass straight to ArgAs.
    EXPECT_EQ(task.GetArgs(3), nullptr);
    EXPECT_EQ(task.GetArgs(5), nullptr);
    EXPECT_EQ(task.GetArgs(-1), nullptr);
}

TEST_F(BehaviorCtrlTest, FormChangeZeroSwitchesNothingAndAnotherFormSwitchesToItsOption) {
    owner->Born();
    auto chase = ctrl->currBT();
    // Option 0 exists and names Chase, yet form 0 must not restart it: the pointer has to be the
    // same clone as before.
    ctrl->OnTransform(0);
    EXPECT_EQ(ctrl->currBT(), chase);
    ctrl->OnTransform(2);
    EXPECT_EQ(ctrl->currBT()->name(), "Escape");
    // The runner takes over the settings of the tree it switches to, here the false written in
    // Escape.
    EXPECT_FALSE(runner->pauseWhenDisabled);
    // The tree being replaced is remembered by name together with the arguments it ran with, which
    // is what SwitchLastBehavior later needs.
    EXPECT_EQ(ctrl->lastBehavior(), "Chase");
    EXPECT_EQ(ctrl->lastBehaviorArgs().size(), 3u);
}

TEST_F(BehaviorCtrlTest, ANullTreeIsLoggedAndChangesNothing) {
    owner->Born();
    auto chase = ctrl->currBT();
    engine::LogCapture log;
    EXPECT_EQ(ctrl->SwitchBehavior("Nowhere", {}), nullptr);
    EXPECT_TRUE(log.HasError("行为树不能为空"));
    EXPECT_EQ(ctrl->currBT(), chase);
    // The tree started at birth had none before it, and a refused switch records nothing, so there
    // is still no last tree.
    EXPECT_TRUE(ctrl->lastBehavior().empty());
    EXPECT_TRUE(runner->enabled());
    EXPECT_EQ(runner->ExecutionStatus(), engine::TaskStatus::Running);
}

TEST_F(BehaviorCtrlTest, SwitchingWhileTheOwnerIsDeadReturnsNullAndChangesNothing) {
    owner->Born();
    auto chase = ctrl->currBT();
    // The station is written directly instead of calling Die(), so the refusal comes from the
    // station check alone and not from what death does to the runner.
    owner->station = InitStation::PreDead;
    EXPECT_EQ(ctrl->SwitchBehavior("Escape", {}), nullptr);
    EXPECT_EQ(ctrl->SwitchLastBehavior(), nullptr);
    EXPECT_EQ(ctrl->currBT(), chase);
    EXPECT_TRUE(ctrl->lastBehavior().empty());
}

TEST_F(BehaviorCtrlTest, SwitchingTwiceToOneAssetRunsAFreshCloneEachTimeAndRemembersThatAsset) {
    owner->Born();
    auto first = ctrl->SwitchBehavior("Escape", {std::string("running")});
    auto second = ctrl->SwitchBehavior("Escape", {std::string("failure")});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->name(), "Escape");
    EXPECT_EQ(ctrl->lastBehavior(), "Escape");
    // By the second switch the first clone is the last tree, so its argument "running" is
    // remembered and not the new "failure".
    EXPECT_EQ(ArgAs<std::string>(&ctrl->lastBehaviorArgs().at(0)), "running");
    // Back and forth between the two latest trees.
    EXPECT_EQ(ctrl->SwitchLastBehavior()->name(), "Escape");
    // Both trees are called Escape, so only the argument shows that the switch went back to the
    // earlier one.
    EXPECT_EQ(ArgAs<std::string>(&ctrl->currBT()->args.at(0)), "running");
}

// A tree whose hooks write into a shared journal.
class JournalTree : public AgentBehaviorTree {
public:
    // The base constructor takes only the address and the root, so the settings and the name are
    // copied separately. The tree keeps a pointer to the caller's journal, which must outlive the
    // tree and all its clones.
    JournalTree(const AgentBehaviorTree& from, std::vector<std::string>& journal)
        : AgentBehaviorTree(from.address(), from.root()), journal(&journal) {
        CopySettings(from);
        SetName(from.name());
    }
    void OnEnter() override { journal->push_back("enter " + name()); }
    void OnExit() override { journal->push_back("exit " + name()); }
    // The controller runs a clone, so the clone must again be a JournalTree for the hooks to write
    // anything. It shares the journal of the tree it came from.
    std::shared_ptr<engine::ExternalBehaviorTree> Clone() const override { return std::make_shared<JournalTree>(*this, *journal); }
    std::vector<std::string>* journal;
};

TEST_F(BehaviorCtrlTest, HooksRunOnTheClonesInOrderAndTheRunnerEndsTheOldTreeFirst) {
    std::vector<std::string> journal;
    owner->Born();
    // Added after birth, so the start of the first Chase is not in the journal, but its end at the
    // first switch is.
    const auto key = runner->onBehaviorEnd.AddListener([&journal](engine::BehaviorTree&, engine::TaskStatus s) {
        journal.push_back("end " + std::string(engine::TaskStatusName(s)));
    });
    auto escape = std::make_shared<JournalTree>(*owner->GetBehaviorTree("Escape"), journal);
    ctrl->SwitchBehavior(escape, {});
    auto chase = std::make_shared<JournalTree>(*owner->GetBehaviorTree("Chase"), journal);
    ctrl->SwitchBehavior(chase, {});
    // The first switch ends the plain Chase from birth, whose hooks write nothing, and enters
    // Escape. The second ends Escape on the runner, then calls its OnExit, then enters the new
    // Chase. An interrupted tree ends as Inactive, neither Success nor Failure.
    EXPECT_EQ(journal, (std::vector<std::string>{"end Inactive", "enter Escape", "end Inactive", "exit Escape", "enter Chase"}));
    EXPECT_EQ(owner->log.back(), "Ghoul切换行为树Chase");
    EXPECT_EQ(owner->log[owner->log.size() - 2], "行为树Escape结束: Inactive");
    // The listener refers to the local journal, while the runner lives on until TearDown and could
    // raise its end event again after the journal is gone.
    runner->onBehaviorEnd.RemoveListener(key);
}

TEST_F(BehaviorCtrlTest, ASuccessRaisesOnFinishOnceThoughTheRunnerRestartsTheTreeAndItSucceedsAgain) {
    owner->Born();
    auto tree = ctrl->SwitchBehavior("Chase", {std::string("success")});
    std::vector<bool> finished;
    // The handler goes on the returned clone, which is the tree that runs; one added to the asset
    // would hear nothing.
    tree->onFinish.Add([&finished](bool success) { finished.push_back(success); });
    Frames(3);
    EXPECT_EQ(finished, std::vector<bool>{true});
    // The first living Verdict is the one from the new clone, so the task of the tree started at
    // birth has already been destroyed.
    EXPECT_EQ(Verdict::made.at(0)->updates, 3);  // ran and succeeded in every frame
    int ends = 0;
    // Each matching line adds 1, because the comparison is made before the addition. Three ends
    // are logged while onFinish was raised for the first alone.
    for (const std::string& line : owner->log) ends += line == "行为树Chase结束: Success";
    EXPECT_EQ(ends, 3);
}

TEST_F(BehaviorCtrlTest, AFailureRaisesOnFinishWithFalse) {
    owner->Born();
    // The failing Verdict is the only child of the Sequence, so the Sequence and with it the tree
    // fail in the same frame.
    auto tree = ctrl->SwitchBehavior("Escape", {std::string("failure")});
    std::vector<bool> finished;
    tree->onFinish.Add([&finished](bool success) { finished.push_back(success); });
    Frames(1);
    EXPECT_EQ(finished, std::vector<bool>{false});
    // The handlers are dropped once they have been raised, so a restart of the tree finds nobody
    // to tell again.
    EXPECT_TRUE(tree->onFinish.Empty());
}

TEST_F(BehaviorCtrlTest, PauseHoldsTheTreeAndReadsUnActiveUntilContinue) {
    owner->Born();
    Frames(1);
    ctrl->Pause();
    EXPECT_EQ(ctrl->initStation(), InitStation::UnActive);
    EXPECT_TRUE(runner->isPaused());
    Frames(2);
    EXPECT_EQ(Verdict::made.at(0)->updates, 1);
    ctrl->Continue();
    EXPECT_EQ(ctrl->initStation(), InitStation::Normal);
    Frames(1);
    // The count goes on from 1 to 2 on the same task: Continue resumes the held tree and does not
    // start a new one.
    EXPECT_EQ(Verdict::made.at(0)->updates, 2);
}

TEST_F(BehaviorCtrlTest, DeathDisablesTheRunnerAndTheControllerLetsGoOfItsEndEvent) {
    owner->Born();
    owner->Die();
    EXPECT_FALSE(runner->enabled());
    EXPECT_TRUE(runner->isPaused());  // pauseWhenDisabled of the agent tree
    // The runner may have listeners besides the controller's, so the test compares counts:
    // OnDestroy must take away exactly one.
    const int32_t before = runner->onBehaviorEnd.GetListenerCount();
    ctrl->OnDestroy();
    EXPECT_EQ(runner->onBehaviorEnd.GetListenerCount(), before - 1);
}

TEST_F(BehaviorCtrlTest, TheFileFormCarriesTheRunnerSettingsAndRefusesOtherKinds) {
    Tree("Odd", R"("StartWhenEnabled": false, "resetValuesOnRestart": true, "root": {"task": "Verdict"})");
    auto odd = owner->GetBehaviorTree("Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_FALSE(odd->StartWhenEnabled);
    // This and restartWhenComplete are absent from the text and show the defaults; the other two
    // settings are the opposite of theirs or stated outright.
    EXPECT_TRUE(odd->pauseWhenDisabled);
    EXPECT_TRUE(odd->restartWhenComplete);
    EXPECT_TRUE(odd->resetValuesOnRestart);
    std::string error;
    // The reader does not convert: the number 1 is refused where a bool is expected, with a null
    // tree and an error naming the key.
    EXPECT_EQ(AgentBehaviorTree::Read("t", R"({"restartWhenComplete": 1, "root": {"task": "Verdict"}})", error), nullptr);
    EXPECT_EQ(error, "tree: restartWhenComplete is a bool");
    // Arguments are not part of a tree file. They come with the option or the switch, so "args" is
    // refused like any other unknown key.
    EXPECT_EQ(AgentBehaviorTree::Read("t", R"({"args": [], "root": {"task": "Verdict"}})", error), nullptr);
    EXPECT_NE(error.find("unknown key"), std::string::npos);
}

TEST_F(BehaviorCtrlTest, AStoredRunnerLoadsAnAgentTreeThroughTheInstalledReader) {
    // The prefab names the tree by its path below Assets/Bundles/, without that prefix, and the
    // load still finds the text registered under the full address.
    engine::Assets::RegisterText("Assets/Bundles/Test/Runner.prefab", R"({"name": "Runner", "components": [
        {"type": "BehaviorTree", "fields": {"externalBehavior": "Test/AI/Escape.tree", "startWhenEnabled": false}}]})");
    engine::SceneObject* made = engine::Assets::Instantiate("Assets/Bundles/Test/Runner.prefab", nullptr);
    ASSERT_NE(made, nullptr);
    auto tree = std::dynamic_pointer_cast<AgentBehaviorTree>(made->GetComponent<engine::BehaviorTree>()->externalBehavior());
    ASSERT_NE(tree, nullptr);
    // The default is true, so this false can only have been read from Escape's own text.
    EXPECT_FALSE(tree->pauseWhenDisabled);
}

// The name becomes the suffix of the generated test's name, so it must be unique in the table and
// made of letters and digits.
struct ArgCase {
    const char* name;
    const char* json;
    BehaviorArg expected;
};

class BehaviorArgReadTest : public ::testing::TestWithParam<ArgCase> {};

TEST_P(BehaviorArgReadTest, ReadsTolerantly) {
    // Comparing the variants checks the held type as well as the value, so an int32_t 1 would not
    // pass for a float 1.
    EXPECT_EQ(ReadBehaviorArg(engine::Json::parse(GetParam().json)), GetParam().expected);
}

// 4000000000 is above the int32_t maximum of 2147483647 and therefore becomes a float. Two numbers
// give a vector with z 0, and a named vector has 0 for the missing y. An array that is too long or
// holds text, or an object without a coordinate, reads as monostate instead of failing.
INSTANTIATE_TEST_SUITE_P(Values, BehaviorArgReadTest,
                         ::testing::Values(ArgCase{"Null", "null", std::monostate{}}, ArgCase{"Bool", "true", true},
                                           ArgCase{"Int", "-7", int32_t{-7}}, ArgCase{"HugeInt", "4000000000", 4e9f},
                                           ArgCase{"Float", "2.5", 2.5f}, ArgCase{"Text", "\"Chase\"", std::string("Chase")},
                                           ArgCase{"Pair", "[1, 2]", engine::Vector3(1, 2, 0)},
                                           ArgCase{"Triple", "[1, 2, 3]", engine::Vector3(1, 2, 3)},
                                           ArgCase{"Named", R"({"x": 1, "z": 3})", engine::Vector3(1, 0, 3)},
                                           ArgCase{"BadArray", "[1, \"a\"]", std::monostate{}},
                                           ArgCase{"OtherObject", R"({"w": 1})", std::monostate{}},
                                           ArgCase{"LongArray", "[1, 2, 3, 4]", std::monostate{}}),
                         [](const ::testing::TestParamInfo<ArgCase>& info) { return std::string(info.param.name); });

TEST(BehaviorArgsTest, AListIsReadElementByElementAndASingleValueIsAListOfOne) {
    // A null value as a whole means no arguments. Inside a list, an unreadable element stays as
    // monostate, so the arguments after it keep their indices.
    EXPECT_TRUE(ReadBehaviorArgs(engine::Json()).empty());
    EXPECT_EQ(ReadBehaviorArgs(engine::Json::parse("[1, \"a\", {}]")),
              (BehaviorArgs{int32_t{1}, std::string("a"), std::monostate{}}));
    EXPECT_EQ(ReadBehaviorArgs(engine::Json::parse("false")), BehaviorArgs{false});
    // The whole number is stored as an int32_t and converted by ArgAs when a float is asked for.
    EXPECT_FLOAT_EQ(ArgAs<float>(&ReadBehaviorArgs(engine::Json::parse("[4]"))[0]), 4.0f);
    // With no argument to read, ArgAs returns the fallback it was given.
    EXPECT_EQ(ArgAs<std::string>(nullptr, "none"), "none");
}

}  // namespace
}  // namespace Module
