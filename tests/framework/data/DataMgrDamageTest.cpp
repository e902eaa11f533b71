// A damaged player database, the singleton's own Dispose, waiting for a lock, and the first row
// inserted only once.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "framework/data/DataMgr.h"
#include "framework/data/DbTestFolder.h"
#include "framework/data/PlayerInfo.h"
#include "framework/data/TableLists.h"
#include "framework/data/tables/PlayerSaveTables.h"

namespace Module::Testing {
namespace {

// Binary mode keeps the bytes exact for the later comparison. A missing file reads as an empty
// string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Truncation leaves no tail of the old file behind shorter content, and the temporary stream is
// closed at the end of the statement, before the database is opened again.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// One way to damage a database. The make member is a plain function pointer, so its lambdas cannot
// capture. An empty reason matches any message, because find with an empty string returns position
// 0.
struct Damage {
    const char* name;
    std::string (*make)(const std::string& sound);
    const char* reason;  // a part of the logged reason
};

// Serves both parameterised and plain tests; GetParam may be called only in the TEST_P ones.
class DataMgrDamageTest : public DbTestFolder, public ::testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        DbTestFolder::SetUp();
        PackageBuiltDatabases();
    }
    void TearDown() override {
        PlayerInfo::Reset();
        DbTestFolder::TearDown();
    }
    // Imitates an app restart inside one process: the connections are closed and the cached tables
    // and player info dropped, while the files stay. It has to run before a test replaces a
    // database file, which would otherwise still be open.
    static void StartFresh() {
        DataMgr::Instance().Dispose();
        SqlData::Reset();
        PlayerInfo::Reset();
    }
    // A first start: the player's database holds the first-start row.
    static void FirstStart() {
        // Init opens the databases that PlayerInfo then adds its row to.
        DataMgr::Instance().Init();
        PlayerInfo::Init(nullptr);
        ASSERT_EQ(SqlData::GetSqlService<PlayerInfoSaveData>().tableList().size(), 1u);
        StartFresh();
    }
    static std::filesystem::path PlayerDb() { return SqlData::WorkingPath(SqlData::PlayerDbName); }
};

TEST_P(DataMgrDamageTest, ADamagedPlayerDatabaseIsMovedAsideAndTheGameStartsAsAFirstStart) {
    FirstStart();
    const std::string damaged = GetParam().make(ReadFile(PlayerDb()));
    WriteFile(PlayerDb(), damaged);
    // A rollback journal belongs to one database file. Left beside the fresh copy, SQLite could
    // try to replay it into the wrong database.
    WriteFile(PlayerDb().string() + "-journal", "a journal of the damaged file");

    engine::LogCapture log;
    DataMgr::Instance().Init();
    // The whole recovery must be told in a single error, which the checks below take apart.
    ASSERT_EQ(log.Errors().size(), 1u) << log.Errors().front();
    const std::string error = log.Errors()[0];
    EXPECT_NE(error.find("Data.db"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    EXPECT_NE(error.find("kept as Data.db.corrupt-"), std::string::npos) << error;
    EXPECT_NE(error.find("starts again from the packaged copy"), std::string::npos) << error;
    // The message speaks of the passphrase, but its value must never reach the log.
    EXPECT_EQ(error.find(Passphrase()), std::string::npos);

    const auto aside = engine::AtomicFile::MovedAside(PlayerDb(), "corrupt");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0], DataMgr::quarantined());
    EXPECT_EQ(ReadFile(aside[0]), damaged) << "kept byte for byte";
    // The journal goes with it (or the library, finding it no journal, dropped it): never beside
    // the fresh copy.
    EXPECT_FALSE(std::filesystem::exists(PlayerDb().string() + "-journal"));

    // The player tables are back, empty: this is a first start.
    ASSERT_NE(DataMgr::player(), nullptr);
    // Checked before PlayerInfo::Init, because that call inserts the first-start row and the table
    // would no longer be empty.
    EXPECT_TRUE(SqlData::GetSqlService<PlayerInfoSaveData>().tableList().empty());
    PlayerInfo::Init(nullptr);
    EXPECT_TRUE(PlayerInfo::isNewPlayer());

    // The next start is a plain one: nothing else is moved aside.
    StartFresh();
    engine::LogCapture again;
    DataMgr::Instance().Init();
    EXPECT_TRUE(again.Errors().empty()) << again.Errors().front();
    // This is the row from PlayerInfo::Init above, so the fresh database was kept and not replaced
    // again at this start.
    EXPECT_EQ(SqlData::GetSqlService<PlayerInfoSaveData>().tableList().size(), 1u);
    EXPECT_EQ(engine::AtomicFile::MovedAside(PlayerDb()).size(), 1u);
}

