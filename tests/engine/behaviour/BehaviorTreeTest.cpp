// The runner: restarts with and without fresh task instances, stopping and pausing (from outside
// and from inside a tick), switching trees, destruction of its object mid-tick, failing tasks,
// inactive objects and the stored-tree binding.
#include "engine/behaviour/BehaviorTree.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TreeTestSupport.h"
#include "engine/behaviour/TreeInstance.h"
#include "engine/core/Log.h"

namespace engine::Testing {
namespace {

using Events = std::vector<std::string>;

TEST_F(TreeTest, RestartKeepsTheInstancesAndTheirFieldsUnlessResetIsAsked) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset values" : "keep values");
        // The journal and the list of ends carry over between passes, so both are emptied before
        // the next runner is made.
        Journal().clear();
        ends.clear();
        BehaviorTree* runner = Runner(Tree(N("Sequence", {P("A")})), /*restart=*/true, reset);
        const TreeInstance* first = runner->instance();
        // Tasks are stored parent first: index 0 is the Sequence and index 1 is A.
        auto* probe = dynamic_cast<Probe*>(first->tasks()[1]);
        ASSERT_NE(probe, nullptr);
        Step();  // ends
        EXPECT_EQ(ends, std::vector<TaskStatus>{TaskStatus::Success});
        EXPECT_EQ(probe->updates, 1);
        Step();  // the restart tick
        EXPECT_EQ(ends.size(), 2u);
        auto* now = dynamic_cast<Probe*>(runner->instance()->tasks()[1]);
        if (reset) {
            EXPECT_NE(runner->instance(), first);
            EXPECT_EQ(now->updates, 1);  // a new instance, its stored values
            EXPECT_EQ(Journal(), (Events{"A.awake", "A.start", "A.update", "A.end", "A.awake", "A.start", "A.update", "A.end"}));
        } else {
            EXPECT_EQ(runner->instance(), first);
            EXPECT_EQ(now, probe);
            EXPECT_EQ(now->updates, 2);  // the same instance went on counting
            EXPECT_EQ(Journal(), (Events{"A.awake", "A.start", "A.update", "A.end", "A.start", "A.update", "A.end"}));
        }
        // Taken off before the object is destroyed, so that the teardown can't add another end to
        // the list.
        runner->onBehaviorEnd.RemoveAllListeners();
        // Between runs the runner reports the result of the last one, even with a restart due.
        EXPECT_EQ(runner->ExecutionStatus(), TaskStatus::Success);
        DestroyImmediate(runner->gameObject());
    }
}

TEST_F(TreeTest, ARestartWaitsForTheNextTick) {
    BehaviorTree* runner = Runner(Tree(P("A", "[1]")), /*restart=*/true);
    // The tree woke when the runner was made, so clearing here leaves only what the ticks write.
    Journal().clear();
    Step(3);
    // One run per tick: an instant tree never spins inside a frame.
    EXPECT_EQ(ends, (std::vector<TaskStatus>{TaskStatus::Failure, TaskStatus::Failure, TaskStatus::Failure}));
    EXPECT_EQ(runner->tickCount(), 3);
}

TEST_F(TreeTest, StoppingEndsRunningTasksChildrenFirst) {
    // The lists give the status of each update in turn: 3 is Running, 2 is Success and 1 is
    // Failure, and the last one repeats. B therefore finishes in the first tick while A and C go
    // on.
    BehaviorTree* runner = Runner(Tree(R"({"task": "Trace", "fields": {"name": "Outer"}, "children": [)" +
                                       N("Parallel", {P("A", "[3]"), P("B", "[2]"), P("C", "[3]")}) + "]}"));
    Step();
    Journal().clear();
    // The argument chooses between the two ways to disable: false stops the run and ends its
    // tasks, true pauses it.
    runner->DisableBehavior(false);
    // B is missing because it had already ended. The others end in child order, and the task
    // around them comes last, so a parent's end can count on its children being done.
    EXPECT_EQ(Journal(), (Events{"A.end", "C.end", "Outer.end"}));
    // A stopped run still reports an end, with Inactive to tell it from a success or a failure.
    EXPECT_EQ(ends, std::vector<TaskStatus>{TaskStatus::Inactive});
    EXPECT_EQ(runner->ExecutionStatus(), TaskStatus::Inactive);
    for (const Task* t : runner->instance()->tasks()) EXPECT_FALSE(t->isRunning()) << t->path();
    // Starting again runs the same instances from the root; no second awake.
    Journal().clear();
    runner->EnableBehavior();
    Step();
    // B runs again although it had finished before the stop, since a new run begins at the root
    // and keeps no progress.
    EXPECT_EQ(Journal(), (Events{"A.start", "A.update", "B.start", "B.update", "B.end", "C.start", "C.update"}));
}

