// Start-up against its two key derivations: opening and keying "Config.db" and "Data.db" one
// after the other (the figure start-up is held to), DataMgr::InitDb (both derivations at once),
// and the runner's own start-up figure (first frame to the first window of a first start, read
// from the "start-up took" line of the tombgame program beside this one). The runner's figure
// should stay at most 0.75 of the one-after-the-other opening; the last benchmark reports the
// ratio of the two medians it measured itself, in this run.
// Run from the build tree: the packaged databases sit in <bin>/../packaged.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolders.h"
#include "engine/core/Paths.h"
#include "framework/core/ContentSettings.h"
#include "framework/data/DataMgr.h"
#include "framework/data/SqlData.h"

namespace {

namespace fs = std::filesystem;
using namespace Module;

struct Fixture {
    fs::path folder;     // this run's temporary folder
    fs::path packaged;   // the build's packaged folder
    std::string passphrase;
};

Fixture& Data() {
    static Fixture f = [] {
        Fixture made;
        BenchFolders::UseRepositorySettings();
        made.passphrase = ContentSettings::GetText(ContentSettings::SqlPassword).value_or("");
        made.folder = BenchFolders::MakeTemporaryFolder("tombstartup");
        made.packaged = BenchFolders::ProgramFolder().parent_path() / "packaged";
        engine::Paths::SetPackagedData(made.packaged);
        engine::Paths::SetPersistentData(made.folder / "persistent");
        for (auto name : {SqlData::ConfigDbName, SqlData::PlayerDbName})
            fs::copy_file(made.packaged / SqlData::DbFolder / name, made.folder / name);
        return made;
    }();
    return f;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double SeriesMs() {
    const auto began = std::chrono::steady_clock::now();
    auto config = SqlConnection::Open(Data().folder / SqlData::ConfigDbName, SqlOpenFlag::ReadOnly, Data().passphrase);
    auto player = SqlConnection::Open(Data().folder / SqlData::PlayerDbName, SqlOpenFlag::ReadWrite, Data().passphrase);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

// The runner's "start-up took ... and X ms of real time" on `data`; negative when the runner or
// its line is missing.
double RunnerStartUpMs(const fs::path& data) {
    const fs::path runner = BenchFolders::ProgramFolder() / "tombgame";
    const std::string command = "'" + runner.string() + "' --data '" + data.string() + "' --seconds 20 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return -1;
    double ms = -1;
    char line[512];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        const std::string text(line);
        const size_t at = text.find(" ms of real time");
        if (text.rfind("start-up took", 0) != 0 || at == std::string::npos) continue;
        const size_t from = text.rfind("and ", at);
        if (from != std::string::npos) ms = std::atof(text.c_str() + from + 4);
    }
    return ms;
}

std::vector<double>& SeriesSamples() {
    static std::vector<double> samples;
    return samples;
}
std::vector<double>& RunnerSamples() {
    static std::vector<double> samples;
    return samples;
}

void BM_OpenBothOneAfterTheOther(benchmark::State& state) {
    for (auto _ : state) {
        const double ms = SeriesMs();
        SeriesSamples().push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_OpenBothOneAfterTheOther)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_DataMgrInitDbBothAtOnce(benchmark::State& state) {
    for (auto _ : state) {
        DataMgr::Instance().InitDb();
        state.PauseTiming();
        DataMgr::Instance().Dispose();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DataMgrInitDbBothAtOnce)->Iterations(20)->Unit(benchmark::kMillisecond);

// A start on a used data folder (made by one first start before the measured ones): the start
// the player makes every day.
void BM_RunnerStartUpFigure(benchmark::State& state) {
    const fs::path data = Data().folder / "runner";
    RunnerStartUpMs(data);
    for (auto _ : state) {
        const double ms = RunnerStartUpMs(data);
        if (ms < 0) {
            state.SkipWithError("the runner printed no start-up figure");
            return;
        }
        RunnerSamples().push_back(ms);
        // One opening in series beside each runner, so both are measured under the same load.
        SeriesSamples().push_back(SeriesMs());
        state.SetIterationTime(ms / 1000.0);
    }
    const double series = Median(SeriesSamples());
    state.counters["series_ms"] = series;
    state.counters["runner_ms"] = Median(RunnerSamples());
    state.counters["ratio"] = series > 0 ? Median(RunnerSamples()) / series : 0;
}
BENCHMARK(BM_RunnerStartUpFigure)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(Data().folder, ignored);
    return 0;
}
