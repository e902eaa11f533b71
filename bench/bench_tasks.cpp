// The achievement page of the task window with 40 achievements. BM_RebuildAfterClaim: a stage is
// claimed (not timed; its hand-over to the successor rebuilds the page), then the page answers
// the hand-over's notification again, timed: the rows come from the pool the previous page
// returned them to. BM_FirstBuild: the same page built with every row instantiated (the pool
// emptied first). Both run until every row has loaded its icon and the page starts to fade in,
// stepping the booted game's frames. Goal: the rebuild under 0.3 of the first build.
// BM_ClaimWithRebuild times the whole claim as a press makes it, whose figure is mostly the
// claim's own saves.
// Run from the build tree: the packaged databases sit in <bin>/../packaged.
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ConfigProgressTables.h"
#include "framework/data/tables/SaveStations.h"
#include "game/progression/Achievement.h"
#include "game/screens/AchievementItem.h"
#include "game/screens/DailyTaskUI.h"

namespace {

using Game::Achievement;
using Game::DailyTaskUI;

constexpr int kAchievements = 40;
constexpr int kStages = 20;  // per added kind, enough for its share of the claims
constexpr int kIterations = 200;

// An achievement that never counts: its stages are reached by hand.
class Quiet final : public Achievement {
public:
    using Achievement::Achievement;
    void Register() override {}
    void UnRegister() override {}
    bool IsAchieve(const std::vector<std::any>&) override { return false; }
};

// Adds kinds with chained stages until there are 40 achievements; answers the added ones.
std::vector<Achievement*> FillTo40() {
    auto& rows = Module::DataMgr::Instance().GetSqlService<Module::AchievementData>().tableList();
    const auto model = std::make_shared<Module::AchievementData>(*rows.front());
    std::vector<Achievement*> added;
    auto& all = Achievement::allAchievement();
    for (int k = 0; all.size() < kAchievements; ++k) {
        const std::string kind = "Quiet" + std::to_string(k);
        for (int s = 0; s < kStages; ++s) {
            auto row = std::make_shared<Module::AchievementData>(*model);
            row->ID = 39000 + 100 * k + s;
            row->lastid = s == 0 ? 0 : row->ID - 1;
            row->field = kind;
            row->targetCount = 1;
            row->reward = "20012";
            row->rewardCount = "1";
            rows.push_back(row);
        }
        all.push_back(std::make_unique<Quiet>(kind, nullptr));
        all.back()->InitPreReward();
        added.push_back(all.back().get());
    }
    return added;
}

struct Page {
    DailyTaskUI* view = nullptr;
    std::vector<Achievement*> quiet;
};

// Every row has arrived and voted: the content fades in again.
bool Loaded(const DailyTaskUI& view) {
    size_t current = 0;
    for (const auto& a : Achievement::allAchievement()) current += a->currReward() != nullptr;
    return view.achievementItems.size() == current && view.group.Get()->alpha > 0;
}

// The task window open on the achievement tab over 40 achievements; no view when it did not open.
Page& Open(BenchGame::Session& game) {
    static Page page = [&game] {
        Page made;
        made.quiet = FillTo40();
        Module::UIController::Instance().Open(DailyTaskUI::WindowName, Module::UITweenType::None, {std::any(std::string("Achievement"))});
        if (!game.RunUntil([] { return BenchGame::Session::View<DailyTaskUI>(DailyTaskUI::WindowName) != nullptr; }) || !game.Idle()) return made;
        DailyTaskUI* view = BenchGame::Session::View<DailyTaskUI>(DailyTaskUI::WindowName);
        if (game.RunUntil([view] { return Loaded(*view); })) made.view = view;
        return made;
    }();
    return page;
}

bool Ready(benchmark::State& state, BenchGame::Session* game, Page** page) {
    *page = game ? &Open(*game) : nullptr;
    if (*page && (*page)->view && Achievement::allAchievement().size() == kAchievements) return true;
    state.SkipWithError("the achievement page did not open with 40 achievements");
    return false;
}

// The next added achievement, its current stage made claimable; null when it has none left.
Achievement* Claimable(Page& page, size_t& next, BenchGame::Session& game) {
    Achievement* achievement = page.quiet[next++ % page.quiet.size()];
    if (!achievement->currReward()) return nullptr;
    achievement->currReward()->Complete();
    game.Frame();
    return achievement;
}

void BM_RebuildAfterClaim(benchmark::State& state) {
    BenchGame::Session* game = BenchGame::Booted();
    Page* page = nullptr;
    if (!Ready(state, game, &page)) return;
    DailyTaskUI& view = *page->view;
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Achievement* claimed = Claimable(*page, next, *game);
        if (!claimed) {
            state.SkipWithError("no stage left to claim");
            break;
        }
        claimed->currReward()->GetReward(1, {});
        game->RunUntil([&view] { return Loaded(view); }, 60);
        state.ResumeTiming();
        Achievement::onChangeReward().Invoke(claimed, claimed->currReward());
        if (!game->RunUntil([&view] { return Loaded(view); }, 60)) {
            state.SkipWithError("the page was not rebuilt");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kAchievements);
}
BENCHMARK(BM_RebuildAfterClaim)->Unit(benchmark::kMicrosecond)->Iterations(kIterations);

void BM_ClaimWithRebuild(benchmark::State& state) {
    BenchGame::Session* game = BenchGame::Booted();
    Page* page = nullptr;
    if (!Ready(state, game, &page)) return;
    DailyTaskUI& view = *page->view;
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Achievement* claimed = Claimable(*page, next, *game);
        if (!claimed) {
            state.SkipWithError("no stage left to claim");
            break;
        }
        state.ResumeTiming();
        claimed->currReward()->GetReward(1, {});  // claimed: the successor becomes current and the page is rebuilt
        if (!game->RunUntil([&view] { return Loaded(view); }, 60)) {
            state.SkipWithError("the page was not rebuilt");
            break;
        }
    }
}
BENCHMARK(BM_ClaimWithRebuild)->Unit(benchmark::kMicrosecond)->Iterations(kIterations / 2);

void BM_FirstBuild(benchmark::State& state) {
    BenchGame::Session* game = BenchGame::Booted();
    Page* page = nullptr;
    if (!Ready(state, game, &page)) return;
    DailyTaskUI& view = *page->view;
    for (auto _ : state) {
        state.PauseTiming();
        BenchGame::DropPool(*game, view.achievementItems, "DailyTask/AchieveItem.prefab");
        view.achievementItems.clear();
        state.ResumeTiming();
        view.RefreshAchievement();
        if (!game->RunUntil([&view] { return Loaded(view); }, 60)) {
            state.SkipWithError("the page was not built");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kAchievements);
}
BENCHMARK(BM_FirstBuild)->Unit(benchmark::kMicrosecond)->Iterations(kIterations);

}  // namespace

BENCHMARK_MAIN();
