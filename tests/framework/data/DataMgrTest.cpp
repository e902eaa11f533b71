/*
 * Runs DataMgr against real encrypted databases in a temporary folder and checks start-up, lookup,
 * refresh, deletion and shutdown. DataMgr and SqlData keep static state, so a test plays a second
 * program start by disposing and resetting them while the files stay on disk. The usual path is
 * Init, which opens the databases and registers one service per table, then a typed lookup through
 * GetSqlService, then checks on the cached rows, the files or the captured log. A log capture has
 * to exist before the call whose messages it checks.
 */
#include "framework/data/DataMgr.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "framework/data/TableLists.h"
#include "framework/data/DbTestFolder.h"

namespace Module::Testing {
namespace {

// Gives each test its own copy of the built databases, so a test can overwrite or delete the
// packaged files without touching the build output.
class DataMgrTest : public DbTestFolder {
protected:
    void SetUp() override {
        DbTestFolder::SetUp();
        PackageBuiltDatabases();
    }

    // Stands in for ending the process: connections are closed and registrations dropped, but the
    // working files stay, so the next Init meets what the previous run left. Tests that change a
    // file on disk call this first.
    static void StartFresh() {
        DataMgr::Instance().Dispose();
        SqlData::Reset();
    }

    // Binary mode keeps the bytes untranslated, which the comparison of whole database files
    // needs. A file that cannot be opened reads as empty text.
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

TEST_F(DataMgrTest, InitRegistersEveryTableInTheFixedOrder) {
    engine::LogCapture log;
    DataMgr::Instance().Init();
    // The streamed front() is evaluated only when the check fails, which is when the list has an
    // entry.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    const std::vector<std::string> expected{
        "PlayerSaveData", "PlayerSvaeDataAdd", "Module.PlayerInfoSaveData", "IapSaveData", "MissionSaveData",
        "ServiceSaveData", "GiftSaveData", "WeaponSaveData", "SkinSaveData", "PropSaveData", "DailyTaskSaveData",
        "AchievementSaveData", "CatSaveData", "TimeRewardSaveData", "TeachingSaveData", "AdsSaveData",
        "Project.Data.AttributeTypeData", "Module.AudioData", "Project.Data.BuffData", "Project.Data.DropData",
        "Project.Data.GiftData", "Project.Data.IapData", "Project.Data.MissionData", "Project.Data.MonsterData",
        "Project.Data.PlayerData", "Project.Data.PropData", "Project.Data.ServiceData", "Project.Data.SkinData",
        "Project.Data.WeaponData", "Project.Data.WeaponPartData", "Project.Data.MonsterSkillData",
        "Project.Data.DailyTaskData", "Project.Data.AchievementData", "Project.Data.BulletData",
        "Project.Data.JessicaData", "Project.Data.AdsData", "Project.Data.TongYong"};
    // Comparing the vectors checks the order as well as the names: the save tables come first,
    // then the config tables. A table added to the registration has to be added here at the same
    // position.
    EXPECT_EQ(SqlData::Keys(), expected);
    auto& weapons = DataMgr::Instance().GetSqlService<WeaponData>();
    EXPECT_EQ(weapons.DbName(), "Config.db");
    EXPECT_EQ(weapons.openFlag(), SqlOpenFlag::ReadOnly);
    // The table name has no namespace, while the key of the same service above is
    // Project.Data.WeaponData.
    EXPECT_EQ(weapons.tableName(), "WeaponData");
    auto& players = DataMgr::Instance().GetSqlService<PlayerSaveData>();
    EXPECT_EQ(players.DbName(), "Data.db");
    EXPECT_EQ(players.openFlag(), SqlOpenFlag::ReadWrite | SqlOpenFlag::Create);
}

TEST_F(DataMgrTest, InitTwiceIsHarmless) {
    DataMgr::Instance().Init();
    // Taken before the second Init so that its address can show below that the service object was
    // kept, not rebuilt. References held by callers therefore stay valid.
    auto& missions = DataMgr::Instance().GetSqlService<MissionData>();
    engine::LogCapture log;
    DataMgr::Instance().Init();
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(SqlData::Keys().size(), PlayerTableTypes::Count + ConfigTableTypes::Count);
    EXPECT_EQ(&DataMgr::Instance().GetSqlService<MissionData>(), &missions);
}

TEST_F(DataMgrTest, DuplicateAndUnknownRegistrationsFail) {
    DataMgr::Instance().Init();
    // TongYong was already registered by Init, so adding it a second time throws even though the
    // connection and flags are acceptable.
    EXPECT_THROW(SqlData::InitSqlData<TongYong>(SqlData::ConfigDbName, SqlOpenFlag::ReadOnly, DataMgr::config()),
                 std::invalid_argument);
    // The three lookups differ for an unregistered type: GetSqlService of SqlData throws,
    // TryGetValue returns false, and DataMgr tries to register the type first.
    EXPECT_THROW(SqlData::GetSqlService<CangKuData>(), std::out_of_range);
    SqlService<CangKuData>* service = nullptr;
    EXPECT_FALSE(SqlData::TryGetValue(service));
    // DataMgr registers an unknown type on Config.db, whose missing table is the database's error.
    EXPECT_THROW(DataMgr::Instance().GetSqlService<CangKuData>(), SqlException);
}

// No Init here: the first lookup has to do the whole start-up itself, which the full key count
// shows, not just register the one table asked for.
TEST_F(DataMgrTest, GetSqlServiceBeforeInitOpensAndRegistersEverything) {
    auto& tongYong = DataMgr::Instance().GetSqlService<TongYong>();
    EXPECT_FALSE(tongYong.tableList().empty());
    EXPECT_EQ(SqlData::Keys().size(), PlayerTableTypes::Count + ConfigTableTypes::Count);
}

TEST_F(DataMgrTest, GetDbTypeReadsTheThousandsDigits) {
    // The expected values fit id / 1000 % 100 with truncation toward zero: 117001 gives 117 and
    // then 17, 999 gives 0, and -23002 keeps its sign as -23.
    const std::pair<int32_t, int32_t> cases[] = {{23002, 23}, {33013, 33}, {1234, 1}, {999, 0},  {15001, 15},
                                                 {20012, 20}, {117001, 17}, {0, 0},    {-23002, -23}};
    for (auto [id, type] : cases) EXPECT_EQ(DataMgr::GetDbType(id), type) << id;
    EXPECT_EQ(DataMgr::GetDbType(31005), static_cast<int32_t>(DbType::Jessica));
}

TEST_F(DataMgrTest, CommonDataReadsLockIdText) {
    DataMgr::Instance().Init();
    EXPECT_EQ(DataMgr::CommonData(33013), "31005");
    // Follows a stored id to its type: the text of row 33007 is parsed as a number, and its
    // thousands digits must name the Ads table.
    EXPECT_EQ(DataMgr::GetDbType(std::stoi(DataMgr::CommonData(33007))), static_cast<int32_t>(DbType::Ads));
    engine::LogCapture log;
    // An unknown id gives empty text and an error naming the id, not an exception. Callers that
    // parse the result as a number must expect the empty case.
    EXPECT_EQ(DataMgr::CommonData(33999), "");
    EXPECT_TRUE(log.HasError("33999"));
}

TEST_F(DataMgrTest, ConfigIsRefreshedAtEveryStartAndPlayerDataKept) {
    DataMgr::Instance().Init();
    // This row is the marker for the player database: it must still be there after the restart,
    // while the config file is replaced.
    auto row = DataMgr::Instance().GetSqlService<AdsSaveData>().Insert(std::make_shared<AdsSaveData>());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->ID, 1);
    StartFresh();
    // Truncates the working config to plain text that is no database. The next Init can only
    // succeed without errors if it copies the packaged file over it before opening.
    std::ofstream(SqlData::WorkingPath(SqlData::ConfigDbName), std::ios::binary | std::ios::trunc) << "edited";

