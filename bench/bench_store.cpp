// The tabbed store switching between its first two tabs of 30 paid offers each, the tiles taken
// from the pool the previous tab returned them to (BM_SwitchTabFromPool), against the same switch
// with the pool emptied first, so that every tile is instantiated (BM_FirstBuildOfTab). Each
// case runs from the switch until the tab's 30 tiles are filled and sorted, stepping the booted
// game's frames. Goal: the pooled switch under 0.3 of the first build.
// Run from the build tree: the packaged databases sit in <bin>/../packaged.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "BenchGame.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "framework/ui/ToggleTree.h"
#include "game/screens/ShopItem.h"
#include "game/screens/StoreUI.h"

namespace {

using Game::StoreUI;

constexpr int kOffers = 30;

// The first two tabs list 30 paid offers each and nothing else.
void StockTabs() {
    auto& data = Module::DataMgr::Instance();
    auto& paid = data.GetSqlService<Module::IapData>().tableList();
    const auto model = std::make_shared<Module::IapData>(*paid.front());
    std::erase_if(paid, [](const auto& row) { return row->type == 1 || row->type == 2; });
    for (int32_t type = 1; type <= 2; ++type)
        for (int32_t i = 0; i < kOffers; ++i) {
            auto row = std::make_shared<Module::IapData>(*model);
            row->ID = 16100 + 100 * (type - 1) + i;
            row->type = type;
            row->level = i;
            row->rewardID = "20012";
            row->rewardCount = std::to_string(100 * (i + 1));
            row->icon = "";
            paid.push_back(row);
        }
    auto& ads = data.GetSqlService<Module::AdsData>().tableList();
    std::erase_if(ads, [](const auto& row) { return row->showPosition == StoreUI::AdsShowPosition && (row->type == 1 || row->type == 2); });
}

// The store open on tab 0 with its tiles filled; null when it did not open.
StoreUI* OpenStore(BenchGame::Session& game) {
    static StoreUI* view = [&game]() -> StoreUI* {
        StockTabs();
        Module::UIController::Instance().Open(StoreUI::WindowName, Module::UITweenType::None);
        if (!game.RunUntil([] { return BenchGame::Session::View<StoreUI>(StoreUI::WindowName) != nullptr; }) || !game.Idle()) return nullptr;
        StoreUI* store = BenchGame::Session::View<StoreUI>(StoreUI::WindowName);
        return game.RunUntil([store] { return store->lastItem.size() == kOffers; }) ? store : nullptr;
    }();
    return view;
}

// Switches to the other offer tab and steps frames until its tiles are in place.
bool Switch(BenchGame::Session& game, StoreUI& view, int32_t& tab) {
    tab = 1 - tab;
    view.toggleTree.Get()->NotifyToggleOn(tab, false);
    return game.RunUntil([&view] { return view.lastItem.size() == kOffers; }, 60);
}

std::vector<Game::ShopItem*> Tiles(const StoreUI& view) {
    std::vector<Game::ShopItem*> tiles;
    for (const auto& ref : view.lastItem) tiles.push_back(ref.Get());
    return tiles;
}

void BM_SwitchTabFromPool(benchmark::State& state) {
    BenchGame::Session* game = BenchGame::Booted();
    StoreUI* view = game ? OpenStore(*game) : nullptr;
    if (!view) {
        state.SkipWithError("the store did not open");
        return;
    }
    int32_t tab = view->currindex;
    if (!Switch(*game, *view, tab)) state.SkipWithError("the other tab was not filled");  // both tabs' tiles exist now
    for (auto _ : state)
        if (!Switch(*game, *view, tab)) {
            state.SkipWithError("a tab was not filled");
            break;
        }
    state.SetItemsProcessed(state.iterations() * kOffers);
}
BENCHMARK(BM_SwitchTabFromPool)->Unit(benchmark::kMicrosecond);

void BM_FirstBuildOfTab(benchmark::State& state) {
    BenchGame::Session* game = BenchGame::Booted();
    StoreUI* view = game ? OpenStore(*game) : nullptr;
    if (!view) {
        state.SkipWithError("the store did not open");
        return;
    }
    int32_t tab = view->currindex;
    for (auto _ : state) {
        state.PauseTiming();
        BenchGame::DropPool(*game, Tiles(*view), "StoreUI/ShopItem.prefab");
        view->lastItem.clear();
        state.ResumeTiming();
        if (!Switch(*game, *view, tab)) {
            state.SkipWithError("a tab was not filled");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kOffers);
}
BENCHMARK(BM_FirstBuildOfTab)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