// Each entry becomes its own test, named by the last lambda, and such names may hold only letters,
// digits and underscores. The truncation adds 100 bytes to half the size so that the cut falls
// inside a page and not on a page boundary.
INSTANTIATE_TEST_SUITE_P(
    Forms, DataMgrDamageTest,
    ::testing::Values(
        Damage{"ZeroLength", [](const std::string&) { return std::string(); }, "the file is empty"},
        Damage{"Truncated", [](const std::string& sound) { return sound.substr(0, sound.size() / 2 + 100); }, ""},
        Damage{"RandomBytes",
               [](const std::string& sound) {
                   // The fixed seed gives the same bytes on each run and platform, so a failure
                   // can be repeated.
                   std::mt19937 random(7);
                   std::string bytes(sound.size(), '\0');
                   for (char& c : bytes) c = static_cast<char>(random() & 0xff);
                   return bytes;
               },
               "not a database under the passphrase that opens Config.db"},
        Damage{"FlippedPage",
               [](const std::string& sound) {
                   std::string bytes = sound;
                   // XOR with a non-zero value is certain to change the byte. The file keeps its
                   // size and its beginning, so opening it is not enough to notice the damage; the
                   // content near the end has to be checked.
                   bytes[bytes.size() - 700] = static_cast<char>(bytes[bytes.size() - 700] ^ 0x5a);
                   return bytes;
               },
               ""}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(DataMgrDamageTest, TwoDamagedDatabasesAreBothKept) {
    FirstStart();
    for (const char* content : {"first damage", "second damage"}) {
        // Each round overwrites the fresh copy that the previous Init made. Both rounds can fall
        // within the same second, so a name built from the time alone would let the second copy
        // replace the first.
        WriteFile(PlayerDb(), content);
        DataMgr::Instance().Init();
        StartFresh();
    }
    const auto aside = engine::AtomicFile::MovedAside(PlayerDb(), "corrupt");
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> kept{ReadFile(aside[0]), ReadFile(aside[1])};
    // Sorted because the order in which the copies are listed is not part of what is tested.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST_F(DataMgrDamageTest, AnUnreadablePlayerDatabaseIsNotMovedAside) {
    FirstStart();
    std::filesystem::remove(PlayerDb());
    // A directory in place of the file cannot be opened as a database, and the entry inside keeps
    // it from being removed as an empty one. Failing to open says nothing about the content, so
    // the file must stay where it is, and only the player connection is missing.
    std::filesystem::create_directories(PlayerDb() / "inside");
    engine::LogCapture log;
    DataMgr::Instance().Init();
    EXPECT_TRUE(log.HasError("Data.db: cannot open")) << log.Errors().front();
    EXPECT_EQ(DataMgr::player(), nullptr);
    EXPECT_NE(DataMgr::config(), nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(PlayerDb() / "inside"));
    EXPECT_TRUE(engine::AtomicFile::MovedAside(PlayerDb()).empty());
}

TEST_F(DataMgrDamageTest, TheDatabasesAreReadableByTheirOwnerAlone) {
    DataMgr::Instance().Init();
    for (auto name : {SqlData::ConfigDbName, SqlData::PlayerDbName}) {
        // The mask leaves only the read, write and execute bits, so special mode bits do not
        // affect the comparison.
        EXPECT_EQ(std::filesystem::status(SqlData::WorkingPath(name)).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << name;
    }
    // A player database of an older build, readable by all, is made private.
    StartFresh();
    // By default this call replaces the mode, giving 0644. It comes after StartFresh so that the
    // next Init meets an existing file with these rights.
    std::filesystem::permissions(PlayerDb(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                                 std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    DataMgr::Instance().Init();
    EXPECT_EQ(std::filesystem::status(PlayerDb()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(DataMgrDamageTest, AnUnchangedConfigurationCopyIsNotWrittenAgain) {
    DataMgr::Instance().Init();
    const auto config = SqlData::WorkingPath(SqlData::ConfigDbName);
    const auto written = std::filesystem::last_write_time(config);
    StartFresh();
    // The time is set back an hour because a rewrite moments after the first could carry the same
    // timestamp on a coarse file clock and pass unnoticed.
    std::filesystem::last_write_time(config, written - std::chrono::hours(1));
    DataMgr::Instance().Init();
    EXPECT_EQ(std::filesystem::last_write_time(config), written - std::chrono::hours(1));
}

// The singleton's own Dispose forgets the instance and leaves the connections; DataMgr's closes them.
TEST_F(DataMgrDamageTest, DataMgrsDisposeDoesNotReplaceTheSingletonsDispose) {
    DataMgr::Instance().Init();
    // The call goes through a reference to the base, so the base's Dispose runs instead of
    // DataMgr's own.
    Singleton<DataMgr>& base = DataMgr::Instance();
    base.Dispose();
    EXPECT_FALSE(DataMgr::HasInstance());
    // The connections are reached through static functions, so they can outlive the forgotten
    // instance.
    ASSERT_NE(DataMgr::config(), nullptr);
    EXPECT_TRUE(DataMgr::config()->IsOpen());
    EXPECT_TRUE(DataMgr::player()->IsOpen());
    // Instance creates a new object here, and its Dispose closes connections opened under the
    // earlier one. That object itself stays, which is why HasInstance is still true.
    DataMgr::Instance().Dispose();
    EXPECT_TRUE(DataMgr::HasInstance());
    EXPECT_EQ(DataMgr::config(), nullptr);
    EXPECT_EQ(DataMgr::player(), nullptr);
}

TEST_F(DataMgrDamageTest, AConnectionWaitsForALockInsteadOfFailingBusy) {
    DataMgr::Instance().Init();
    auto other = SqlConnection::Open(PlayerDb(), SqlOpenFlag::ReadWrite, Passphrase());
    // An immediate transaction takes the write lock at once, not at its first write, so the lock
    // is already held when the thread starts and the insert below begins.
    auto holder = std::make_unique<SqlTransaction>(*other, SqlTransaction::Kind::Immediate);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder->Commit();
    });
    // Without a busy time-out this write fails at once with "database is locked".
    EXPECT_NE(SqlData::GetSqlService<AdsSaveData>().Insert(std::make_shared<AdsSaveData>()), nullptr);
    // The thread uses holder by reference, so it must finish before holder and its connection are
    // destroyed.
    release.join();
}

TEST_F(DataMgrDamageTest, TheFirstRowIsInsertedOnlyWhenTheTableHoldsNone) {
    DataMgr::Instance().Init();
    auto& service = SqlData::GetSqlService<PlayerInfoSaveData>();
    ASSERT_TRUE(service.tableList().empty());
    // Another writer inserts the first row after this cache was loaded.
    auto other = SqlConnection::Open(PlayerDb(), SqlOpenFlag::ReadWrite, Passphrase());
    // A second service on its own connection has its own cache, so its insert leaves the first
    // service's cache empty and out of date.
    SqlService<PlayerInfoSaveData> second(std::string(SqlData::PlayerDbName), SqlOpenFlag::ReadWrite, other);
    auto row = std::make_shared<PlayerInfoSaveData>();
    row->creatDataTime = "2024-03-01 10:00:00";
    ASSERT_NE(second.InsertFirst(row), nullptr);

    // The empty cache would allow the insert, so the decision has to come from the table itself.
    // Finding a row there, the call returns null and loads that row into the cache.
    EXPECT_EQ(service.InsertFirst(std::make_shared<PlayerInfoSaveData>()), nullptr);
    ASSERT_EQ(service.tableList().size(), 1u) << "the cache now holds the stored row";
    EXPECT_EQ(service.tableList()[0]->creatDataTime, "2024-03-01 10:00:00");
    // Counts in the database directly, since either cache could hide a second row.
    SqlStatement count(*other, "SELECT count(*) FROM PlayerInfoSaveData");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Int(0), 1);
}

TEST_F(DataMgrDamageTest, ThePassphraseIsCheckedAgainstThePackagedConfigurationAlone) {
    std::string error;
    EXPECT_TRUE(SqlData::CheckPassphrase(SqlData::ConfigDbName, Passphrase(), &error)) << error;
    EXPECT_FALSE(SqlData::CheckPassphrase(SqlData::ConfigDbName, "not-the-passphrase", &error));
    EXPECT_EQ(error, "the database passphrase (the setting \"SqlPassword\") does not open the packaged Config.db: it is wrong");
    // With the packaged file gone, even the right passphrase fails, and the message must name the
    // missing file instead of blaming the passphrase.
    std::filesystem::remove(SqlData::PackagedPath(SqlData::ConfigDbName));
    EXPECT_FALSE(SqlData::CheckPassphrase(SqlData::ConfigDbName, Passphrase(), &error));
    EXPECT_NE(error.find("is missing"), std::string::npos) << error;
    // No Init runs in this test, so a file found here could only come from the check itself.
    EXPECT_TRUE(std::filesystem::is_empty(engine::Paths::PersistentData())) << "the data folder is not touched";
}

}  // namespace
}  // namespace Module::Testing