    engine::LogCapture log;
    DataMgr::Instance().Init();
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(ReadFile(SqlData::WorkingPath(SqlData::ConfigDbName)), ReadFile(BuiltPackage(SqlData::ConfigDbName)));
    EXPECT_EQ(DataMgr::Instance().GetSqlService<AdsSaveData>().tableList().size(), 1u);
}

TEST_F(DataMgrTest, UnreadablePackageKeepsTheWorkingCopy) {
    DataMgr::Instance().Init();
    StartFresh();
    // With the packaged file gone the refresh fails, and Init has to go on with the working copy
    // that the first start left behind.
    std::filesystem::remove(SqlData::PackagedPath(SqlData::ConfigDbName));
    engine::LogCapture log;
    DataMgr::Instance().Init();
    EXPECT_TRUE(log.HasError("cannot read the packaged copy"));
    EXPECT_FALSE(DataMgr::Instance().GetSqlService<MissionData>().tableList().empty());
    // The failed refresh must not leave its temporary file next to the working copy.
    EXPECT_FALSE(std::filesystem::exists(SqlData::WorkingPath(SqlData::ConfigDbName).string() + ".tmp"));
}

TEST_F(DataMgrTest, OlderPlayerDatabaseGainsNewTablesEmpty) {
    {
        // Builds a player database that holds a single table, as an earlier program might have
        // left it. The braces release this connection before Init opens the same file.
        auto old = SqlConnection::Open(SqlData::WorkingPath(SqlData::PlayerDbName),
                                       SqlOpenFlag::ReadWrite | SqlOpenFlag::Create, Passphrase());
        SqlTable<PlayerSaveData>::Create(*old);
        old->Execute("INSERT INTO \"PlayerSaveData\" (\"totalCash\") VALUES (5)");
    }
    DataMgr::Instance().Init();
    // Init creates the missing table in the existing file. The row with totalCash 5 below shows
    // that the older table was neither recreated nor emptied.
    EXPECT_TRUE(DataMgr::player()->HasTable("AdsSaveData"));
    EXPECT_TRUE(DataMgr::Instance().GetSqlService<AdsSaveData>().tableList().empty());
    ASSERT_EQ(DataMgr::Instance().GetSqlService<PlayerSaveData>().tableList().size(), 1u);
    EXPECT_EQ(DataMgr::Instance().GetSqlService<PlayerSaveData>().tableList()[0]->totalCash, 5);
}

TEST_F(DataMgrTest, WrongPassphraseIsAClearErrorAndNeverLogged) {
    DataMgr::Instance().Init();  // working copies exist
    StartFresh();
    // Read before the variable is set, because the environment value overrides the content
    // settings and Passphrase() would then return the wrong text.
    const std::string real = Passphrase();
    const std::string wrong = "not-the-passphrase";
    setenv(ContentSettings::EnvironmentName("SqlPassword").c_str(), wrong.c_str(), 1);
    engine::LogCapture log;
    DataMgr::Instance().Init();
    EXPECT_TRUE(log.HasError("Config.db: wrong passphrase or not a database"));
    EXPECT_TRUE(log.HasError("Data.db: wrong passphrase or not a database"));
    // Neither database opened, so no service may be registered: a key here would stand for a table
    // without a connection.
    EXPECT_TRUE(SqlData::Keys().empty());
    // Checks every captured entry, not only the errors, for both passphrases.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(entry.text.find(wrong), std::string::npos);
        EXPECT_EQ(entry.text.find(real), std::string::npos);
    }
    EXPECT_THROW(SqlConnection::Open(SqlData::WorkingPath(SqlData::ConfigDbName), SqlOpenFlag::ReadOnly, wrong),
                 SqlException);
    // Under a passphrase that opens nothing, the player's database is not judged damaged.
    EXPECT_TRUE(engine::AtomicFile::MovedAside(SqlData::WorkingPath(SqlData::PlayerDbName)).empty());
    EXPECT_TRUE(DataMgr::quarantined().empty());
}

