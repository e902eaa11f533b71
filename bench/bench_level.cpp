// The level run's per-frame cost against the plain loop it amounts to: the runner's tick slot
// stepping a procedure of twelve battle systems, one phase broadcast, and the same twelve
// virtual calls in a plain loop.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/level/MainProcedure.h"
#include "game/level/SystemUpdate.h"

namespace {

using Game::SystemUpdate;

// The slot of the running level alone: every other slot emptied.
void BM_LevelFrame(benchmark::State& state) {
    Game::MainProcedure procedure(nullptr);
    for (size_t i = 0; i < SystemUpdate::SlotCount; ++i) SystemUpdate::SetSlot(static_cast<SystemUpdate::Slot>(i), nullptr);
    SystemUpdate::SetSlot(SystemUpdate::Slot::BattleController, [&procedure] { procedure.OnUpdate(); });
    for (auto _ : state) SystemUpdate::Update();
    SystemUpdate::Reset();
}
BENCHMARK(BM_LevelFrame);

void BM_PhaseBroadcast(benchmark::State& state) {
    Game::MainProcedure procedure(nullptr);
    for (auto _ : state) {
        procedure.OnContinue();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PhaseBroadcast);

void BM_PlainSystemLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<Game::IBattleEvent>> systems;
    for (size_t i = 0; i < Game::MainProcedure::SystemCount; ++i) systems.push_back(std::make_unique<Game::BattleSystem>());
    for (auto _ : state) {
        for (const auto& system : systems) system->OnContinue();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainSystemLoop);

}  // namespace

BENCHMARK_MAIN();
