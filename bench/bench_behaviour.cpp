// One tick of 100 behaviour trees of 15 nodes each, against calling the same leaves' OnUpdate in
// a plain loop. Every tree stays running: a parallel root over the four decorators and the three
// composites, each over one running leaf, so a tick visits all 15 nodes and updates 7 leaves.
// Goal: the trees within 2x of the loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/BehaviourComponents.h"
#include "engine/behaviour/ExternalBehaviorTree.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/behaviour/TreeInstance.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"

namespace {

constexpr int kTrees = 100;

// A leaf as the game writes them: is the agent near its target yet? Never, so it runs on.
class Approach final : public engine::Action {
public:
    engine::Vector3 at{0, 0, 0};
    engine::Vector3 target{10, 0, 10};
    float stoppingDistance = 0.5f;
    engine::TaskStatus OnUpdate() override {
        at = engine::Vector3::MoveTowards(at, target, 0.0f);
        return engine::Vector3::Distance(at, target) <= stoppingDistance ? engine::TaskStatus::Success
                                                                          : engine::TaskStatus::Running;
    }
};

std::shared_ptr<engine::ExternalBehaviorTree> Tree() {
    const std::string leaf = R"({"task": "Approach"})";
    std::string children;
    for (const char* type : {"Inverter", "ReturnSuccess", "ReturnFailure", "Sequence", "Selector", "Parallel"})
        children += std::string(R"({"task": ")") + type + R"(", "children": [)" + leaf + "]},";
    children += R"({"task": "Repeater", "fields": {"repeatForever": true}, "children": [)" + leaf + "]}";
    const std::string file = R"({"name": "Bench", "root": {"task": "Parallel", "children": [)" + children + "]}}";
    std::string error;
    auto tree = engine::ExternalBehaviorTree::Read("Assets/Bundles/AI/Bench.tree", file, error);
    if (!tree) throw std::runtime_error(error);
    return tree;
}

struct Setup {
    engine::World world;
    std::vector<engine::BehaviorTree*> runners;
    Setup() {
        engine::RegisterBehaviourComponents();
        engine::TaskRegistry::Register<Approach>("Approach");
        const auto tree = Tree();
        for (int i = 0; i < kTrees; ++i) {
            auto* r = world.CreateObject("Agent")->AddComponent<engine::BehaviorTree>();
            r->SetExternalBehavior(tree);
            runners.push_back(r);
        }
        for (auto* r : runners) r->Tick();  // every task started
    }
};

void BM_TreeTicks(benchmark::State& state) {
    Setup s;
    if (s.runners.front()->instance()->tasks().size() != 15) state.SkipWithError("not 15 nodes");
    for (auto _ : state)
        for (engine::BehaviorTree* r : s.runners) r->Tick();
    state.SetItemsProcessed(state.iterations() * kTrees);
}

void BM_LeafLoop(benchmark::State& state) {
    Setup s;
    std::vector<engine::Task*> leaves;
    for (auto* r : s.runners)
        for (engine::Task* t : r->instance()->tasks())
            if (dynamic_cast<Approach*>(t)) leaves.push_back(t);
    if (leaves.size() != 7u * kTrees) state.SkipWithError("not 7 leaves a tree");
    // The loop reads each result, as any caller of a task would.
    int64_t running = 0;
    for (auto _ : state)
        for (engine::Task* t : leaves) running += t->OnUpdate() == engine::TaskStatus::Running;
    benchmark::DoNotOptimize(running);
    state.SetItemsProcessed(state.iterations() * kTrees);
}

}  // namespace

BENCHMARK(BM_TreeTicks);
BENCHMARK(BM_LeafLoop);
BENCHMARK_MAIN();