TEST_F(DataMgrTest, DeleteDataRemovesThePlayerDatabase) {
    DataMgr::Instance().Init();
    // Fetched before the deletion, as game code would hold it. The reference must still be usable
    // afterwards: inserts return null and log an error, and the cached list is empty.
    auto& ads = DataMgr::Instance().GetSqlService<AdsSaveData>();
    DataMgr::Instance().DeleteData();
    EXPECT_FALSE(std::filesystem::exists(SqlData::WorkingPath(SqlData::PlayerDbName)));
    EXPECT_EQ(DataMgr::player(), nullptr);
    engine::LogCapture log;
    EXPECT_EQ(ads.Insert(std::make_shared<AdsSaveData>()), nullptr);  // unusable, not a crash
    EXPECT_TRUE(log.HasError("closed"));
    EXPECT_TRUE(ads.tableList().empty());
}

TEST_F(DataMgrTest, DisposeClosesBothConnections) {
    DataMgr::Instance().Init();
    // Both connections are fetched before Dispose, since config() and player() return null
    // afterwards and IsOpen could no longer be asked.
    auto config = DataMgr::config();
    auto player = DataMgr::player();
    DataMgr::Instance().Dispose();
    EXPECT_EQ(DataMgr::config(), nullptr);
    EXPECT_EQ(DataMgr::player(), nullptr);
    EXPECT_FALSE(config->IsOpen());
    EXPECT_FALSE(player->IsOpen());
    DataMgr::Instance().Dispose();  // twice is harmless
    // The caches stay readable.
    EXPECT_FALSE(SqlData::GetSqlService<WeaponData>().tableList().empty());
}

