/*
 * Checks how the player id comes about, how long it lasts and what renews it. The id depends on a
 * device hash kept in the preference store and on the time in a first-start row of the player
 * database. The fixture's Start, Stop and Restart play successive processes over one data folder,
 * so a test can remove one of these inputs between two starts. The manual clock is moved between
 * starts, because an id made from a fresh time would then show up as a different one.
 */
#include "framework/data/PlayerInfo.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "framework/core/EncryptionHelper.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/data/SaveTestFolder.h"
#include "framework/data/tables/PlayerSaveTables.h"

namespace Module::Testing {
namespace {

class PlayerInfoTest : public SaveTestFolder {};

// The shape of an MD5 digest in lowercase hex. The length test is needed because the character
// search alone would accept an empty or short string.
bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST_F(PlayerInfoTest, TheIdIsStableAcrossProcessesOnOneInstallation) {
    Start();
    const std::string first = PlayerInfo::pid();
    EXPECT_TRUE(IsHexId(first));
    const auto hash = LocalFileMgr::GetString(PlayerInfo::DeviceHashKey);
    ASSERT_TRUE(hash.has_value());
    EXPECT_TRUE(IsHexId(*hash));
    EXPECT_NE(*hash, first);
    EXPECT_EQ(SqlData::GetSqlService<PlayerInfoSaveData>().tableList().size(), 1u);

    // An hour passes, so a first-start time taken again at the second start would change the id.
    clock->AdvanceSeconds(3600);
    Restart();
    EXPECT_EQ(PlayerInfo::pid(), first);
    EXPECT_EQ(SqlData::GetSqlService<PlayerInfoSaveData>().tableList().size(), 1u) << "the first-start row is written once";
}

TEST_F(PlayerInfoTest, AClearedPreferenceStoreAloneGivesTheSameId) {
    Start();
    const std::string first = PlayerInfo::pid();
    Stop();
    // Only the stored hash goes; the first-start row stays in the database, so the recomputed id
    // has both of its old inputs.
    std::filesystem::remove(Persistent() / engine::Prefs::FileName);
    clock->AdvanceSeconds(60);
    Start();
    EXPECT_EQ(PlayerInfo::pid(), first) << "the device hash is recomputed from the same device";
}

TEST_F(PlayerInfoTest, ClearDataAndARestartGiveANewIdUnderWhichTheOldSaveIsGone) {
    Start();
    const std::string first = PlayerInfo::pid();
    LocalSave::Write("Player", "hp|100", "Player");
    // One frame runs LocalSaveFile::Update, so the save gets its tick before the data is cleared.
    Frame();
    ClearData::Execute();
    EXPECT_EQ(PlayerInfo::pid(), first) << "never recomputed within the process";
    // The device stays the same, so only a new first-start time can change the id. Without this
    // step the new row would hold 10:00:00 again and lead to the old id.
    clock->AdvanceSeconds(5);
    Restart();
    const std::string second = PlayerInfo::pid();
    EXPECT_TRUE(IsHexId(second));
    EXPECT_NE(second, first);
    EXPECT_FALSE(LocalSave::hasSave());
    Restart();
    EXPECT_EQ(PlayerInfo::pid(), second);
}

TEST_F(PlayerInfoTest, WithoutTheFirstStartRowThereIsNoIdYet) {
    // Goes through the start-up by hand instead of calling Start(), which would run
    // PlayerInfo::Init and create the row.
    world = std::make_unique<engine::World>();
    auto process = std::make_shared<AsyncLoadProcess>();
    DataMgr::Instance().Init(process);
    engine::LogCapture log;
    EXPECT_EQ(PlayerInfo::pid(), "");
    EXPECT_TRUE(log.HasError("needs the first-start row"));
    // The start-up step creates the row; the id is then computed (nothing was cached before).
    process->Reset();
    EXPECT_EQ(PlayerInfo::Init(process), process);
    EXPECT_TRUE(process->IsDone());
    EXPECT_TRUE(IsHexId(PlayerInfo::pid()));
    const auto row = SqlData::GetSqlService<PlayerInfoSaveData>().tableList().front();
    // The clock has not moved since SetUp, so the row holds exactly the fixture's starting time.
    EXPECT_EQ(row->creatDataTime, "2024-03-01 10:00:00");
}

TEST_F(PlayerInfoTest, TheStepCompletesWhenThePlayerTablesAreMissing) {
    // DataMgr is not initialised here, so no player table is registered; the step must still
    // complete the process it was given.
    auto process = std::make_shared<AsyncLoadProcess>();
    EXPECT_EQ(PlayerInfo::Init(process), process);
    EXPECT_TRUE(process->IsDone());
    EXPECT_EQ(PlayerInfo::Init(nullptr), nullptr);
}

TEST_F(PlayerInfoTest, NoKeyMaterialReachesTheLog) {
    // Capturing begins before the first start, so messages from the start-up steps are searched
    // too.
    engine::LogCapture log;
    Start(true);
    LocalSave::Write("Player", "hp|100", "Player");
    Frame();
    Stop();
    {
        // The next start has to read a save that cannot be decoded, which brings the messages of
        // that failure into the search.
        std::ofstream(SaveFile(), std::ios::trunc) << "garbage";
    }
    Start(true);
    const std::string pid = PlayerInfo::pid();
    const std::string hash = *LocalFileMgr::GetString(PlayerInfo::DeviceHashKey);
    const std::string saveKey = EncryptionHelper::MD5Encrypt(pid + "qorvantek");
    // With no entries at all the loop below would pass without checking anything.
    ASSERT_FALSE(log.Entries().empty());
    for (const auto& entry : log.Entries()) {
        for (const std::string& secret : {pid, hash, saveKey, engine::Device::Info().uniqueId, std::string("qorvantek")}) {
            EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
        }
    }
}

}  // namespace
}  // namespace Module::Testing
