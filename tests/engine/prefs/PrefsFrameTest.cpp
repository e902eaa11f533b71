/*
 * Drives the preference store through a World to check that a step writes a pending change, and
 * that pause and quit write one too. Each test gets an emptied folder named after the process id,
 * and Prefs is reset on both sides so that no open store carries over.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

class PrefsFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("prefs-frame-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        Paths::SetPersistentData(dir_);
        Prefs::Reset();
    }
    void TearDown() override {
        Prefs::Reset();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path File() const { return dir_ / Prefs::FileName; }
    std::filesystem::path dir_;
};

TEST_F(PrefsFrameTest, AChangeIsWrittenAtTheEndOfTheFrame) {
    World world;
    world.Step(0.1f);
    EXPECT_FALSE(Prefs::IsOpen()) << "an idle frame must not open the store";
    Prefs::SetInt("Level", 3);
    EXPECT_FALSE(std::filesystem::exists(File()));
    world.Step(0.1f);
    ASSERT_TRUE(std::filesystem::exists(File()));
    // The reset drops the store held in memory, so the 3 has to come back from the file.
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("Level"), 3);
}

TEST_F(PrefsFrameTest, PauseAndQuitSaveTheStore) {
    World world;
    Prefs::SetString("Name", "a");
    world.SendApplicationPause(true);
    EXPECT_TRUE(std::filesystem::exists(File()));
    Prefs::SetString("Name", "b");
    // The pause already made the file, so only reading back "b" shows that quitting saved as well.
    world.SendApplicationQuit();
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetString("Name").value_or(""), "b");
}

}  // namespace
}  // namespace engine
