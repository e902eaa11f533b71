/*
 * Tests wiping the player's data: files on disk, values held in memory, and the writes that could
 * bring either back before the app quits. A test starts the game, lets a frame write the save,
 * calls Execute and then looks for any file that remains. While the wipe flag is set, saving,
 * database inserts, pause and quit must leave no trace; a restart clears the flag and begins from
 * a first start.
 */
#include "framework/data/ClearData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/data/SaveTestFolder.h"
#include "framework/data/tables/PlayerSaveTables.h"

namespace Module::Testing {
namespace {

class ClearDataTest : public SaveTestFolder {
protected:
    // Every file of the player's data that clear data removes.
    std::vector<std::filesystem::path> PlayerFiles() const {
        // The names with a suffix are samples of temporary files and of copies moved aside, so the
        // wipe has to match by pattern and not only by fixed name.
        std::vector<std::filesystem::path> files;
        for (const char* name : {"prefs.json", "prefs.json.tmp", "Data.db", "Data.db-journal", "Data.db-wal", "Data.db-shm",
                                 "Data.db.tmp", "Data.db.tmp-a1b2c3", "SaveData", "SaveData.tmp", "SaveData.tmp-a1b2c3",
                                 "prefs.json.tmp-a1b2c3", "SaveData.corrupt-20240301-100000",
                                 "SaveData.corrupt-20240301-100000-2", "SaveData.unread-20240301-100000"})
            files.push_back(Persistent() / name);
        return files;
    }
    // Returns names instead of a count so that a failed check shows which file survived.
    std::vector<std::string> Remaining() const {
        std::vector<std::string> left;
        for (const auto& file : PlayerFiles())
            if (std::filesystem::exists(file)) left.push_back(file.filename().string());
        return left;
    }
};

TEST_F(ClearDataTest, NoFileIsLeftAndNothingIsWrittenBackBeforeTheQuit) {
    Start(true);
    LocalSave::Write("Player", "hp|100", "Player");
    // Write only leaves a pending change; the save file checked below appears once a frame has
    // run.
    Frame();
    ASSERT_TRUE(std::filesystem::exists(Persistent() / "prefs.json"));
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    for (const char* leftover : {"Data.db-journal", "Data.db-wal", "Data.db-shm", "Data.db.tmp-a1b2c3", "SaveData.tmp",
                                 "SaveData.tmp-a1b2c3", "prefs.json.tmp", "prefs.json.tmp-a1b2c3",
                                 "SaveData.corrupt-20240301-100000", "SaveData.corrupt-20240301-100000-2",
                                 "SaveData.unread-20240301-100000"})
        std::ofstream(Persistent() / leftover) << "x";
    LocalSave::Write("Player", "hp|1", "Player");  // a change pending in the same frame
    std::vector<std::string> shown;
    std::function<void()> confirm;
    ClearData::SetRestartMessage([&](std::string_view title, std::string_view content, std::string_view option,
                                     std::function<void()> onConfirm) {
        shown = {std::string(title), std::string(content), std::string(option)};
        // The handler keeps the callback without calling it, which holds the app between the wipe
        // and the quit so the test can try writes there.
        confirm = std::move(onConfirm);
    });

    ClearData::Execute();
    EXPECT_TRUE(ClearData::isWiping());
    EXPECT_EQ(Remaining(), std::vector<std::string>{});
    EXPECT_EQ(shown, (std::vector<std::string>{"提醒", "请重新启动游戏", "确定"}));
    EXPECT_FALSE(engine::Application::IsQuitRequested()) << "the app quits when the message is confirmed";
    // The values in memory have to go as well as the file, or a later save of the prefs would
    // write them back.
    EXPECT_FALSE(LocalFileMgr::ContainKey(PlayerInfo::DeviceHashKey));

    // Everything that would write the player's data in the frames before the quit.
    LocalSave::Write("Player", "hp|2", "Player");
    LocalFileMgr::SetInt("EnterGameCount", 9);
    // An insert is refused with null during the wipe, so no new database file is created for it.
    EXPECT_EQ(SqlData::GetSqlService<PlayerSaveData>().Insert(std::make_shared<PlayerSaveData>()), nullptr);
    auto& players = DataMgr::Instance().GetSqlService<PlayerSaveData>();
    EXPECT_FALSE(players.CanWrite());
    GameInfo::RecordLogin();
    Frame();
    Frame();
    world->SendApplicationPause(true);
    engine::Prefs::Save();
    confirm();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // Confirming only requests the quit. Pause and quit are moments when a game usually saves, so
    // the folder is checked once more after both.
    world->SendApplicationQuit();
    EXPECT_EQ(Remaining(), std::vector<std::string>{});
}

TEST_F(ClearDataTest, WithoutAMessageBoxTheMessageIsLoggedAndTheAppQuits) {
    Start();
    engine::LogCapture log;
    // With no message box there is nobody to confirm, so the quit is requested at once.
    ClearData::Execute();
    EXPECT_EQ(log.Infos(), std::vector<std::string>{"提醒: 请重新启动游戏"});
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // A second press while wiping only shows the message again.
    ClearData::Execute();
    EXPECT_EQ(log.Infos().size(), 2u);
}

TEST_F(ClearDataTest, TheNextStartBeginsFromNothing) {
    Start(true);
    Restart(true);
    // A baseline of 2 makes the later count of 1 proof of a reset.
    ASSERT_EQ(GameInfo::enterGameCount(), 2);
    LocalSave::Write("Player", "hp|100", "Player");
    Frame();
    ClearData::Execute();
    clock->AdvanceSeconds(10);
    Restart(true);
    EXPECT_FALSE(ClearData::isWiping());
    EXPECT_EQ(GameInfo::enterGameCount(), 1);
    EXPECT_EQ(GameInfo::LoginCount(), 1);
    EXPECT_EQ(SqlData::GetSqlService<PlayerSaveData>().tableList().size(), 1u);
    EXPECT_TRUE(LocalSaveFile::Find(LocalSave::savePath)->info().empty());
    // Writing must work again after the restart; the value is read back after yet another start to
    // show that it reached the disk.
    LocalSave::Write("Player", "hp|5", "Player");
    Frame();
    Restart();
    EXPECT_EQ(LocalSave::Read("Player"), "hp|5");
}

}  // namespace
}  // namespace Module::Testing
