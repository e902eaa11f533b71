/*
 * Checks the typed access to locally stored values: defaults for missing keys, the text that
 * booleans, dates, lists and pairs turn into, and reading whole files. Many tests write through a
 * typed setter and look at the raw text with GetString, which pins down the stored format. The
 * fixture gives each test its own data directory and resets the preferences around it, so no key
 * passes from one test to the next.
 */
#include "framework/core/LocalFileMgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/prefs/Prefs.h"
#include "framework/shell/GMHelper.h"

namespace Module {
namespace {

class LocalFileMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep parallel runs and neighbouring tests out of each
        // other's directory.
        dir = std::filesystem::temp_directory_path() / ("lfm_" + std::to_string(::getpid()) + "_" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        // The old path has to be read before it is replaced, or TearDown could not put it back.
        before = engine::Paths::PersistentData();
        engine::Paths::SetPersistentData(dir);
        // Drops the values held in memory, which would otherwise still answer after the path has
        // changed.
        engine::Prefs::Reset();
    }
    void TearDown() override {
        engine::Prefs::Reset();
        engine::Paths::SetPersistentData(before);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir, before;
};

TEST_F(LocalFileMgrTest, TypedValuesAndDefaults) {
    EXPECT_EQ(LocalFileMgr::GetString("none"), std::nullopt);
    EXPECT_EQ(LocalFileMgr::GetInt("LoginDay"), 0);
    // The default is only returned and not stored; a stored value takes precedence over it.
    EXPECT_EQ(LocalFileMgr::GetInt("LoginDay", 7), 7);
    LocalFileMgr::SetInt("LoginDay", 3);
    EXPECT_EQ(LocalFileMgr::GetInt("LoginDay", 7), 3);
    {
        engine::LogCapture capture;
        EXPECT_EQ(LocalFileMgr::GetFloat("LocalClock1"), 0.0f);
        // Comparing the whole list shows that a missing float logs exactly one error, besides
        // returning 0.
        EXPECT_EQ(capture.Errors(), std::vector<std::string>{"本地不存在LocalClock1的值"});
    }
    LocalFileMgr::SetFloat("LocalClock1", 2.5f);
    EXPECT_EQ(LocalFileMgr::GetFloat("LocalClock1"), 2.5f);
    LocalFileMgr::SetString("name", "玩家");
    EXPECT_EQ(LocalFileMgr::GetString("name"), "玩家");
}

TEST_F(LocalFileMgrTest, BooleansAreTrueAndFalseTexts) {
    EXPECT_FALSE(LocalFileMgr::GetBool("MusicSetting"));
    LocalFileMgr::SetBool("MusicSetting", true);
    EXPECT_EQ(LocalFileMgr::GetString("MusicSetting"), "True");
    EXPECT_TRUE(LocalFileMgr::GetBool("MusicSetting"));
    LocalFileMgr::SetBool("MusicSetting", false);
    EXPECT_EQ(LocalFileMgr::GetString("MusicSetting"), "False");
    // Reading also accepts the lower-case spelling, but "1" does not count as true.
    LocalFileMgr::SetString("flag", "true");
    EXPECT_TRUE(LocalFileMgr::GetBool("flag"));
    LocalFileMgr::SetString("flag", "1");
    EXPECT_FALSE(LocalFileMgr::GetBool("flag"));
}

TEST_F(LocalFileMgrTest, DatesUseTheInvariantStoredForm) {
    EXPECT_EQ(LocalFileMgr::GetDateTime("LoginTime"), DateTime::MinValue);
    // The half second is lost on purpose of the format: the stored text ends at whole seconds, so
    // the value read back has none.
    const DateTime t(2024, 12, 31, 23, 59, 59, 500);
    LocalFileMgr::SetDateTime("LoginTime", t);
    EXPECT_EQ(LocalFileMgr::GetString("LoginTime"), "2024-12-31 23:59:59");
    EXPECT_EQ(LocalFileMgr::GetDateTime("LoginTime"), DateTime(2024, 12, 31, 23, 59, 59));
    // Text in another date format reads as MinValue, just like a missing key.
    LocalFileMgr::SetString("LoginTime", "12/31/2024 11:59:59 PM");
    EXPECT_EQ(LocalFileMgr::GetDateTime("LoginTime"), DateTime::MinValue);
}

TEST_F(LocalFileMgrTest, KeysAndMarkers) {
    // Record stores an empty text, so the key exists and reads as "" instead of as no value.
    LocalFileMgr::Record("hint_shown");
    EXPECT_TRUE(LocalFileMgr::ContainKey("hint_shown"));
    EXPECT_EQ(LocalFileMgr::GetString("hint_shown"), "");
    EXPECT_TRUE(LocalFileMgr::RemoveKey("hint_shown"));
    // The result tells whether there was a key to remove, so the second call returns false.
    EXPECT_FALSE(LocalFileMgr::RemoveKey("hint_shown"));
    LocalFileMgr::SetInt("a", 1);
    LocalFileMgr::SetInt("b", 2);
    LocalFileMgr::RemoveAllKey();
    EXPECT_FALSE(LocalFileMgr::ContainKey("a"));
    LocalFileMgr::SetInt("c", 3);
    // Clears the same store that LocalFileMgr writes to.
    GMHelper::ClearCache();
    EXPECT_FALSE(LocalFileMgr::ContainKey("c"));
    int process = 0;
    EXPECT_EQ(GMHelper::Init(&process), &process);
}

TEST_F(LocalFileMgrTest, StringArrays) {
    {
        engine::LogCapture capture;
        EXPECT_EQ(LocalFileMgr::GetStringArray("list"), std::nullopt);
        EXPECT_TRUE(capture.HasError("本地不存在list的值"));
    }
    // The first item creates the key without a leading comma.
    for (const char* item : {"a", "b", "c"}) LocalFileMgr::AddStringArray("list", item);
    EXPECT_EQ(LocalFileMgr::GetString("list"), "a,b,c");
    LocalFileMgr::RemoveStringArrayAtIndex("list", 1);
    EXPECT_EQ(LocalFileMgr::GetString("list"), "a,c");
    // An index past the end or below zero changes nothing, and a missing key is not created by the
    // attempt.
    LocalFileMgr::RemoveStringArrayAtIndex("list", 5);
    LocalFileMgr::RemoveStringArrayAtIndex("list", -1);
    LocalFileMgr::RemoveStringArrayAtIndex("missing", 0);
    EXPECT_FALSE(LocalFileMgr::ContainKey("missing"));
    EXPECT_EQ(LocalFileMgr::GetStringArray("list"), (std::vector<std::string>{"a", "c"}));
    // An existing but empty text counts as a list with one empty item, so adding "x" gives ",x"
    // and not "x".
    LocalFileMgr::Record("blank");
    LocalFileMgr::AddStringArray("blank", "x");
    EXPECT_EQ(LocalFileMgr::GetString("blank"), ",x");
}

TEST_F(LocalFileMgrTest, Pairs) {
    // Both numbers are exact in binary, so the round trip can be compared without a tolerance. The
    // separator must be the same for writing and reading.
    LocalFileMgr::SetVector2("GameUI_Attack", {1.5f, -2.25f}, "|");
    EXPECT_EQ(LocalFileMgr::GetString("GameUI_Attack"), "1.5|-2.25");
    EXPECT_EQ(LocalFileMgr::GetVector2("GameUI_Attack", '|'), glm::vec2(1.5f, -2.25f));
    LocalFileMgr::SetVector2Int("grid", {3, -4}, '_');
    EXPECT_EQ(LocalFileMgr::GetString("grid"), "3_-4");
    EXPECT_EQ(LocalFileMgr::GetVector2Int("grid", '_'), glm::ivec2(3, -4));
    // With one part only, the second component stays 0.
    LocalFileMgr::SetString("one", "7");
    EXPECT_EQ(LocalFileMgr::GetVector2Int("one", '_'), glm::ivec2(7, 0));
    EXPECT_EQ(LocalFileMgr::GetVector2("missing", '|'), glm::vec2(0, 0));
}

TEST_F(LocalFileMgrTest, ValuesReachTheFileAtTheNextFlush) {
    LocalFileMgr::SetInt("EnterGameCount", 5);
    EXPECT_TRUE(engine::Prefs::FlushIfDirty());
    // Forgets the values in memory, so the 5 read next can only come from the flushed file.
    engine::Prefs::Reset();
    EXPECT_EQ(LocalFileMgr::GetInt("EnterGameCount"), 5);
}

TEST_F(LocalFileMgrTest, FileBytes) {
    // An output stream does not create directories, so this one must exist before the file is
    // written.
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "pic.bin", std::ios::binary) << "foobar";
    EXPECT_EQ(LocalFileMgr::GetBuffer(dir / "pic.bin"), (std::vector<uint8_t>{'f', 'o', 'o', 'b', 'a', 'r'}));
    EXPECT_EQ(LocalFileMgr::PicToBase64(dir / "pic.bin"), "Zm9vYmFy");
    // Capturing starts after the successful reads, so an error found here belongs to the missing
    // file.
    engine::LogCapture capture;
    EXPECT_EQ(LocalFileMgr::GetBuffer(dir / "none.bin"), std::nullopt);
    EXPECT_FALSE(capture.Errors().empty());
}

}  // namespace
}  // namespace Module
