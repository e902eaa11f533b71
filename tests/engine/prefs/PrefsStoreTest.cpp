/*
 * Checks the preference store against real files in a temporary folder: what survives a reopen,
 * which changes lead to a write, how damaged or mistyped content is read, and how failed writes
 * are reported. The usual path is to change a PrefsStore, save it, and open a second one on the
 * same file, which can only know what reached the disk. The process-wide Prefs runs over the same
 * kind of file once the persistent data folder points at the test's own.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/core/AtomicFile.h"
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
        // The folder is removed but not made again. Save creates it when needed, while tests that
        // write the file themselves have to create it first.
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
        // 1e-40 lies below the smallest normal float (about 1.18e-38), so the stored form must
        // keep a subnormal exactly; the check after the reopen allows no tolerance.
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
    // Reads never convert: the text "5" is not an int, and the int 5 is not a float, so both reads
    // return the default passed in.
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
    // Having nothing to write counts as success, and no file appears.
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
    // Both writes can fall within one tick of the file clock, so the times may be equal.
    EXPECT_GE(std::filesystem::last_write_time(file), written);
    EXPECT_FALSE(PrefsStore(file).HasKey("a"));
}

TEST_F(PrefsStoreTest, ACrashBetweenWriteAndRenameKeepsTheOldStore) {
    {
        PrefsStore store(file);
        store.SetInt("coins", 100);
        ASSERT_TRUE(store.Save());
    }
    // The block runs in a child process. The hook ends it with _Exit after the temporary file is
    // written and before it takes the real name, so the 999 stays in the leftover and the parent
    // still finds 100.
    EXPECT_EXIT(
        {
            PrefsStore store(file);
            store.SetInt("coins", 999);
            store.SetBeforeRenameHook([](const std::filesystem::path&) { std::_Exit(3); });
            store.Save();
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(AtomicFile::Leftovers(file).size(), 1u);  // the interrupted write
    PrefsStore reopened(file);
    EXPECT_EQ(reopened.GetInt("coins"), 100);
    // A leftover of an interrupted write must not get in the way of the next save.
    reopened.SetInt("coins", 101);
    EXPECT_TRUE(reopened.Save());
    EXPECT_EQ(PrefsStore(file).GetInt("coins"), 101);
}

TEST_F(PrefsStoreTest, ADamagedFileIsKeptAsideUnderANewNameEachTimeAndTheStoreStartsEmpty) {
    std::filesystem::create_directories(dir);
    // Three kinds of damage: JSON cut off midway, valid JSON whose root is not an object, and a
    // section that is a list instead of an object.
    const std::string damaged[] = {"{\"format\":\"prefs/1\",\"ints\":{\"a\":", "[1, 2]", "{\"format\":\"prefs/1\",\"ints\":[]}"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the store opens it.
        std::ofstream(file) << text;
        LogCapture capture;
        PrefsStore store(file);
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_TRUE(capture.HasError("is not a preference store; kept as prefs.json.corrupt-")) << capture.Errors().front();
        EXPECT_FALSE(std::filesystem::exists(file));
        // This leaves a good file at the path, which the next pass overwrites with its damaged
        // text. Only the damaged ones end up aside, one per pass.
        store.SetInt("after", 1);
        EXPECT_TRUE(store.Save());
    }
    const auto aside = AtomicFile::MovedAside(file, "corrupt");
    ASSERT_EQ(aside.size(), std::size(damaged));
    std::vector<std::string> kept;
    for (const auto& path : aside) {
        std::ifstream in(path);
        kept.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The order of the files set aside is not part of the check, so both lists are sorted before
    // they are compared.
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> expected(std::begin(damaged), std::end(damaged));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
}

TEST_F(PrefsStoreTest, AValueOfTheWrongTypeDropsThatKeyAlone) {
    std::filesystem::create_directories(dir);
    // Floats are stored as text, so "0.5" is accepted while the bare number 0.5 is refused, as is
    // text that does not parse.
    std::ofstream(file) << R"({"format":"prefs/1",
        "ints":{"LoginDay":3,"bad":"seven","alsoBad":[1]},
        "floats":{"Volume":"0.5","notText":0.5,"notANumber":"loud"},
        "strings":{"Name":"x","number":5}})";
    LogCapture capture;
    PrefsStore store(file);
    // One key of each section survives. The other five share a single error that lists them in
    // sorted order across the sections.
    EXPECT_EQ(store.Count(), 3u);
    EXPECT_EQ(store.GetInt("LoginDay"), 3);
    EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(store.GetString("Name"), "x");
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_TRUE(capture.HasError("values of the wrong type dropped: alsoBad, bad, notANumber, notText, number"))
        << capture.Errors().front();
    EXPECT_TRUE(AtomicFile::MovedAside(file).empty()) << "the file is usable: it stays";
}

struct RangeCase {
    const char* name;
    // Pasted into the JSON without quotes, so it is read as a number and may be larger than an
    // int32_t holds.
    const char* stored;
    int32_t expected;
};

class PrefsStoreRangeTest : public PrefsStoreTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(PrefsStoreRangeTest, StoredIntegersAreRangeCheckedAndSaturate) {
    std::filesystem::create_directories(dir);
    std::ofstream(file) << R"({"format":"prefs/1","floats":{},"strings":{},"ints":{"EnterGameCount":)" << GetParam().stored
                        << "}}";
    LogCapture capture;
    PrefsStore store(file);
    // The default of -7 matches no expected value, so a number that was dropped instead of clamped
    // would show up here.
    EXPECT_EQ(store.GetInt("EnterGameCount", -7), GetParam().expected);
    EXPECT_TRUE(capture.Errors().empty());
}

// Values outside the range stop at the nearest limit, as 2147483648 becomes 2147483647, and
// fractions are cut, so 2.75 gives 2 and not 3. The smallest int is written as -2147483647 - 1
// because 2147483648 alone does not fit an int.
INSTANTIATE_TEST_SUITE_P(Values, PrefsStoreRangeTest,
                         ::testing::Values(RangeCase{"Largest", "2147483647", 2147483647},
                                           RangeCase{"OnePastTheLargest", "2147483648", 2147483647},
                                           RangeCase{"Huge", "1e20", 2147483647},
                                           RangeCase{"HugeUnsigned", "18446744073709551615", 2147483647},
                                           RangeCase{"Smallest", "-2147483648", -2147483647 - 1},
                                           RangeCase{"HugeNegative", "-1e20", -2147483647 - 1},
                                           RangeCase{"Fraction", "2.75", 2}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, AFolderAtThePathIsLoggedAndLeftAlone) {
    // The inner folder makes the path non-empty, so it shows whether the store deleted or moved
    // anything.
    std::filesystem::create_directories(file / "inside");
    LogCapture capture;
    PrefsStore store(file);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(capture.HasError("Prefs: cannot read " + file.string() + ": not a file; starting empty"))
        << capture.Errors().front();
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
}

TEST_F(PrefsStoreTest, RepeatedWriteFailuresAreLoggedOncePerRunWithWhatAndWhy) {
    std::filesystem::create_directories(file / "inside");  // a folder where the file should be
    LogCapture capture;
    PrefsStore store(file);
    store.SetInt("a", 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(store.FlushIfDirty());
        // A failed flush keeps the change pending, which is what makes the next flush try again.
        EXPECT_TRUE(store.IsDirty());
    }
    ASSERT_EQ(capture.Errors().size(), 2u);  // the read, then one for the run of write failures
    EXPECT_EQ(capture.Errors()[1], "Prefs: the preference store is not written: cannot replace " + file.string() +
                                       ": Is a directory");
    // With the folder gone the sixth try succeeds. It ends the run of failures and logs how many
    // there were.
    std::filesystem::remove_all(file);
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_EQ(capture.Infos(), std::vector<std::string>{"Prefs: " + file.string() + " written after 5 failed tries"});
    // Blocking the path again starts a second run, so the errors become three: the read and one
    // for each run.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "inside");
    store.SetInt("a", 2);
    EXPECT_FALSE(store.FlushIfDirty());
    EXPECT_EQ(capture.Errors().size(), 3u) << "a new run of failures is logged again";
}

TEST_F(PrefsStoreTest, TheProcessStoreLivesInThePersistentDataFolder) {
    const auto before = Paths::PersistentData();
    Paths::SetPersistentData(dir);
    // The reset must follow the new path, so that the next use opens a store there and not one
    // that was already open.
    Prefs::Reset();
    Prefs::SetString("deviceUniqueIdentifier", "0123456789abcdef0123456789abcdef");
    // Wipes the identifier before anything is flushed, so the file should hold only the count set
    // afterwards.
    Prefs::DeleteAll();
    Prefs::SetInt("EnterGameCount", 2);
    EXPECT_TRUE(Prefs::FlushIfDirty());
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("EnterGameCount"), 2);
    EXPECT_FALSE(Prefs::HasKey("deviceUniqueIdentifier"));
    EXPECT_EQ(Prefs::Store().File(), dir / "prefs.json");
    // The path is shared by the whole process, so it is put back for later tests.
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
    // Plants a leftover temporary file, since removing the store has to take that along with the
    // real file.
    std::ofstream(dir / "prefs.json.tmp") << "left over";
    store.BlockWrites();
    EXPECT_TRUE(store.writesBlocked());
    EXPECT_TRUE(store.RemoveFile());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json.tmp"));
    store.SetInt("coins", 6);
    // While writes are blocked, saving and flushing still report success but leave the disk alone.
    // The value changes in memory only, so the 6 can be read although no file exists.
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.FlushIfDirty());
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written back while wiping";
    EXPECT_EQ(store.GetInt("coins"), 6);
    EXPECT_FALSE(store.RemoveFile()) << "no file left to remove";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
