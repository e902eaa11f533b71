/*
 * Exercises the encrypted local save: entries are changed in memory, the next frame writes them in
 * one go, and a restart reads them back. LocalSave adds the running mission to the keys and passes
 * on to LocalSaveFile, which holds the entries, the changed mark and the file. Frame drives the
 * writing, so a change is on disk only after it. The rest covers files that cannot be read or
 * written: damaged ones are moved aside, ones that may still be readable under another key are
 * kept, and failed writes are tried again.
 */
#include "framework/data/LocalSaveFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/core/EncryptionHelper.h"
#include "framework/data/SaveTestFolder.h"

namespace Module::Testing {
namespace {

// Starts the game in SetUp, so the save is registered and the tests begin with an empty one.
class LocalSaveFileTest : public SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        Start();
    }

    static std::string ReadAll(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void WriteAll(const std::filesystem::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    // Looks the save up again on each call, so it can be used after a Restart. It needs a started
    // game, because Find returns null for an unregistered name.
    static const LocalSaveFile& Save() { return *LocalSaveFile::Find(LocalSave::savePath); }
};

// A level component that saves itself.
class SavedDoor : public ILocalSave {
public:
    std::string localGroup() const override { return "Props"; }
    std::string localUid() const override { return "Door_3"; }
    // The number rises with each call, so the stored text tells how often the component was asked:
    // two writes must leave open|2.
    std::string GetWriteDate() override { return "open|" + std::to_string(++writes); }
    int writes = 0;
};

TEST_F(LocalSaveFileTest, ARoundTripAcrossARestartKeepsTheEntriesTheirOrderAndTheMissionPrefix) {
    // Set before the first write, because the mission becomes part of the key: with 17001 the key
    // Player is stored as 17001Player.
    TestMissionId() = 17001;
    SavedDoor door;
    LocalSave::Write("Player", "hp|100", "Player");
    LocalSave::Write(door);
    LocalSaveFile::SetString(LocalSave::savePath, {"Run", "Mission", "17001"});  // unprefixed, as the level run writes it
    LocalSave::Write("Player", "hp|80", "Player");  // replaces in place, keeps the last data
    LocalSave::Write(door);
    Frame();
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    // The order is that of the first writes: the second write of Player and of the door changed
    // their values but not their places.
    const std::vector<LocalSaveInfo> expected{
        {"Player", "17001Player", "hp|80"}, {"Props", "17001Door_3", "open|2"}, {"Run", "Mission", "17001"}};
    EXPECT_EQ(Save().info(), expected);

    Restart();
    // Clearing the mission shows that the prefix comes from the running mission at the time of the
    // call, not from the file: the entry is there, but Read looks for another key.
    TestMissionId() = 0;
    EXPECT_EQ(Save().info(), expected);
    // Loading must not count as a change, or each start would rewrite the file.
    EXPECT_FALSE(Save().isChanged());
    EXPECT_TRUE(LocalSave::hasSave());
    EXPECT_EQ(LocalSave::Read("Player"), std::nullopt) << "outside the mission the key has another prefix";
    TestMissionId() = 17001;
    EXPECT_EQ(LocalSave::Read("Player"), "hp|80");
    EXPECT_EQ(LocalSave::Read(door), "open|2");
    EXPECT_EQ(LocalSaveFile::GetString(LocalSave::savePath, "Mission"), "17001");
    EXPECT_EQ(LocalSave::ReadGroup("Props"), (std::vector<std::string>{"open|2"}));
}

TEST_F(LocalSaveFileTest, EntryOperationsFollowTheirRules) {
    // Nothing registered under another name: lookups give none, writes are ignored.
    LocalSaveFile::SetString("Other", {"g", "k", "v"});
    EXPECT_EQ(LocalSaveFile::GetString("Other", "k"), std::nullopt);
    EXPECT_EQ(LocalSaveFile::GetGroup("Other", "g"), std::nullopt);
    EXPECT_EQ(LocalSaveFile::Find("Other"), nullptr);
    // An empty file gives no group at all; a file with entries an empty group.
    EXPECT_EQ(LocalSave::ReadGroup("Bag"), std::nullopt);
    TestMissionId() = 17001;
    LocalSave::Write("Player", "p", "Player");
    LocalSave::Write("Item_1", "a", "Bag");
    LocalSave::Write("Item_2", "b", "Bag");
    LocalSave::Write("Monster_1", "m", "Monsters");
    EXPECT_EQ(LocalSave::ReadGroup("Drops"), std::vector<std::string>{});
    EXPECT_EQ(LocalSave::ReadGroup("Bag"), (std::vector<std::string>{"a", "b"}));
    // Delete removes the prefixed key; DeleteGroup every entry of the group.
    LocalSave::Delete("Player");
    EXPECT_EQ(LocalSave::Read("Player"), std::nullopt);
    LocalSave::DeleteGroup("Bag");
    EXPECT_EQ(LocalSave::ReadGroup("Bag"), std::vector<std::string>{});
    // Only the monster is left, which also shows that DeleteGroup did not reach into other groups.
    EXPECT_EQ(Save().info(), (std::vector<LocalSaveInfo>{{"Monsters", "17001Monster_1", "m"}}));
    // A deleted key loses its place: written again, Player now comes after the monster, and the
    // restart keeps that order.
    LocalSave::Write("Player", "q", "Player");
    Frame();
    Restart();
    EXPECT_EQ(Save().info(), (std::vector<LocalSaveInfo>{{"Monsters", "17001Monster_1", "m"}, {"Player", "17001Player", "q"}}));
    // Registering the same name again keeps the file as it is.
    engine::LogCapture log;
    // The second registration must neither clear the entries in memory nor load the file over
    // them; it only logs an error.
    LocalSaveFile::InitLocalFile(LocalSave::savePath);
    EXPECT_TRUE(log.HasError("already registered"));
    EXPECT_EQ(Save().info().size(), 2u);
}

TEST_F(LocalSaveFileTest, EveryChangeOfAFrameReachesTheDiskInOneWrite) {
    int writes = 0;
    // The hook runs once per write, after the temporary file is complete and before it replaces
    // the old one, so it counts the actual writes.
    LocalSaveFile::SetBeforeRenameHook([&](const std::filesystem::path&) { ++writes; });
    // Fifty writes go to ten keys, the later ones replacing the earlier: Monster_9 is written last
    // with i = 49. Deleting Monster_0 below leaves nine entries.
    for (int i = 0; i < 50; ++i) LocalSave::Write("Monster_" + std::to_string(i % 10), std::to_string(i), "Monsters");
    LocalSave::DeleteGroup("Nothing");  // removes nothing, marks nothing
    EXPECT_TRUE(Save().isChanged());
    Frame();
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(Save().isChanged());
    Frame();
    Frame();
    EXPECT_EQ(writes, 1) << "frames without changes write nothing";
    LocalSave::Delete("Monster_0");
    // Removing a key that is gone is no error. The first deletion already marked the save as
    // changed, so both together cost one write.
    LocalSave::Delete("Monster_0");  // already gone
    Frame();
    EXPECT_EQ(writes, 2);
    Restart();
    EXPECT_EQ(Save().info().size(), 9u);
    EXPECT_EQ(LocalSave::Read("Monster_9"), "49");
}

TEST_F(LocalSaveFileTest, ACrashBetweenWritingAndRenamingKeepsThePreviousFileReadable) {
    LocalSave::Write("Player", "hp|100", "Player");
    Frame();
    // The block runs in a child process, so its change to hp|1 and its hook never reach this one.
    // _Exit ends the child between writing and renaming without running destructors, and the
    // parent sees only what is left on disk.
    EXPECT_EXIT(
        {
            LocalSave::Write("Player", "hp|1", "Player");
            LocalSaveFile::SetBeforeRenameHook([](const std::filesystem::path&) { std::_Exit(3); });
            Frame();
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(engine::AtomicFile::Leftovers(SaveFile()).size(), 1u) << "the interrupted write";
    Restart();
    // The start has to ignore the leftover and read the real file, which still holds the state
    // before the crash.
    EXPECT_EQ(LocalSave::Read("Player"), "hp|100");
    LocalSave::Write("Player", "hp|90", "Player");
    Frame();
    // A normal write makes its own temporary file and does not clean up older ones, so the count
    // stays at 1.
    EXPECT_EQ(engine::AtomicFile::Leftovers(SaveFile()).size(), 1u) << "a leftover is only removed with the file";
    Restart();
    EXPECT_EQ(LocalSave::Read("Player"), "hp|90");
}

TEST_F(LocalSaveFileTest, AFailedWriteIsLoggedOnceStaysChangedAndIsTriedAgainNextFrame) {
    LocalSave::Write("Player", "hp|100", "Player");
    Frame();
    // The hook throws on the first three tries and lets the fourth through, which matches the
    // three frames below and the one after them.
    int failuresLeft = 3;
    LocalSaveFile::SetBeforeRenameHook([&](const std::filesystem::path&) {
        if (failuresLeft > 0) {
            --failuresLeft;
            throw std::runtime_error("disk full");
        }
    });
    LocalSave::Write("Player", "hp|50", "Player");
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        // A failed write must not throw out of the frame. The changed mark has to stay set, since
        // it is what makes the next frame try again.
        EXPECT_NO_THROW(Frame());
        EXPECT_TRUE(Save().isChanged());
    }
    // Comparing the whole list shows that three failures gave a single message. The success that
    // ends the series is logged once as well, with the number of failed tries.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"LocalSaveFile: SaveData not written: disk full"});
    Frame();
    EXPECT_FALSE(Save().isChanged());
    EXPECT_EQ(log.Infos(), std::vector<std::string>{"LocalSaveFile: SaveData written after 3 failed tries"});
    Restart();
    EXPECT_EQ(LocalSave::Read("Player"), "hp|50");
}

TEST_F(LocalSaveFileTest, ADamagedFileIsMovedAsideUnderANewNameEachTimeAndTheSaveStartsEmpty) {
    LocalSave::Write("Player", "hp|100", "Player");
    Frame();
    const std::string good = ReadAll(SaveFile());
    const std::string pid = PlayerInfo::pid();
    // Built from the player id in the same way as the save's own key, so the two entries-shape
    // cases below decrypt correctly and fail only at the structure check.
    const std::string key = EncryptionHelper::MD5Encrypt(pid + "qorvantek");
    // A damaged content and the part of the log message that must name its cause.
    struct Case {
        const char* name;
        std::string content;
        const char* reason;
    };
    std::string flipped = good;
    // Picks a replacement that differs from the character in place: an A becomes B, anything else
    // becomes A. Without the choice, a file with an A there would stay undamaged.
    flipped[flipped.size() - 10] = flipped[flipped.size() - 10] == 'A' ? 'B' : 'A';
    // The cases fail at two stages: decryption, and the check for a list of entries. The first
    // entries-shape case is an object instead of a list; the second is a list whose key is a
    // number instead of text.
    const Case cases[] = {
        {"not Base64", "this is not a save file!", "does not decrypt"},
        {"truncated", good.substr(0, good.size() / 2), "does not decrypt"},
        {"a changed character", flipped, "does not decrypt"},
        {"not a list of entries", *EncryptionHelper::AesEncrypt(R"({"group":"g"})", key), "not a list of entries"},
        {"an entry of the wrong shape", *EncryptionHelper::AesEncrypt(R"([{"group":"g","key":7,"value":"v"}])", key),
         "not a list of entries"},
        {"empty", "", "does not decrypt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stopped first, so the file is replaced while no game is running and is met by the next
        // Start.
        Stop();
        WriteAll(SaveFile(), c.content);
        engine::LogCapture log;
        Start();
        // Exactly one error, asserted because the lines below index into the list.
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.HasError("SaveData is unusable")) << log.Errors()[0];
        EXPECT_TRUE(log.HasError(c.reason)) << log.Errors()[0];
        EXPECT_TRUE(log.HasError("kept as SaveData.corrupt-20240301-"));
        // The player id goes into the save key, so the message must not contain it.
        EXPECT_EQ(log.Errors()[0].find(pid), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(SaveFile()));
        EXPECT_TRUE(Save().info().empty());
        EXPECT_FALSE(LocalSave::hasSave());
    }
    // Every damaged file is kept as it was, none replaced by a later one.
    const auto aside = engine::AtomicFile::MovedAside(SaveFile(), "corrupt");
    ASSERT_EQ(aside.size(), std::size(cases));
    // Compares by position, so it relies on MovedAside listing the files in the order they were
    // moved. The names have to stay distinct although the cases share the same date.
    for (size_t i = 0; i < aside.size(); ++i) EXPECT_EQ(ReadAll(aside[i]), cases[i].content) << cases[i].name;
    // The next save starts a new file; the ones moved aside stay.
    LocalSave::Write("Player", "hp|7", "Player");
    Frame();
    Restart();
    EXPECT_EQ(LocalSave::Read("Player"), "hp|7");
    EXPECT_EQ(engine::AtomicFile::MovedAside(SaveFile()).size(), std::size(cases));
}

TEST_F(LocalSaveFileTest, AFileWrittenUnderAnotherKeyIsKeptInPlaceUntilTheKeyComesBack) {
    LocalSave::Write("Player", "hp|100", "Player");
    Frame();
    const std::string before = ReadAll(SaveFile());
    const std::string variable = ContentSettings::EnvironmentName(ContentSettings::SaveKeySuffix);
    // Changing the suffix changes the key, so the intact file no longer decrypts. Unlike damage,
    // this may be undone later, so the file must stay where it is.
    setenv(variable.c_str(), "changedsf", 1);
    {
        engine::LogCapture log;
        Restart();
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_TRUE(log.HasError("SaveData is not read: it was written under another key")) << log.Errors()[0];
        EXPECT_TRUE(log.HasError("kept as it is"));
        EXPECT_EQ(ReadAll(SaveFile()), before);
        EXPECT_TRUE(engine::AtomicFile::MovedAside(SaveFile()).empty());
        EXPECT_TRUE(Save().info().empty());
        // No entry was changed, so these frames must not write an empty save over the file that
        // could not be read.
        for (int i = 0; i < 3; ++i) Frame();
        EXPECT_EQ(ReadAll(SaveFile()), before) << "nothing to write: the file stays";
    }
    unsetenv(variable.c_str());
    // With the former suffix back, the untouched file is readable again.
    Restart();
    EXPECT_EQ(LocalSave::Read("Player"), "hp|100");

    // Under another key again, a save of this run moves the old file aside first.
    setenv(variable.c_str(), "changedsf", 1);
    Restart();
    // This save needs the file's place. The unread file is renamed first, with the clock's date
    // and time in its name, and only then is the new one written.
    LocalSave::Write("Player", "hp|5", "Player");
    {
        engine::LogCapture log;
        Frame();
        EXPECT_TRUE(log.HasError("SaveData, which could not be read, is kept as SaveData.unread-20240301-100000"))
            << (log.Errors().empty() ? "" : log.Errors()[0]);
    }
    const auto aside = engine::AtomicFile::MovedAside(SaveFile(), "unread");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadAll(aside[0]), before);
    // Still under the changed suffix, so the new file can be read; the variable is removed
    // afterwards because the environment belongs to the whole process.
    Restart();
    EXPECT_EQ(LocalSave::Read("Player"), "hp|5");
    unsetenv(variable.c_str());
}

TEST_F(LocalSaveFileTest, InAStartThatMadeANewPlayerIdADamagedFileIsNotCondemned) {
    LocalSave::Write("Player", "hp|100", "Player");
    Frame();
    Stop();
    // The player's database is gone: this start makes a new player id. The save may be theirs.
    std::filesystem::remove(SqlData::WorkingPath(SqlData::PlayerDbName));
    WriteAll(SaveFile(), "damaged beyond reading");
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(PlayerInfo::isNewPlayer());
    EXPECT_TRUE(log.HasError("the player id is new in this start")) << (log.Errors().empty() ? "" : log.Errors()[0]);
    EXPECT_EQ(ReadAll(SaveFile()), "damaged beyond reading");
    // The same content would be moved aside as corrupt for a known player; here it has to stay in
    // place.
    EXPECT_TRUE(engine::AtomicFile::MovedAside(SaveFile()).empty());
}

TEST_F(LocalSaveFileTest, AFolderWhereTheFileShouldBeIsLoggedAndStartUpGoesOn) {
    Stop();
    // Puts a folder with something in it at the file's path, so opening it as a file fails and a
    // plain removal would lose its contents.
    std::filesystem::create_directories(SaveFile() / "inside");
    engine::LogCapture log;
    EXPECT_NO_THROW(Start());
    EXPECT_TRUE(log.HasError("SaveData is not read: it cannot be read")) << (log.Errors().empty() ? "" : log.Errors()[0]);
    EXPECT_TRUE(std::filesystem::is_directory(SaveFile() / "inside"));
    LocalSave::Write("Player", "hp|3", "Player");
    Frame();
    // The cleared mark shows that the write went through, which needed the folder to be moved out
    // of the way first.
    EXPECT_FALSE(Save().isChanged());
    const auto aside = engine::AtomicFile::MovedAside(SaveFile(), "unread");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(aside[0] / "inside")) << "kept with what it holds";
    Restart();
    EXPECT_EQ(LocalSave::Read("Player"), "hp|3");
}

TEST_F(LocalSaveFileTest, WithoutASaveKeyTheFileIsLeftAloneAndNothingIsWritten) {
    LocalSave::Write("Player", "hp|100", "Player");
    Frame();
    const std::string before = ReadAll(SaveFile());
    const std::string variable = ContentSettings::EnvironmentName(ContentSettings::SaveKeySuffix);
    // With this override the game starts without a save key, so the file can be neither read nor
    // written.
    setenv(variable.c_str(), "", 1);
    engine::LogCapture log;
    Restart();
    EXPECT_TRUE(log.HasError("SaveData is not read without a save key"));
    EXPECT_TRUE(engine::AtomicFile::MovedAside(SaveFile()).empty());
    LocalSave::Write("Player", "hp|1", "Player");
    for (int i = 0; i < 3; ++i) Frame();
    // One error comes from loading and one from the first failed write; the two repeated tries add
    // none.
    EXPECT_EQ(log.Errors().size(), 2u) << "the failed write is logged once";
    EXPECT_TRUE(log.HasError("SaveData not written: no save key"));
    // The unsaved entry stays pending in memory, while the file keeps its former bytes.
    EXPECT_TRUE(Save().isChanged());
    EXPECT_EQ(ReadAll(SaveFile()), before);
    unsetenv(variable.c_str());
    Restart();
    EXPECT_EQ(LocalSave::Read("Player"), "hp|100");
}

TEST_F(LocalSaveFileTest, AKeyThatArrivesLaterKeepsTheEntriesOfTheFileThatWasNotRead) {
    LocalSave::Write("Player", "hp|100", "Player");
    LocalSave::Write("Gold", "gold|50", "Wallet");
    Frame();
    const std::string variable = ContentSettings::EnvironmentName(ContentSettings::SaveKeySuffix);
    setenv(variable.c_str(), "", 1);
    engine::LogCapture log;
    Restart();
    EXPECT_TRUE(Save().info().empty());
    // Written while the entries on disk are unknown. It stays pending, because the frame below
    // cannot write without a key.
    LocalSave::Write("Player", "hp|1", "Player");
    Frame();
    unsetenv(variable.c_str());  // the key is there again: the next tick writes
    // No new change is needed: the pending mark triggers the write. Now that the file can be read,
    // its entries are joined with those in memory before it is replaced.
    Frame();
    EXPECT_FALSE(Save().isChanged());
    Restart();
    // Player exists on both sides and takes the value from memory; Gold exists only in the file
    // and would be lost if memory were written alone.
    EXPECT_EQ(LocalSave::Read("Player"), "hp|1") << "the newer entry wins";
    EXPECT_EQ(LocalSave::Read("Gold"), "gold|50") << "the entry on disk is kept";
}

TEST_F(LocalSaveFileTest, DeleteFileForgetsTheEntriesEvenBeforeTheFileReachedTheDisk) {
    LocalSave::Write("Player", "hp|100", "Player");
    LocalSave::DeleteFile();  // same frame: nothing on disk yet
    // DeleteFile has to clear the mark together with the entries, or the next frame would write
    // the deleted save to disk.
    EXPECT_FALSE(Save().isChanged());
    Frame();
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "a deleted save never comes back from memory";
    EXPECT_EQ(LocalSave::Read("Player"), std::nullopt);

    LocalSave::Write("Player", "hp|100", "Player");
    Frame();
    ASSERT_TRUE(LocalSave::hasSave());
    // The second round has both a file on disk and an unwritten change, and neither may survive
    // the deletion.
    LocalSave::Write("Player", "hp|1", "Player");
    LocalSave::DeleteFile();
    Frame();
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_FALSE(LocalSave::hasSave());
    Restart();
    EXPECT_TRUE(Save().info().empty());
}

TEST_F(LocalSaveFileTest, HasSaveNeedsTheFileOnDiskAndEntriesInIt) {
    EXPECT_FALSE(LocalSave::hasSave()) << "no file";
    LocalSave::Write("Player", "hp|100", "Player");
    // Entries in memory alone do not count: hasSave becomes true only once a frame has written
    // them.
    EXPECT_FALSE(LocalSave::hasSave()) << "entries not written yet";
    Frame();
    EXPECT_TRUE(LocalSave::hasSave());
    // Removes the only entry. The next frame still writes, so the file remains but holds no
    // entries, and hasSave has to look at both.
    LocalSave::DeleteGroup("Player");
    Frame();
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
    EXPECT_FALSE(LocalSave::hasSave()) << "a file without entries";
    Restart();
    EXPECT_FALSE(LocalSave::hasSave());
}

#ifndef NDEBUG
// The command exists only in builds without NDEBUG, and so does this test. The argument decides
// whether the player database goes as well; the save file is deleted in both cases.
TEST_F(LocalSaveFileTest, TheDeveloperCommandDeletesTheSaveFileAndOptionallyThePlayerDatabase) {
    LocalSave::Write("Player", "hp|100", "Player");
    Frame();
    const auto db = SqlData::WorkingPath(SqlData::PlayerDbName);
    ASSERT_TRUE(std::filesystem::exists(db));
    LocalSaveFile::GmDeleteAllFile(false);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_TRUE(std::filesystem::exists(db));
    LocalSaveFile::GmDeleteAllFile(true);
    EXPECT_FALSE(std::filesystem::exists(db));
}
#endif

}  // namespace
}  // namespace Module::Testing
