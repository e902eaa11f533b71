// A cash gain outside a level (the prop grant, the rounding, the event, the encryption and the
// account row written to "Data.db") against SqlService<PlayerSaveData>::Update of the same column
// with a text encrypted beforehand: every gain is a synchronous write, so the gain should cost
// little more than the write itself.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchFolders.h"
#include "engine/core/Paths.h"
#include "framework/core/EncryptionHelper.h"
#include "framework/data/DataMgr.h"
#include "framework/data/GameInfo.h"
#include "framework/data/PlayerInfo.h"
#include "framework/data/SqlData.h"
#include "game/commerce/MoneyInfo.h"
#include "game/level/PropEntity.h"

namespace {

using BenchFolders::ProgramFolder;

Game::MoneyInfo& Cash() {
    static Game::MoneyInfo* cash = [] {
        BenchFolders::UseRepositorySettings();
        engine::Paths::SetPersistentData(BenchFolders::MakeTemporaryFolder("tombmoney"));
        engine::Paths::SetPackagedData(ProgramFolder().parent_path() / "packaged");
        auto process = std::make_shared<Module::AsyncLoadProcess>();
        Module::DataMgr::Instance().Init(process);
        Module::PlayerInfo::Init(process);
        Module::GameInfo::Init(process);
        if (Module::PlayerInfo::pid().empty()) std::abort();
        Game::PropEntity::RegisterKinds();
        Game::MoneyInfo::RegisterKinds();
        Game::PropEntity::Build();
        Game::MoneyInfo* found = Game::MoneyInfo::GetMoneyEntity(Game::MoneyType::Cash);
        if (!found) std::abort();
        return found;
    }();
    return *cash;
}

void BM_CashGain(benchmark::State& state) {
    Game::MoneyInfo& cash = Cash();
    int32_t heard = 0;
    auto listener = Game::MoneyInfo::onMoneyChanged().Subscribe([&heard](Game::MoneyType, int32_t change) { heard += change; });
    for (auto _ : state) benchmark::DoNotOptimize(cash.GetReward(1.0f, Module::RewardFlag::None));
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_CashGain);

void BM_ColumnUpdate(benchmark::State& state) {
    Cash();
    auto& service = Module::DataMgr::Instance().GetSqlService<Module::PlayerSaveData>();
    const int32_t id = service.tableList().front()->ID;
    const Module::SqlValue text(*Module::EncryptionHelper::AesEncrypt("123456", Module::PlayerInfo::pid()));
    for (auto _ : state) service.Update([id](const Module::PlayerSaveData& row) { return row.ID == id; }, "cash", text);
}
BENCHMARK(BM_ColumnUpdate);

}  // namespace

BENCHMARK_MAIN();
