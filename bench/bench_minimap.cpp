// The minimap's cost per frame over a 200 x 200 area. BM_MapFrame: MapCtrl::OnUpdate with the
// player walking across the area, then the mask drawn from the grid (GetMaskTex: the colour
// buffer filled, copied into the texture and applied), against BM_PlainMask: the same buffer
// filled from the same grid in a plain loop.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Color32.h"
#include "game/level/MapCtrl.h"
#include "game/player/Player.h"

namespace {

constexpr int32_t kCells = 200;
constexpr float kSide = 400.0f;

Game::MapEditorInfo Area() {
    Game::MapEditorInfo info;
    info.index = 0;
    info.startPos = {0, 0, 0};
    info.endPos = {kSide, 0, kSide};
    info.row = kCells;
    info.column = kCells;
    return info;
}

// A grid with about a third of its cells explored.
std::vector<float> Explored() {
    std::vector<float> grid(static_cast<size_t>(kCells) * kCells, 0.0f);
    for (size_t k = 0; k < grid.size(); k += 3) grid[k] = 1.0f;
    return grid;
}

void BM_MapFrame(benchmark::State& state) {
    engine::World world;
    engine::SceneObject* body = world.CreateObject("Player");
    body->AddComponent<Game::Player>();
    Game::MapCtrl ctrl([](const std::string&) {});
    auto area = std::make_unique<Game::MapEntity>(Area());
    area->Init();
    area->mapGrid = Explored();
    ctrl.mapDic.emplace_back("0", std::move(area));
    ctrl.currentID = "0";
    ctrl.dicInit = true;
    float x = 0.5f;
    for (auto _ : state) {
        x = x + 1.7f < kSide ? x + 1.7f : 0.5f;
        body->transform()->SetPosition({x, 0, kSide / 2});
        ctrl.OnUpdate();
        std::shared_ptr<engine::Texture2D> mask = ctrl.GetMaskTex();
        benchmark::DoNotOptimize(mask.get());
    }
}
BENCHMARK(BM_MapFrame);

void BM_PlainMask(benchmark::State& state) {
    const std::vector<float> grid = Explored();
    std::vector<engine::Color32> buffer(grid.size());
    for (auto _ : state) {
        for (int32_t i = 0; i < kCells; ++i)
            for (int32_t j = 0; j < kCells; ++j) {
                const size_t k = static_cast<size_t>(j + i * kCells);
                buffer[k] = engine::Color32{255, 255, 255, static_cast<uint8_t>((1.0f - grid[k]) * 255.0f)};
            }
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainMask);

}  // namespace

BENCHMARK_MAIN();