TEST_F(TreeTest, PauseKeepsTheTasksAndResumeGoesOn) {
    // A needs three updates: one before the pause and two after it. On the third it succeeds, and
    // B starts and ends within that same tick.
    BehaviorTree* runner = Runner(Tree(N("Sequence", {P("A", "[3, 3, 2]"), P("B")})));
    Step();
    runner->DisableBehavior(true);
    EXPECT_TRUE(runner->isPaused());
    // A paused run is not over, so its status stays Running and no end is reported.
    EXPECT_EQ(runner->ExecutionStatus(), TaskStatus::Running);
    Step(3);  // paused: no ticks
    runner->EnableBehavior();
    Step(2);
    EXPECT_EQ(Journal(), (Events{"A.awake", "B.awake", "A.start", "A.update", "A.pause", "A.resume", "A.update",
                                 "A.update", "A.end", "B.start", "B.update", "B.end"}));
    EXPECT_EQ(ends, std::vector<TaskStatus>{TaskStatus::Success});
}

TEST_F(TreeTest, DisablingTheComponentPausesOrStopsByItsSetting) {
    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "pause when disabled" : "stop when disabled");
        Journal().clear();
        ends.clear();
        BehaviorTree* runner = Runner(Tree(P("A", "[3]")), false, false, pause);
        Step();
        // Disabling the component leads to the same pause or stop as DisableBehavior, chosen by
        // pauseWhenDisabled.
        runner->SetEnabled(false);
        Step(2);
        runner->SetEnabled(true);
        Step();
        if (pause) {
            // There is no second A.start: enabling resumes the task where it was.
            EXPECT_EQ(Journal(), (Events{"A.awake", "A.start", "A.update", "A.pause", "A.resume", "A.update"}));
            EXPECT_TRUE(ends.empty());
        } else {
            // Stopped, then started afresh by startWhenEnabled.
            EXPECT_EQ(Journal(), (Events{"A.awake", "A.start", "A.update", "A.end", "A.start", "A.update"}));
            EXPECT_EQ(ends, std::vector<TaskStatus>{TaskStatus::Inactive});
        }
        runner->onBehaviorEnd.RemoveAllListeners();
        DestroyImmediate(runner->gameObject());
    }
}

TEST_F(TreeTest, ARunnerOnAnInactiveObjectStandsStill) {
    BehaviorTree* runner = Runner(Tree(P("A", "[3]")), false, false, /*pauseWhenDisabled=*/true);
    Step();
    runner->gameObject()->SetActive(false);
    // Read after the object is switched off, so a single tick while inactive would show in the
    // comparison.
    const int64_t ticks = runner->tickCount();
    Step(3);
    EXPECT_EQ(runner->tickCount(), ticks);
    runner->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(runner->tickCount(), ticks + 1);
    EXPECT_EQ(Journal(), (Events{"A.awake", "A.start", "A.update", "A.pause", "A.resume", "A.update"}));
}

// ---- acting on the runner from inside a tick ----

struct Interrupt {
    // Also becomes the suffix of the test's name, so it may hold only letters, digits and
    // underscores and must be unique.
    std::string name;
    std::string action;
    // The callback in which the probe acts: "start" or "update".
    std::string when;
    Events journal;  // of the first tick, after the awakes
    // Lets a failing case print its name instead of the raw bytes of the struct.
    friend void PrintTo(const Interrupt& c, std::ostream* os) { *os << c.name; }
};

class TreeInterruptTest : public TreeTest, public ::testing::WithParamInterface<Interrupt> {};

