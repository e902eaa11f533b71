// The daily tasks' cost per counted event. BM_CountedShot: one "OnWeaponFire" heard by three
// BulletConsume tasks, each count saving the list (the three rows in one transaction), against
// BM_ThreeRowUpdate: the same three rows updated by hand in one transaction. BM_UncountedEvent:
// the same event when every task is complete (nothing counts, nothing is written), against a
// delegate with as many empty handlers.
// Run from the build tree: the packaged databases sit in <bin>/../packaged.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "BenchFolders.h"
#include "engine/core/Paths.h"
#include "framework/core/Delegate.h"
#include "framework/data/DataMgr.h"
#include "framework/data/PlayerInfo.h"
#include "framework/data/tables/DailyTaskSaveData.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/player/Weapon.h"
#include "game/progression/DailyTask.h"

namespace {

using namespace Game;

struct Fixture {
    std::filesystem::path folder;
};

// A player database in a temporary folder, three BulletConsume tasks with a huge target.
void Setup() {
    static Fixture f = [] {
        Fixture made;
        BenchFolders::UseRepositorySettings();
        made.folder = BenchFolders::MakeTemporaryFolder("tombprogress");
        engine::Paths::SetPersistentData(made.folder);
        engine::Paths::SetPackagedData(BenchFolders::ProgramFolder().parent_path() / "packaged");
        auto process = std::make_shared<Module::AsyncLoadProcess>();
        Module::DataMgr::Instance().Init(process);
        Module::PlayerInfo::Init(process);
        RegisterDailyTaskKinds();
        return made;
    }();
    (void)f;
}

void Draw(int32_t target) {
    auto& rows = Module::DataMgr::Instance().GetSqlService<Module::DailyTaskData>().tableList();
    rows.clear();
    for (int32_t i = 0; i < 3; ++i) {
        auto row = std::make_shared<Module::DailyTaskData>();
        row->ID = 1 + i;
        row->field = "BulletConsume";
        row->rate = "1";
        row->taskComplete = std::to_string(target);
        row->rewardRate = "1";
        row->reward = "20012";
        row->rewardCount = "100";
        rows.push_back(row);
    }
    DailyTask::RefreshNewTask(3, 1);
}

void BM_CountedShot(benchmark::State& state) {
    Setup();
    Draw(1 << 30);
    Weapon pistol;
    pistol.bulletType = Game::BulletType::Pistol;
    for (auto _ : state) Module::EventCenter::Dispatch(EventKey::OnWeaponFire, &pistol);
    DailyTask::Reset();
    RegisterDailyTaskKinds();
}
BENCHMARK(BM_CountedShot)->Unit(benchmark::kMicrosecond);

void BM_ThreeRowUpdate(benchmark::State& state) {
    Setup();
    Draw(1 << 30);
    auto& saves = Module::DataMgr::Instance().GetSqlService<Module::DailyTaskSaveData>();
    int32_t count = 0;
    for (auto _ : state) {
        ++count;
        std::vector<std::shared_ptr<Module::DailyTaskSaveData>> rows;
        for (const auto& stored : saves.tableList()) {
            auto row = std::make_shared<Module::DailyTaskSaveData>(*stored);
            row->targetCurrentCount = count;
            rows.push_back(row);
        }
        // Each of the three counts writes the list once.
        for (int i = 0; i < 3; ++i) saves.Update(rows);
    }
    DailyTask::Reset();
    RegisterDailyTaskKinds();
}
BENCHMARK(BM_ThreeRowUpdate)->Unit(benchmark::kMicrosecond);

void BM_UncountedEvent(benchmark::State& state) {
    Setup();
    Draw(0);  // complete from the start
    Weapon pistol;
    pistol.bulletType = Game::BulletType::Pistol;
    for (auto _ : state) Module::EventCenter::Dispatch(EventKey::OnWeaponFire, &pistol);
    DailyTask::Reset();
    RegisterDailyTaskKinds();
}
BENCHMARK(BM_UncountedEvent)->Unit(benchmark::kNanosecond);

struct Empty {
    void On(Weapon*) {}
};

void BM_EmptyHandlers(benchmark::State& state) {
    Empty targets[3];
    Module::Delegate<Weapon*> list;
    for (Empty& t : targets) list.Add(Module::Bind(&t, &Empty::On));
    Weapon pistol;
    for (auto _ : state) list.Invoke(&pistol);
}
BENCHMARK(BM_EmptyHandlers)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
