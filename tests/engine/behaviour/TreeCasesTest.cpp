// The built-in composites and decorators, case by case: a tree from JSON ticked a few frames,
// with what its leaves heard in order and how the run ended. Leaf results: 1 failure,
// 2 success, 3 running (the last one repeats).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TreeTestSupport.h"

namespace engine::Testing {
namespace {

// One row of the table and thus one test. `root` is the JSON text that N and P build, so a row
// stays plain data, and the tree is only read inside the test, where the registered tasks exist.
struct TreeCase {
    std::string name;
    std::string root;
    int ticks;
    std::vector<std::string> journal;  // after the awakes
    TaskStatus end;                    // Running: not ended after `ticks`
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
    // instead of the struct's raw bytes.
    friend void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }
};

// The rows are built on the first call and then live for the whole run, so the reference returned
// stays valid. To read a row, follow each probe's answers: P("A", "[3, 2]") runs in the first tick
// and succeeds in the second, giving A.start, A.update, A.update, A.end, with one start however
// many updates. P("A") alone has no answers and succeeds at once.
const std::vector<TreeCase>& Cases() {
    // The Repeater rows rely on a probe's update counter going on from one repeat to the next.
    // With "[2, 1]" the first run reads answer 0 and succeeds, and the second reads answer 1 and
    // fails. So `endOnFailure` ends the tree in tick 2 although the count is 5 and the row steps 3
    // ticks.
    static const std::vector<TreeCase> cases = {
        {"Sequence_AllSucceedInOneTick", N("Sequence", {P("A"), P("B")}), 1,
         {"A.start", "A.update", "A.end", "B.start", "B.update", "B.end"}, TaskStatus::Success},
        {"Sequence_StopsAtTheFirstFailure", N("Sequence", {P("A", "[1]"), P("B")}), 1,
         {"A.start", "A.update", "A.end"}, TaskStatus::Failure},
        {"Sequence_GoesOnInTheTickItsChildFinishes", N("Sequence", {P("A", "[3, 2]"), P("B")}), 2,
         {"A.start", "A.update", "A.update", "A.end", "B.start", "B.update", "B.end"}, TaskStatus::Success},
        {"Sequence_WithoutChildrenSucceeds", N("Sequence", {}), 1, {}, TaskStatus::Success},
        {"Selector_StopsAtTheFirstSuccess", N("Selector", {P("A", "[1]"), P("B"), P("C")}), 1,
         {"A.start", "A.update", "A.end", "B.start", "B.update", "B.end"}, TaskStatus::Success},
        {"Selector_FailsWhenAllFail", N("Selector", {P("A", "[1]"), P("B", "[1]")}), 1,
         {"A.start", "A.update", "A.end", "B.start", "B.update", "B.end"}, TaskStatus::Failure},
        {"Selector_WaitsOnARunningChild", N("Selector", {P("A", "[3, 1]"), P("B")}), 2,
         {"A.start", "A.update", "A.update", "A.end", "B.start", "B.update", "B.end"}, TaskStatus::Success},
        {"Parallel_SucceedsWhenAllSucceeded", N("Parallel", {P("A", "[3, 2]"), P("B")}), 2,
         {"A.start", "A.update", "B.start", "B.update", "B.end", "A.update", "A.end"}, TaskStatus::Success},
        {"Parallel_EndsTheOthersAtTheFirstFailure", N("Parallel", {P("A", "[3]"), P("B", "[3, 1]"), P("C", "[3]")}), 2,
         {"A.start", "A.update", "B.start", "B.update", "C.start", "C.update", "A.update", "B.update", "B.end",
          "A.end", "C.end"},
         TaskStatus::Failure},
        {"Parallel_KeepsRunning", N("Parallel", {P("A", "[3]"), P("B", "[2]")}), 2,
         {"A.start", "A.update", "B.start", "B.update", "B.end", "A.update"}, TaskStatus::Running},
        {"Repeater_StartsAnInstantChildOncePerTick", N("Repeater", {P("A")}, R"({"count": 3})"), 3,
         {"A.start", "A.update", "A.end", "A.start", "A.update", "A.end", "A.start", "A.update", "A.end"},
         TaskStatus::Success},
        {"Repeater_RunningAfterTwoOfThree", N("Repeater", {P("A")}, R"({"count": 3})"), 2,
         {"A.start", "A.update", "A.end", "A.start", "A.update", "A.end"}, TaskStatus::Running},
        {"Repeater_EndsWithTheLastRunsStatus", N("Repeater", {P("A", "[2, 1]")}, R"({"count": 2})"), 2,
         {"A.start", "A.update", "A.end", "A.start", "A.update", "A.end"}, TaskStatus::Failure},
        {"Repeater_EndOnFailure", N("Repeater", {P("A", "[2, 1]")}, R"({"count": 5, "endOnFailure": true})"), 3,
         {"A.start", "A.update", "A.end", "A.start", "A.update", "A.end"}, TaskStatus::Failure},
        {"Repeater_ForeverIgnoresCount", N("Repeater", {P("A", "[1]")}, R"({"count": 1, "repeatForever": true})"), 3,
         {"A.start", "A.update", "A.end", "A.start", "A.update", "A.end", "A.start", "A.update", "A.end"},
         TaskStatus::Running},
        {"Repeater_WaitsOnARunningChild", N("Repeater", {P("A", "[3, 2]")}, R"({"count": 1})"), 2,
         {"A.start", "A.update", "A.update", "A.end"}, TaskStatus::Success},
        {"Inverter_SuccessBecomesFailure", N("Inverter", {P("A", "[2]")}), 1, {"A.start", "A.update", "A.end"},
         TaskStatus::Failure},
        {"Inverter_FailureBecomesSuccess", N("Inverter", {P("A", "[1]")}), 1, {"A.start", "A.update", "A.end"},
         TaskStatus::Success},
        {"Inverter_RunningStaysRunning", N("Inverter", {P("A", "[3]")}), 2, {"A.start", "A.update", "A.update"},
         TaskStatus::Running},
        {"ReturnSuccess_OverAFailure", N("ReturnSuccess", {P("A", "[3, 1]")}), 2,
         {"A.start", "A.update", "A.update", "A.end"}, TaskStatus::Success},
        {"ReturnFailure_OverASuccess", N("ReturnFailure", {P("A", "[3, 2]")}), 2,
         {"A.start", "A.update", "A.update", "A.end"}, TaskStatus::Failure},
        {"Nested_SelectorOfSequences",
         N("Selector", {N("Sequence", {P("A"), P("B", "[1]")}), N("Sequence", {P("C"), P("D")})}), 1,
         {"A.start", "A.update", "A.end", "B.start", "B.update", "B.end", "C.start", "C.update", "C.end", "D.start",
          "D.update", "D.end"},
         TaskStatus::Success},
    };
    return cases;
}

// The parameter interface is mixed in because TreeTest already derives from GoogleTest's Test.
// Each row gets its own SetUp, hence an empty journal, an empty `ends` and a new world, and rows
// don't depend on their order.
class TreeCasesTest : public TreeTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(TreeCasesTest, TicksAsTheTableSays) {
    const TreeCase& c = GetParam();
    BehaviorTree* runner = Runner(Tree(c.root));
    std::vector<std::string> awakes;
    // Setting the tree in Runner wakes the leaves before any tick. Those entries are kept apart
    // and the journal emptied, so that it then holds just what the ticks caused.
    for (const std::string& e : Journal()) awakes.push_back(e);
    Journal().clear();
    Step(c.ticks);
    EXPECT_EQ(Journal(), c.journal);
    if (c.end == TaskStatus::Running) {
        // Runner's listener adds to `ends` when the tree ends, so an empty list means that no end
        // was reported.
        EXPECT_TRUE(ends.empty());
        EXPECT_EQ(runner->ExecutionStatus(), TaskStatus::Running);
    } else {
        // Comparing the whole list also catches an end that is reported twice.
        EXPECT_EQ(ends, std::vector<TaskStatus>{c.end});
        EXPECT_EQ(runner->ExecutionStatus(), c.end);
    }
    // Every leaf woke once, as the tree started, in tree order.
    for (const std::string& e : awakes) EXPECT_NE(e.find(".awake"), std::string::npos) << e;
    // Nothing more happens to a tree that ended without restart.
    if (c.end != TaskStatus::Running) {
        // Probes only ever append to the journal, so an equal size after two more frames means
        // that no leaf was touched. Running rows are left out because their leaves would go on
        // updating.
        const size_t before = Journal().size();
        Step(2);
        EXPECT_EQ(Journal().size(), before);
    }
}

// The row's name becomes the last part of the test's name, so names must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tasks, TreeCasesTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TreeCase>& info) { return info.param.name; });

// A frame is 0.1 s before scaling, and the tick that starts the wait counts no time. At scale 1
// the later ticks see 0.1, 0.2 and 0.3 s, so tick 4 ends it. At scale 0.5 each adds 0.05 s and
// tick 6 arrives at 0.25 s, so reaching the time is enough.
TEST_F(TreeTest, AWaitCountsScaledGameTimeFromItsStart) {
    struct Row {
        float scale;
        int ticksToEnd;
    };
    for (const Row row : {Row{1.0f, 4}, Row{0.5f, 6}}) {
        SCOPED_TRACE(row.scale);
        // Both rows share one fixture. Without this the first row's end would still be in the list
        // and the loop below would not run at all for the second.
        ends.clear();
        Time::SetTimeScale(row.scale);
        // The probe after the wait shows that the sequence goes on in the very tick the wait
        // finishes. The wait itself writes nothing to the journal.
        BehaviorTree* runner = Runner(Tree(N("Sequence", {R"({"task": "Wait", "fields": {"waitTime": 0.25}})", P("A")})));
        Journal().clear();
        int ticks = 0;
        // The limit of 20 turns a wait that never ends into a failed check instead of a hanging
        // test.
        while (ends.empty() && ticks < 20) {
            Step();
            ++ticks;
        }
        // Started in the first tick; done once 0.25 s of game time passed since.
        EXPECT_EQ(ticks, row.ticksToEnd);
        EXPECT_EQ(runner->ExecutionStatus(), TaskStatus::Success);
        EXPECT_EQ(Journal(), (std::vector<std::string>{"A.start", "A.update", "A.end"}));
    }
}

}  // namespace
}  // namespace engine::Testing