// One probe acts on its own runner in the middle of a tick, and B after it must not start in that
// tick. What follows depends on the action: the object is gone, a new tree runs, the run is
// paused, or it has stopped for good.
TEST_P(TreeInterruptTest, TheTickEndsAtOnce) {
    const Interrupt& c = GetParam();
    // Only the switch cases use this tree, but it is set for every case because the probe reads it
    // from static storage.
    Probe::SwitchTarget() = Tree(P("N"), "Next");
    BehaviorTree* runner = Runner(
        Tree(N("Sequence", {P("A", "[2]", R"(, "action": ")" + c.action + R"(", "when": ")" + c.when + R"(")"), P("B")})));
    const auto original = runner->externalBehavior();
    // The destroy cases remove the runner during the step. The raw pointer can't be tested after
    // that, but this reference turns empty.
    const Ref<BehaviorTree> handle(runner);
    Journal().clear();
    Step();
    EXPECT_EQ(Journal(), c.journal);
    if (!handle) {
        // The object went at the end of the frame that asked; its running tasks ended first.
        EXPECT_EQ(c.action.rfind("destroy", 0), 0u);
        EXPECT_EQ(ends, std::vector<TaskStatus>{TaskStatus::Inactive});
        return;
    }
    if (c.action == "switch") {
        EXPECT_EQ(runner->externalBehavior(), Probe::SwitchTarget());
        EXPECT_EQ(runner->ExecutionStatus(), TaskStatus::Running);
        // The new tree woke during the switch and first ticks at the next update.
        Journal().clear();
        Step();
        EXPECT_EQ(Journal(), (Events{"N.start", "N.update", "N.end"}));
        // The old tree's run ends as Inactive through the switch, then the new tree's run ends as
        // Success. The listener stays on the runner across the switch.
        EXPECT_EQ(ends, (std::vector<TaskStatus>{TaskStatus::Inactive, TaskStatus::Success}));
    } else if (c.action == "pause") {
        EXPECT_TRUE(runner->isPaused());
        EXPECT_TRUE(ends.empty());
        Journal().clear();
        runner->EnableBehavior();
        Step();
        // A task that paused in OnStart gets its first update; one that pauses at every update
        // pauses the runner again.
        const Events expected = c.when == "start"
                                    ? Events{"A.resume", "A.update", "A.end", "B.start", "B.update", "B.end"}
                                    : Events{"A.resume", "A.update", "A.pause", "A.after"};
        EXPECT_EQ(Journal(), expected);
    } else {
        EXPECT_EQ(ends, std::vector<TaskStatus>{TaskStatus::Inactive});
        EXPECT_EQ(runner->ExecutionStatus(), TaskStatus::Inactive);
        Journal().clear();
        // A stopped runner stays stopped; another step neither ticks nor restarts it.
        Step();
        EXPECT_TRUE(Journal().empty());
    }
    EXPECT_NE(original, nullptr);
}