// Players of this table take its first row, so the order of tableList must follow the database.
// Row 12001 has to stay in front when the table is edited.
TEST_F(DataMgrTest, FirstRowInDatabaseOrderServesThePlayer) {
    DataMgr::Instance().Init();
    const auto& rows = DataMgr::Instance().GetSqlService<PlayerData>().tableList();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0]->ID, 12001);
    EXPECT_EQ(rows[0]->hp, 100.0f);
}

}  // namespace
}  // namespace Module::Testing

namespace Module::Testing {
namespace {

// Covers the clearing of player data, where writes are blocked before the file is deleted.
class DataMgrWipeTest : public DbTestFolder {
protected:
    void SetUp() override {
        DbTestFolder::SetUp();
        PackageBuiltDatabases();
    }
};

TEST_F(DataMgrWipeTest, BlockedPlayerServicesRefuseWritesAndTheDatabaseIsNotOpenedAgain) {
    auto process = std::make_shared<AsyncLoadProcess>();
    // Init hands back the process it was given, already finished, so a loading sequence can wait
    // on the same object.
    EXPECT_EQ(DataMgr::Instance().Init(process), process);
    EXPECT_TRUE(process->IsDone());
    auto& players = SqlData::GetSqlService<PlayerSaveData>();
    ASSERT_TRUE(players.CanWrite());
    // The block belongs to the database name, so it reaches services that already exist, such as
    // players, and leaves the config services alone.
    SqlData::BlockWrites(SqlData::PlayerDbName);
    EXPECT_TRUE(SqlData::IsBlocked(SqlData::PlayerDbName));
    EXPECT_FALSE(SqlData::IsBlocked(SqlData::ConfigDbName));
    EXPECT_FALSE(players.CanWrite());
    EXPECT_TRUE(DataMgr::Instance().GetSqlService<WeaponData>().DbName() == "Config.db");
    EXPECT_EQ(players.Insert(std::make_shared<PlayerSaveData>()), nullptr);
    EXPECT_TRUE(players.tableList().empty());

    const auto working = SqlData::WorkingPath(SqlData::PlayerDbName);
    // Plants the files that SQLite and an interrupted copy can leave beside the database.
    // DeleteData has to remove them too, as a leftover journal could be applied to a later
    // database of the same name.
    for (const char* companion : {"-journal", "-wal", "-shm", ".tmp"}) {
        auto file = working;
        file += companion;
        std::ofstream(file) << "x";
    }
    DataMgr::Instance().DeleteData();
    // rfind with position 0 matches only at the start of the name, so this rejects Data.db itself
    // and each companion such as Data.db-wal.
    for (const auto& entry : std::filesystem::directory_iterator(working.parent_path()))
        EXPECT_EQ(entry.path().filename().string().rfind("Data.db", 0), std::string::npos) << entry.path();
    // Neither a service lookup nor a new start-up reopens (and so recreates) the player database.
    engine::LogCapture log;
    // The lookup returns the registered, blocked service without an error. The block outlives
    // DeleteData, and only the Init below reports that the data is being cleared.
    EXPECT_EQ(&DataMgr::Instance().GetSqlService<PlayerSaveData>(), &players);
    EXPECT_TRUE(log.Errors().empty());
    DataMgr::Instance().Init();
    EXPECT_TRUE(log.HasError("the data is being cleared"));
    EXPECT_FALSE(std::filesystem::exists(working));
}

}  // namespace
}  // namespace Module::Testing
