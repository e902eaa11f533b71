#pragma once
// Shared by the behaviour-tree tests: a recording leaf task ("Probe"), a recording decorator
// ("Trace"), a world with the built-in tasks registered, and helpers that make runners of trees
// written as JSON.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/BehaviourComponents.h"
#include "engine/behaviour/ExternalBehaviorTree.h"
#include "engine/behaviour/ParentTask.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::Testing {

// What the probes and traces did, in order: "A.awake", "A.start", "A.update", "A.end",
// "A.pause", "A.resume", "A.after" (back from its action, still alive).
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A leaf that answers `results` update by update (the last one repeats; none: success) and, at
// its OnStart or OnUpdate (`when`), can act on its runner (`action`): "stop", "pause", "switch"
// (to the tree the test put in SwitchTarget()), "destroy" (the runner's object, deferred),
// "destroyNow", "destroyOther" (the object the test put in Bystander(), deferred), "throw".
class Probe final : public Action {
public:
    std::string name = "?";
    std::vector<int32_t> results;
    std::string action;
    std::string when = "update";
    int32_t updates = 0;  // kept across restarts unless the instance is new

    static std::shared_ptr<ExternalBehaviorTree>& SwitchTarget() {
        static std::shared_ptr<ExternalBehaviorTree> target;
        return target;
    }
    static SceneObject*& Bystander() {
        static SceneObject* other = nullptr;
        return other;
    }

    void OnAwake() override { Note("awake"); }
    void OnStart() override {
        Note("start");
        if (when == "start") Act();
    }
    TaskStatus OnUpdate() override {
        Note("update");
        const size_t i = static_cast<size_t>(updates++);
        if (when == "update") Act();
        if (results.empty()) return TaskStatus::Success;
        return static_cast<TaskStatus>(results[std::min(i, results.size() - 1)]);
    }
    void OnEnd() override { Note("end"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }

private:
    void Note(const char* what) const { Journal().push_back(name + "." + what); }
    void Act() {
        if (action.empty()) return;
        BehaviorTree* runner = Owner();
        if (action == "stop") runner->DisableBehavior(false);
        if (action == "pause") runner->DisableBehavior(true);
        if (action == "switch") runner->SetExternalBehavior(SwitchTarget());
        if (action == "destroy") Destroy(runner->gameObject());
        if (action == "destroyNow") DestroyImmediate(runner->gameObject());
        if (action == "destroyOther") Destroy(Bystander());
        if (action == "throw") throw std::runtime_error("probe " + name + " fails");
        Note("after");  // reads this task's own fields: the instance is still alive
    }
};

// A decorator that passes its child's status through and notes its own end.
class Trace final : public Decorator {
public:
    std::string name = "?";
    void OnEnd() override { Journal().push_back(name + ".end"); }

private:
    TaskStatus Execute(TreeTick& tick) override { return tick.Run(child()); }
};

class TreeTest : public ::testing::Test {
public:
    void SetUp() override {
        Journal().clear();
        Assets::Reset();
        RegisterBehaviourComponents();
        TaskRegistry::Register<Probe>("Probe")
            .Field("name", &Probe::name)
            .Field("results", &Probe::results)
            .Field("action", &Probe::action)
            .Field("when", &Probe::when);
        TaskRegistry::Register<Trace>("Trace").Field("name", &Trace::name);
        world = std::make_unique<World>();
    }
    void TearDown() override {
        world.reset();
        Probe::SwitchTarget().reset();
        Probe::Bystander() = nullptr;
        TaskRegistry::Reset();
        ComponentRegistry::Reset();
        Assets::Reset();
        Time::Reset();
    }

    // The tree of a root task written as JSON; fails the test when it does not read.
    static std::shared_ptr<ExternalBehaviorTree> Tree(const std::string& root, const std::string& name = "T") {
        std::string error;
        auto tree = ExternalBehaviorTree::Read("Assets/Bundles/AI/" + name + ".tree",
                                               R"({"name": ")" + name + R"(", "root": )" + root + "}", error);
        EXPECT_NE(tree, nullptr) << error;
        return tree;
    }

    // A runner on a new object running the tree (settings before the tree is set).
    BehaviorTree* Runner(const std::shared_ptr<ExternalBehaviorTree>& tree, bool restart = false, bool reset = false,
                         bool pauseWhenDisabled = false) {
        SceneObject* o = world->CreateObject("Agent");
        auto* runner = o->AddComponent<BehaviorTree>();
        runner->restartWhenComplete = restart;
        runner->resetValuesOnRestart = reset;
        runner->pauseWhenDisabled = pauseWhenDisabled;
        runner->onBehaviorEnd.AddListener([this](BehaviorTree&, TaskStatus s) { ends.push_back(s); });
        runner->SetExternalBehavior(tree);
        return runner;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(0.1f);
    }

    std::unique_ptr<World> world;
    std::vector<TaskStatus> ends;
};

// A probe task as JSON: {"task": "Probe", "fields": {"name": name, "results": [...], ...}}.
inline std::string P(const std::string& name, const std::string& results = "[]", const std::string& more = "") {
    return R"({"task": "Probe", "fields": {"name": ")" + name + R"(", "results": )" + results + more + "}}";
}

// A parent task as JSON over the children given.
inline std::string N(const std::string& type, const std::vector<std::string>& children, const std::string& fields = "{}") {
    std::string out = R"({"task": ")" + type + R"(", "fields": )" + fields + R"(, "children": [)";
    for (size_t i = 0; i < children.size(); ++i) out += (i ? ", " : "") + children[i];
    return out + "]}";
}

}  // namespace engine::Testing