// "A.after" is written once the action has returned to the probe. A stop, a switch or destroyNow
// ends A inside that call, so A.end comes before it. A plain destroy waits for the end of the
// frame, so A.end comes after it. Code in a task that follows such a call therefore runs on a task
// that may already have ended.
const std::vector<Interrupt>& Interrupts() {
    // Built on the first call, so the list doesn't depend on the order in which static objects are
    // initialised.
    static const std::vector<Interrupt> cases = {
        {"SwitchInOnStart", "switch", "start", {"A.start", "A.end", "N.awake", "A.after"}},
        {"SwitchInOnUpdate", "switch", "update", {"A.start", "A.update", "A.end", "N.awake", "A.after"}},
        {"StopInOnStart", "stop", "start", {"A.start", "A.end", "A.after"}},
        {"StopInOnUpdate", "stop", "update", {"A.start", "A.update", "A.end", "A.after"}},
        {"DestroyInOnStart", "destroy", "start", {"A.start", "A.after", "A.end"}},
        {"DestroyInOnUpdate", "destroy", "update", {"A.start", "A.update", "A.after", "A.end"}},
        {"DestroyNowInOnStart", "destroyNow", "start", {"A.start", "A.end", "A.after"}},
        {"DestroyNowInOnUpdate", "destroyNow", "update", {"A.start", "A.update", "A.end", "A.after"}},
        {"PauseInOnStart", "pause", "start", {"A.start", "A.pause", "A.after"}},
        {"PauseInOnUpdate", "pause", "update", {"A.start", "A.update", "A.pause", "A.after"}},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Runner, TreeInterruptTest, ::testing::ValuesIn(Interrupts()),
                         [](const ::testing::TestParamInfo<Interrupt>& info) { return info.param.name; });

TEST_F(TreeTest, APausedTaskResumesWhereItWas) {
    BehaviorTree* runner =
        Runner(Tree(N("Sequence", {P("A", "[3, 2]", R"(, "action": "pause", "when": "update")"), P("B")})));
    Step();
    ASSERT_TRUE(runner->isPaused());
    Journal().clear();
    runner->EnableBehavior();
    Step();
    // Its second update: it pauses the runner again, and that tick ends there.
    EXPECT_EQ(Journal(), (Events{"A.resume", "A.update", "A.pause", "A.after"}));
    Journal().clear();
    runner->EnableBehavior();
    Step();
    // A is updated a third time instead of ending: the status returned by an update that paused
    // the runner is dropped. There is no A.start either, so it is still the same run of the task.
    EXPECT_EQ(Journal(), (Events{"A.resume", "A.update", "A.pause", "A.after"}));
}

TEST_F(TreeTest, AThrowingTaskFailsAndTheFrameGoesOn) {
    LogCapture log;
    BehaviorTree* bad = Runner(Tree(N("Sequence", {P("A", "[2]", R"(, "action": "throw")"), P("B")})));
    BehaviorTree* good = Runner(Tree(P("C")));
    Step();
    // The log names the task by its path from the root, so the failing one can be found in the
    // tree file.
    EXPECT_TRUE(log.HasError("root/children/0"));
    EXPECT_TRUE(log.HasError("probe A fails"));
    // The exception counts as a Failure, which ends the Sequence before B starts.
    EXPECT_EQ(bad->ExecutionStatus(), TaskStatus::Failure);
    EXPECT_EQ(good->ExecutionStatus(), TaskStatus::Success);
    // A still gets its end after throwing, and the second runner ticks in the same frame as if
    // nothing had happened.
    EXPECT_EQ(Journal(), (Events{"A.awake", "B.awake", "C.awake", "A.start", "A.update", "A.end", "C.start", "C.update",
                                 "C.end"}));
}

TEST_F(TreeTest, ANewTreeGetsNewInstancesAndTheSameTreeKeepsThem) {
    const auto tree = Tree(P("A", "[3]"));
    BehaviorTree* runner = Runner(tree);
    const TreeInstance* first = runner->instance();
    runner->SetExternalBehavior(tree);
    // Setting the tree it already has keeps the instance, so A doesn't wake again.
    EXPECT_EQ(runner->instance(), first);
    const auto clone = tree->Clone();
    EXPECT_EQ(clone->name(), "T(Clone)");
    // The clone shares the root definition but is a tree of its own, and that is enough for the
    // runner to build new task instances.
    EXPECT_EQ(clone->root(), tree->root());
    runner->SetExternalBehavior(clone);
    EXPECT_NE(runner->instance(), nullptr);
    // Two awakes: one from the first tree and one from the clone. Setting the same tree again
    // added none.
    EXPECT_EQ(Journal(), (Events{"A.awake", "A.awake"}));
}

TEST_F(TreeTest, DestroyingAnotherObjectLeavesTheTickGoing) {
    SceneObject* other = world->CreateObject("Crate");
    const Ref<SceneObject> crate(other);
    // The probe finds its victim through static storage, since a tree's JSON can't name an object
    // that the test created.
    Probe::Bystander() = other;
    BehaviorTree* runner = Runner(Tree(N("Sequence", {P("A", "[2]", R"(, "action": "destroyOther")"), P("B")})));
    Journal().clear();
    Step();
    // Unlike the cases that destroy the runner's own object, the tick goes on: A ends normally and
    // B runs in the same tick.
    EXPECT_EQ(Journal(), (Events{"A.start", "A.update", "A.after", "A.end", "B.start", "B.update", "B.end"}));
    EXPECT_EQ(runner->ExecutionStatus(), TaskStatus::Success);
    EXPECT_FALSE(crate);
}

TEST_F(TreeTest, ARunnerWhoseObjectIsGoingStopsInsteadOfTicking) {
    struct Earlier final : Behaviour {
        Ref<SceneObject> target;
        void Update() override { Destroy(target.Get()); }
    };
    SceneObject* first = world->CreateObject("First");
    auto* killer = first->AddComponent<Earlier>();
    // A lower order updates first, so the runner's object is already marked for destruction when
    // the runner's own turn comes.
    killer->SetExecutionOrder(-1);
    BehaviorTree* runner = Runner(Tree(P("A", "[3]")));
    killer->target = runner->gameObject();
    Journal().clear();
    Step();
    EXPECT_TRUE(Journal().empty());  // no tick: its object goes at the end of this frame
    // The run still reports its end, so a listener learns of it although A never started.
    EXPECT_EQ(ends, std::vector<TaskStatus>{TaskStatus::Inactive});
}

TEST_F(TreeTest, TasksReachTheirRunner) {
    BehaviorTree* runner = Runner(Tree(N("Sequence", {P("A"), R"({"task": "Wait"})"})));
    // Goes through every task, the root Sequence included, so the binding is not left to the
    // leaves.
    for (Task* t : runner->instance()->tasks()) {
        EXPECT_EQ(t->Owner(), runner) << t->path();
        EXPECT_EQ(t->gameObject(), runner->gameObject());
        EXPECT_EQ(t->transform(), runner->transform());
        EXPECT_EQ(t->GetComponent<BehaviorTree>(), runner);
    }
    // Index 2 in the flat list is the Sequence's second child. Paths count children from 0, hence
    // children/1.
    EXPECT_EQ(runner->instance()->tasks()[2]->path(), "root/children/1");
    EXPECT_EQ(runner->instance()->tasks()[2]->typeName(), "Wait");
}

// ---- reading trees ----

struct BadTree {
    std::string name;
    std::string root;
    // Only a part of the message, searched for anywhere in it, so the reader may add more text
    // around it.
    std::string error;
    friend void PrintTo(const BadTree& c, std::ostream* os) { *os << c.name; }
};

class TreeReadTest : public TreeTest, public ::testing::WithParamInterface<BadTree> {};

TEST_P(TreeReadTest, TheLoadFailsNamingTheTask) {
    std::string error;
    // The case supplies just the root task; the file around it is well formed, so the failure must
    // come from the task.
    const auto tree = ExternalBehaviorTree::Read("Assets/Bundles/AI/Bad.tree", R"({"root": )" + GetParam().root + "}", error);
    EXPECT_EQ(tree, nullptr);
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Each expected text begins with the path of the faulty task, which for nested tasks is the only
// hint to which one of several is meant. The faults cover types, fields, value kinds, child counts
// and unknown keys. An unknown key such as "child" is an error, so a misspelt "children" can't
// silently drop a branch.
const std::vector<BadTree>& BadTrees() {
    static const std::vector<BadTree> cases = {
        {"UnknownTaskType", N("Sequence", {P("A"), R"({"task": "Jump"})"}), "root/children/1: unknown task type 'Jump'"},
        {"UnknownTaskDeep", N("Sequence", {N("Selector", {R"({"task": "Fly"})"})}), "root/children/0/children/0: unknown task type 'Fly'"},
        {"UnknownField", R"({"task": "Wait", "fields": {"seconds": 1}})", "root: task type 'Wait' has no field 'seconds'"},
        {"WrongKind", R"({"task": "Repeater", "fields": {"count": "3"}, "children": [{"task": "Wait"}]})", "root: field 'count'"},
        {"LeafWithChildren", N("Wait", {P("A")}), "root: task type 'Wait' takes no children"},
        {"DecoratorWithoutChild", N("Inverter", {}), "root: task type 'Inverter' cannot take 0 children"},
        {"NoTaskType", R"({"fields": {}})", "root: no task type"},
        {"UnknownKey", R"({"task": "Wait", "child": []})", "root: unknown key \"child\""},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Trees, TreeReadTest, ::testing::ValuesIn(BadTrees()),
                         [](const ::testing::TestParamInfo<BadTree>& info) { return info.param.name; });

TEST_F(TreeTest, AStoredRunnerLoadsItsTreeByBundlePath) {
    // Must be registered before the prefab is instantiated: the runner has its tree by the time
    // Instantiate returns. The prefab names it by the path below the bundle folder, without the
    // prefix used here.
    Assets::RegisterText("Assets/Bundles/AI/Idle.tree", R"({"name": "Idle", "root": )" + P("A", "[3]") + "}");
    Assets::RegisterText("Assets/Bundles/Agent.prefab",
                         R"({"name": "Agent", "components": [{"type": "BehaviorTree", "fields": {
                              "externalBehavior": "AI/Idle.tree", "pauseWhenDisabled": true,
                              "restartWhenComplete": true, "resetValuesOnRestart": true}}]})");
    SceneObject* o = Assets::Instantiate("Assets/Bundles/Agent.prefab", nullptr);
    ASSERT_NE(o, nullptr);
    auto* runner = o->GetComponent<BehaviorTree>();
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(runner->externalBehavior(), nullptr);
    EXPECT_EQ(runner->externalBehavior()->name(), "Idle");
    EXPECT_TRUE(runner->pauseWhenDisabled);
    EXPECT_TRUE(runner->restartWhenComplete);
    EXPECT_TRUE(runner->resetValuesOnRestart);
    Step();
    EXPECT_EQ(Journal(), (Events{"A.awake", "A.start", "A.update"}));
    // A keeps returning Running, so the restart settings read from the prefab don't come into play
    // in this step.
    EXPECT_EQ(runner->ExecutionStatus(), TaskStatus::Running);
}

}  // namespace
}  // namespace engine::Testing
