#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("prefs_" + std::to_string(::getpid()) + "_" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        file = dir / "prefs.json";
    }
    void TearDown() override {
        Prefs::Reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir, file;
};

TEST_F(PrefsStoreTest, ValuesSurviveAReopen) {
    {
        PrefsStore store(file);
        store.SetInt("LoginDay", 3);
        store.SetFloat("LocalClock7", 12.625f);
        store.SetFloat("tiny", 1e-40f);
        store.SetString("LanguageSetting", "中文|1");
        store.SetString("empty", "");
        EXPECT_TRUE(store.IsDirty());
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.IsDirty());
    }
    PrefsStore again(file);
    EXPECT_EQ(again.GetInt("LoginDay"), 3);
    EXPECT_EQ(again.GetFloat("LocalClock7"), 12.625f);
    EXPECT_EQ(again.GetFloat("tiny"), 1e-40f);
    EXPECT_EQ(again.GetString("LanguageSetting"), "中文|1");
    EXPECT_EQ(again.GetString("empty"), "");
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_EQ(again.Count(), 5u);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
}

TEST_F(PrefsStoreTest, WrongTypeOrMissingKeyGivesTheDefault) {
    PrefsStore store(file);
    store.SetString("s", "5");
    store.SetInt("i", 5);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("i", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("i"), std::nullopt);
    EXPECT_EQ(store.GetString("missing", "d"), "d");
    store.SetFloat("i", 1.5f);  // a new type replaces the old value
    EXPECT_EQ(store.GetInt("i", 0), 0);
    EXPECT_EQ(store.GetFloat("i"), 1.5f);
}

TEST_F(PrefsStoreTest, FlushWritesOnlyWhenSomethingChanged) {
    PrefsStore store(file);
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_FALSE(std::filesystem::exists(file));
    store.SetInt("a", 1);
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_TRUE(std::filesystem::exists(file));
    const auto written = std::filesystem::last_write_time(file);
    store.SetInt("a", 1);  // same value: nothing changed
    EXPECT_FALSE(store.IsDirty());
    store.DeleteKey("missing");
    EXPECT_FALSE(store.IsDirty());
    store.DeleteKey("a");
    EXPECT_TRUE(store.IsDirty());
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_GE(std::filesystem::last_write_time(file), written);
    EXPECT_FALSE(PrefsStore(file).HasKey("a"));
}

TEST_F(PrefsStoreTest, ACrashBetweenWriteAndRenameKeepsTheOldStore) {
    {
        PrefsStore store(file);
        store.SetInt("coins", 100);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EXIT(
        {
            PrefsStore store(file);
            store.SetInt("coins", 999);
            store.SetBeforeRenameHook([](const std::filesystem::path&) { std::_Exit(3); });
            store.Save();
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.tmp"));  // the interrupted write
    PrefsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("coins"), 100);
    reopened.SetInt("coins", 101);
    EXPECT_TRUE(reopened.Save());
    EXPECT_EQ(PrefsStore(file).GetInt("coins"), 101);
}

TEST_F(PrefsStoreTest, ADamagedFileIsLoggedAndStartsEmpty) {
    std::filesystem::create_directories(dir);
    std::ofstream(file) << "{\"format\":\"prefs/1\",\"ints\":{\"a\":";
    LogCapture capture;
    PrefsStore store(file);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(capture.HasError("unreadable preference file"));
}

TEST_F(PrefsStoreTest, AFailedWriteIsReportedAndStaysDirty) {
    std::filesystem::create_directories(file);  // a folder where the file should be
    LogCapture capture;
    PrefsStore store(file);
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
    EXPECT_FALSE(capture.Errors().empty());
}

TEST_F(PrefsStoreTest, TheProcessStoreLivesInThePersistentDataFolder) {
    const auto before = Paths::PersistentData();
    Paths::SetPersistentData(dir);
    Prefs::Reset();
    Prefs::SetString("deviceUniqueIdentifier", "0123456789abcdef0123456789abcdef");
    Prefs::DeleteAll();
    Prefs::SetInt("EnterGameCount", 2);
    EXPECT_TRUE(Prefs::FlushIfDirty());
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("EnterGameCount"), 2);
    EXPECT_FALSE(Prefs::HasKey("deviceUniqueIdentifier"));
    EXPECT_EQ(Prefs::Store().File(), dir / "prefs.json");
    Paths::SetPersistentData(before);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(PrefsStoreWipe, BlockedWritesWriteNothingAndRemoveFileDeletesTheStore) {
    const auto dir = std::filesystem::temp_directory_path() / ("prefs-wipe-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    const auto file = dir / "prefs.json";
    PrefsStore store(file);
    store.SetInt("coins", 5);
    ASSERT_TRUE(store.Save());
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "prefs.json.tmp") << "left over";
    store.BlockWrites();
    EXPECT_TRUE(store.writesBlocked());
    EXPECT_TRUE(store.RemoveFile());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
    store.SetInt("coins", 6);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written back while wiping";
    EXPECT_EQ(store.GetInt("coins"), 6);
    EXPECT_FALSE(store.RemoveFile()) << "no file left to remove";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
