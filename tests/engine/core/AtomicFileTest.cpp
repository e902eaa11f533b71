/*
 * Checks on real files how AtomicFile replaces a file whole, cleans up after itself and moves
 * files aside. A write fills a temporary file beside the target, calls an optional hook and then
 * renames the temporary over the target. Moving aside renames the file to a name made of a tag and
 * a time stamp. The tests work in the fixture's temporary folder and judge the outcome by what is
 * on disk afterwards. The test that checks stamps stops the wall clock, which is shared state that
 * the fixture puts back after each test.
 */
#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "TempFolder.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void TearDown() override { WallClock::SetSource(nullptr); }
    // A file that can't be opened reads as an empty string, so a match with non-empty text also
    // proves that the file exists.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before the next line runs. Existing content is dropped.
    static void Put(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // The permission bits without the file type. A failed stat gives 0, which can't be mistaken
    // for the modes expected here.
    static unsigned Mode(const std::filesystem::path& file) {
        struct stat st {};
        return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 07777u : 0u;
    }
    // The clock at 2026-12-29 01:02:03 UTC.
    static void StopTheClock() {
        constexpr int64_t Unix = 1798506123;
        // Unix seconds become clock ticks by scaling, then shifting to the clock's own epoch.
        WallClock::SetSource(std::make_shared<ManualWallClock>(WallClock::UnixEpochTicks + Unix * WallClock::TicksPerSecond));
    }
    tomb::testing::TempFolder folder{"atomic-file"};
    // Initialised from `folder`, so it must stay declared after it.
    std::filesystem::path dir = folder.path();
};

TEST_F(AtomicFileTest, WritesCreateTheFolderAndReplaceTheFileWhole) {
    const auto file = dir / "sub" / "save";
    ASSERT_TRUE(AtomicFile::Write(file, "a long first content"));
    // The second text is shorter on purpose: writing over the old bytes in place would leave the
    // tail of the first.
    ASSERT_TRUE(AtomicFile::Write(file, "short"));
    EXPECT_EQ(Read(file), "short");
    EXPECT_TRUE(AtomicFile::Leftovers(file).empty());
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_EQ(Mode(dir / "sub"), 0700u) << "a folder the write made";
}

TEST_F(AtomicFileTest, AFailedStepLeavesTheOldFileAndSaysWhy) {
    // The folder is a file: the write cannot start.
    Put(dir / "plain", "x");
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(dir / "plain" / "save", "new", &error));
    EXPECT_NE(error.find("cannot write " + (dir / "plain" / "save").string() + ".tmp-"), std::string::npos) << error;
    EXPECT_NE(error.find("Not a directory"), std::string::npos) << error;
    // The target is a folder that holds something: the rename fails, the temporary file goes.
    const auto taken = dir / "taken";
    std::filesystem::create_directories(taken / "inside");
    // A plain file can't be renamed over a folder, so this write gets as far as its last step and
    // must then remove its temporary file.
    EXPECT_FALSE(AtomicFile::Write(taken, "new", &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_TRUE(AtomicFile::Leftovers(taken).empty());
}

TEST_F(AtomicFileTest, TheHookRunsAfterTheFlushBeforeTheRename) {
    const auto file = dir / "save";
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    std::string seen;
    std::filesystem::path temporary;
    ASSERT_TRUE(AtomicFile::Write(file, "new", nullptr, [&](const std::filesystem::path& t) {
        temporary = t;
        // Read inside the hook, this shows both files at once: the temporary already holds "new"
        // while the target still holds "old".
        seen = Read(t) + "/" + Read(file);
    }));
    EXPECT_EQ(seen, "new/old");
    EXPECT_EQ(Read(file), "new");
    // Being in the same folder keeps the rename within one file system, where it can replace the
    // target in one step.
    EXPECT_EQ(temporary.parent_path(), dir);
    EXPECT_EQ(temporary.filename().string().rfind("save.tmp-", 0), 0u) << temporary;
}

TEST_F(AtomicFileTest, EachWriteHasATemporaryNameOfItsOwn) {
    const auto file = dir / "save";
    std::vector<std::filesystem::path> names;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(AtomicFile::Write(file, "x", nullptr, [&](const std::filesystem::path& t) { names.push_back(t); }));
    }
    EXPECT_NE(names[0], names[1]);
    EXPECT_NE(names[1], names[2]);
    EXPECT_NE(names[0], names[2]);
}

TEST_F(AtomicFileTest, ALinkPlantedAtTheOldTemporaryNameIsNotWrittenThrough) {
    const auto file = dir / "prefs.json";
    const auto victim = dir / "victim";
    Put(victim, "precious");
    std::filesystem::create_symlink(victim, dir / "prefs.json.tmp");
    // Opening the fixed name `prefs.json.tmp` would follow the link and put "store" into `victim`.
    // The names used for writing go on after ".tmp-", so the link isn't touched.
    ASSERT_TRUE(AtomicFile::Write(file, "store"));
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_EQ(Read(file), "store");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "prefs.json.tmp")) << "left alone";
    // A leftover, found and removed without following it.
    EXPECT_EQ(AtomicFile::Leftovers(file), std::vector<std::filesystem::path>{dir / "prefs.json.tmp"});
    EXPECT_TRUE(AtomicFile::RemoveLeftovers(file));
    EXPECT_EQ(Read(victim), "precious");
}

TEST_F(AtomicFileTest, MovingAsideNeverReplacesAFileMovedAsideBefore) {
    // With the clock stopped all three moves get the same stamp, which forces the -2 and -3
    // endings.
    StopTheClock();
    const auto file = dir / "SaveData";
    std::vector<std::filesystem::path> aside;
    for (const char* content : {"first", "second", "third"}) {
        Put(file, content);
        auto moved = AtomicFile::MoveAside(file, "corrupt");
        ASSERT_TRUE(moved);
        aside.push_back(*moved);
    }
    EXPECT_EQ(aside[0].filename(), "SaveData.corrupt-20261229-010203");
    EXPECT_EQ(aside[1].filename(), "SaveData.corrupt-20261229-010203-2");
    EXPECT_EQ(aside[2].filename(), "SaveData.corrupt-20261229-010203-3");
    EXPECT_EQ(Read(aside[0]), "first");
    EXPECT_EQ(Read(aside[1]), "second");
    EXPECT_EQ(Read(aside[2]), "third");
    EXPECT_FALSE(std::filesystem::exists(file));
    Put(file, "unread");
    ASSERT_TRUE(AtomicFile::MoveAside(file, "unread"));
    // Two near misses that must not be listed: one has no valid stamp, the other belongs to a file
    // whose name merely begins the same.
    Put(dir / "SaveData.corrupt-notastamp", "");
    Put(dir / "SaveData2.corrupt-20261229-010203", "");
    EXPECT_EQ(AtomicFile::MovedAside(file, "corrupt"), aside);
    // Without a tag every tag counts: three "corrupt" files and one "unread".
    EXPECT_EQ(AtomicFile::MovedAside(file).size(), 4u);
}

TEST_F(AtomicFileTest, MovingAsideAMissingFileSaysWhy) {
    std::string error;
    EXPECT_FALSE(AtomicFile::MoveAside(dir / "none", "corrupt", &error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
