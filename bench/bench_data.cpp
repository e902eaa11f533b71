// Registering every configuration table from an encrypted "Config.db" scaled to 10,000 rows,
// against a hand-written sqlite3_step loop that reads the same rows from the same file.
// Run from the build tree: the packaged databases sit in <bin>/../packaged, the content settings
// are found by walking up from the program to the repository's content folder.
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolders.h"
#include "framework/core/ContentSettings.h"
#include "framework/data/SqlData.h"
#include "framework/data/TableLists.h"

namespace {

namespace fs = std::filesystem;
using namespace Module;

// Data builds one scaled database on first use, and both benchmarks read that same file through
// connections opened before their timed loops. BuildScaled fills it by repeating the packaged rows
// of each table in ConfigTableTypes. One benchmark registers the tables through SqlData, the other
// prepares and steps plain SELECT statements over them. Both count the rows written as items, and
// main deletes the folder once the runs are over.
constexpr int64_t TotalRows = 10000;

struct Fixture {
    fs::path folder;
    fs::path scaled;
    std::string passphrase;
    int64_t rows = 0;
};

using BenchFolders::ProgramFolder;

// Copies every sample row of the packaged database, repeated with new ids, so that each table
// keeps its share of the 10,000 rows.
void BuildScaled(Fixture& f) {
    auto packaged = SqlConnection::Open(ProgramFolder().parent_path() / "packaged" / SqlData::DbFolder / SqlData::ConfigDbName,
                                        SqlOpenFlag::ReadOnly, f.passphrase);
    int64_t sampleRows = 0;
    // A first pass over the tables, because each share below needs the total.
    ConfigTableTypes::ForEach([&]<class T>() { sampleRows += static_cast<int64_t>(SqlService<T>("", 1, packaged).tableList().size()); });
    auto out = SqlConnection::Open(f.scaled, SqlOpenFlag::ReadWrite | SqlOpenFlag::Create, f.passphrase);
    // One transaction around all inserts; otherwise SQLite would commit each row by itself.
    SqlTransaction transaction(*out);
    int64_t written = 0;
    size_t index = 0;
    ConfigTableTypes::ForEach([&]<class T>() {
        const auto rows = SqlService<T>("", 1, packaged).tableList();
        const bool last = ++index == ConfigTableTypes::Count;
        // With 300 sample rows in all, a table of 7 gets 10000 * 7 / 300 = 233 rows. The division
        // rounds down, so the last table takes whatever is left and the sum is exactly TotalRows.
        const int64_t share = last ? TotalRows - written : TotalRows * static_cast<int64_t>(rows.size()) / sampleRows;
        SqlTable<T>::Create(*out);
        SqlStatement insert(*out, T::Layout().Text().insert);
        for (int64_t i = 0; i < share; ++i) {
            T row = *rows[static_cast<size_t>(i) % rows.size()];
            // For a table of 30 sample rows, i = 65 copies row 5 and adds 2,000,000 to its ID.
            // Repeats stay distinct as long as the sample IDs of a table span less than 1,000,000.
            row.ID += static_cast<int32_t>(i / static_cast<int64_t>(rows.size())) * 1000000;
            SqlTable<T>::Insert(insert, *out, row);
        }
        written += share;
    });
    transaction.Commit();
    f.rows = written;
}

Fixture& Data() {
    static Fixture f = [] {
        Fixture made;
        BenchFolders::UseRepositorySettings();
        made.passphrase = ContentSettings::GetText("SqlPassword").value_or("");
        made.folder = BenchFolders::MakeTemporaryFolder("tombbench");
        made.scaled = made.folder / SqlData::ConfigDbName;
        BuildScaled(made);
        return made;
    }();
    return f;
}

void BM_RegisterConfigTables(benchmark::State& state) {
    auto db = SqlConnection::Open(Data().scaled, SqlOpenFlag::ReadOnly, Data().passphrase);
    for (auto _ : state) {
        // Empties SqlData so that every iteration registers all tables anew; the cost of clearing
        // is timed too.
        SqlData::Reset();
        ConfigTableTypes::ForEach([&]<class T>() { SqlData::InitSqlData<T>(SqlData::ConfigDbName, SqlOpenFlag::ReadOnly, db); });
        benchmark::DoNotOptimize(SqlData::Keys().data());
    }
    SqlData::Reset();
    state.SetItemsProcessed(state.iterations() * Data().rows);
}
BENCHMARK(BM_RegisterConfigTables)->Unit(benchmark::kMillisecond);

// Reads every value with the getter of its stored type; texts are copied out as strings.
void BM_HandWrittenStepLoop(benchmark::State& state) {
    auto db = SqlConnection::Open(Data().scaled, SqlOpenFlag::ReadOnly, Data().passphrase);
    std::vector<std::string> tables;
    ConfigTableTypes::ForEach([&]<class T>() { tables.push_back("SELECT * FROM \"" + T::Layout().TableName() + "\""); });
    for (auto _ : state) {
        int64_t numbers = 0;
        std::vector<std::string> texts;
        for (const std::string& sql : tables) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db->Handle(), sql.c_str(), -1, &stmt, nullptr);
            const int columns = sqlite3_column_count(stmt);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                for (int c = 0; c < columns; ++c) {
                    // SQLite types each value, not each column, so the type is asked for every
                    // cell. NULL and blob values are skipped.
                    switch (sqlite3_column_type(stmt, c)) {
                        case SQLITE_INTEGER: numbers += sqlite3_column_int64(stmt, c); break;
                        case SQLITE_FLOAT: numbers += static_cast<int64_t>(sqlite3_column_double(stmt, c)); break;
                        case SQLITE_TEXT:
                            // The pointer SQLite returns is valid only until the next step, so the
                            // text has to be copied here.
                            texts.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                               static_cast<size_t>(sqlite3_column_bytes(stmt, c)));
                            break;
                        default: break;
                    }
                }
            }
            sqlite3_finalize(stmt);
        }
        benchmark::DoNotOptimize(numbers);
        benchmark::DoNotOptimize(texts.data());
    }
    state.SetItemsProcessed(state.iterations() * Data().rows);
}
BENCHMARK(BM_HandWrittenStepLoop)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out instead of BENCHMARK_MAIN so that the temporary folder can be removed after the
// runs, when the benchmarks' connections have gone out of scope. The error_code overload keeps a
// failed removal from throwing.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(Data().folder, ignored);
    return 0;
}
