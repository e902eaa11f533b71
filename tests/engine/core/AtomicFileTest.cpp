#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace engine {
namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("atomic-file-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::filesystem::path dir;
};

TEST_F(AtomicFileTest, WritesCreateTheFolderAndReplaceTheFileWhole) {
    const auto file = dir / "sub" / "save";
    EXPECT_EQ(AtomicFile::TemporaryPath(file), dir / "sub" / "save.tmp");
    ASSERT_TRUE(AtomicFile::Write(file, "a long first content"));
    ASSERT_TRUE(AtomicFile::Write(file, "short"));
    EXPECT_EQ(Read(file), "short");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(file)));
}

TEST_F(AtomicFileTest, AFailedStepLeavesTheOldFileAndSaysWhy) {
    const auto file = dir / "save";
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    // The temporary path is taken by a folder: the write cannot start.
    std::filesystem::create_directories(AtomicFile::TemporaryPath(file));
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(file, "new", &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(Read(file), "old");
    std::filesystem::remove(AtomicFile::TemporaryPath(file));
    // The target is a folder that holds something: the rename fails, the temporary file goes.
    const auto folder = dir / "taken";
    std::filesystem::create_directories(folder / "inside");
    EXPECT_FALSE(AtomicFile::Write(folder, "new", &error));
    EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TemporaryPath(folder)));
}

TEST_F(AtomicFileTest, TheHookRunsAfterTheFlushBeforeTheRename) {
    const auto file = dir / "save";
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    std::string seen;
    ASSERT_TRUE(AtomicFile::Write(file, "new", nullptr, [&](const std::filesystem::path& temporary) {
        seen = Read(temporary) + "/" + Read(file);
    }));
    EXPECT_EQ(seen, "new/old");
    EXPECT_EQ(Read(file), "new");
}

}  // namespace
}  // namespace engine
