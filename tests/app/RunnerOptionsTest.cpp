// tombgame's command line: what it takes, what it refuses, and how seconds become frames.
#include "RunnerOptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace tomb {
namespace {

// Takes the list by value so a test can pass a braced list directly, {} included. The arguments
// start at the first option, with no program name in front.
std::optional<RunnerOptions> Parse(std::vector<std::string> args, std::string* error) { return ParseRunnerOptions(args, error); }

TEST(RunnerOptions, TakesEveryOption) {
    std::string error;
    // --answer may be given more than once: its values are kept in the order given, and an empty
    // one stays in the list instead of being dropped or refused.
    const auto o = Parse({"--data", "d", "--seconds", "2.5", "--script", "s", "--native", "n", "--answer", "a b", "--answer", "",
                          "--log", "l"},
                         &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_EQ(o->seconds, 2.5);
    EXPECT_EQ(o->scriptFile, "s");
    EXPECT_EQ(o->nativeFile, "n");
    EXPECT_EQ(o->answers, (std::vector<std::string>{"a b", ""}));
    EXPECT_EQ(o->logFile, "l");
    // 2.5 seconds at 30 frames a second is 75 frames.
    EXPECT_EQ(o->FrameLimit(), 75);
    EXPECT_FALSE(o->enterMission);
}

TEST(RunnerOptions, TakesAMissionToEnterFreshOrFromTheSave) {
    std::string error;
    const auto fresh = Parse({"--enter", "17001"}, &error);
    ASSERT_TRUE(fresh) << error;
    EXPECT_EQ(fresh->enterMission, 17001);
    EXPECT_FALSE(fresh->enterFromSave);
    // The suffix after the colon changes just the flag; the mission id is read the same way with
    // or without it.
    const auto saved = Parse({"--enter", "17001:FromSave"}, &error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->enterMission, 17001);
    EXPECT_TRUE(saved->enterFromSave);
}

TEST(RunnerOptions, TakesASeedAHashIntervalAndAStateFile) {
    std::string error;
    // 4294967295 is 2^32 - 1, the largest seed a 32-bit word holds. The refusal table has the next
    // number up.
    const auto o = Parse({"--seed", "4294967295", "--hash-every", "30", "--dump-state", "state.txt"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seed, 4294967295u);
    EXPECT_EQ(o->hashEvery, 30);
    EXPECT_EQ(o->dumpStateFile, "state.txt");
    const auto none = Parse({}, &error);
    ASSERT_TRUE(none) << error;
    // Options left out must stay distinguishable from given ones: the seed and the interval test
    // false, while the dump file is an empty string.
    EXPECT_FALSE(none->seed);
    EXPECT_FALSE(none->hashEvery);
    EXPECT_EQ(none->dumpStateFile, "");
}

TEST(RunnerOptions, TakesAChannelName) {
    std::string error;
    const auto o = Parse({"--channel", "googlePlay"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->channel, "googlePlay");
    EXPECT_FALSE(Parse({}, &error)->channel);
    EXPECT_FALSE(Parse({"--channel", ""}, &error));
}

// One command line that must be refused. The name also becomes the suffix of the generated test,
// so it has to be unique in the table and hold just letters, digits and underscores.
struct Refusal {
    const char* name;
    std::vector<std::string> args;
    const char* says;  // a part of the error
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class RunnerOptionsRefusal : public ::testing::TestWithParam<Refusal> {};

// The error starts empty, so a refusal that gives no reason fails the second check as well.
TEST_P(RunnerOptionsRefusal, SaysWhy) {
    std::string error;
    EXPECT_FALSE(Parse(GetParam().args, &error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// The rows sit close to the limits. FramesOverflow is 2^63, one more than int64_t holds, and
// SeedPastWord is 2^32. SecondsJustPastTheCounter gives about 9.3e18 frames against a limit of
// about 9.22e18, so it catches a range check that is slightly too loose, which 1e300 would not.
INSTANTIATE_TEST_SUITE_P(
    Arguments, RunnerOptionsRefusal,
    ::testing::Values(Refusal{"EmptyData", {"--data", ""}, "--data needs a path"},
                      Refusal{"EmptyScript", {"--script", ""}, "--script needs a path"},
                      Refusal{"EmptyNative", {"--native", ""}, "--native needs a path"},
                      Refusal{"EmptyLog", {"--log", ""}, "--log needs a path"},
                      Refusal{"MissingValue", {"--data"}, "needs a value"},
                      Refusal{"Unknown", {"--fast"}, "unknown option"},
                      Refusal{"EnterNoNumber", {"--enter", "first"}, "--enter needs a mission id"},
                      Refusal{"EnterZero", {"--enter", "0"}, "--enter needs a mission id"},
                      Refusal{"EnterOtherMode", {"--enter", "17001:Restart"}, "--enter needs a mission id"},
                      Refusal{"EnterEmptyMode", {"--enter", "17001:"}, "--enter needs a mission id"},
                      Refusal{"ZeroFrames", {"--frames", "0"}, "--frames"},
                      Refusal{"FramesOverflow", {"--frames", "9223372036854775808"}, "--frames"},
                      Refusal{"NanSeconds", {"--seconds", "nan"}, "--seconds"},
                      Refusal{"InfSeconds", {"--seconds", "inf"}, "--seconds"},
                      Refusal{"NegativeSeconds", {"--seconds", "-1"}, "--seconds"},
                      Refusal{"SecondsPastTheCounter", {"--seconds", "1e300"}, "more frames than the runner can count"},
                      Refusal{"SecondsJustPastTheCounter", {"--seconds", "3.1e17"}, "more frames than the runner can count"},
                      Refusal{"Both", {"--frames", "3", "--seconds", "1"}, "not both"},
                      Refusal{"SeedNegative", {"--seed", "-1"}, "--seed needs a whole number"},
                      Refusal{"SeedPastWord", {"--seed", "4294967296"}, "--seed needs a whole number"},
                      Refusal{"SeedNoNumber", {"--seed", "seven"}, "--seed needs a whole number"},
                      Refusal{"HashEveryZero", {"--hash-every", "0"}, "--hash-every needs a whole number above 0"},
                      Refusal{"HashEveryFraction", {"--hash-every", "1.5"}, "--hash-every needs a whole number above 0"},
                      Refusal{"EmptyDump", {"--dump-state", ""}, "--dump-state needs a path"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(RunnerOptions, ScriptOrNativeNamingAFolderIsRefused) {
    // The folder has to exist on disk, because the refusal depends on what the path names and not
    // on how it is spelled.
    testing::TempFolder folder("runneroptions");
    const std::string dir = folder.path().string();
    std::string error;
    EXPECT_FALSE(Parse({"--script", dir}, &error));
    EXPECT_NE(error.find("--script names a folder"), std::string::npos) << error;
    EXPECT_FALSE(Parse({"--native", dir}, &error));
    EXPECT_NE(error.find("--native names a folder"), std::string::npos) << error;
    EXPECT_FALSE(Parse({"--dump-state", dir}, &error));
    EXPECT_NE(error.find("--dump-state names a folder"), std::string::npos) << error;
    // A file that does not exist yet is the script loader's to report.
    EXPECT_TRUE(Parse({"--script", dir + "/missing"}, &error)) << error;
}

// A length in seconds and the frame count it must give. A part of a frame counts as a whole one.
struct SecondsCase {
    const char* name;
    double seconds;
    int64_t frames;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const SecondsCase& c, std::ostream* os) { *os << c.name; }

class RunnerSeconds : public ::testing::TestWithParam<SecondsCase> {};

// Each row expects at least one frame, so a length wrongly turned away cannot pass.
TEST_P(RunnerSeconds, BecomeWholeFrames) { EXPECT_EQ(FramesForSeconds(GetParam().seconds), GetParam().frames); }

// 0.05 s is 1.5 frames and becomes 2, while 1/30 s must stay at 1 and not be pushed to 2 by
// rounding error. Large shows the step in use: 3e17 times 30 would be 9e18, but the expected count
// is slightly lower, which is what dividing by the single-precision 1.0f / 30.0f gives. Changing
// the step to a double breaks that row.
INSTANTIATE_TEST_SUITE_P(Frames, RunnerSeconds,
                         ::testing::Values(SecondsCase{"Twenty", 20.0, 600}, SecondsCase{"OneFrame", 1.0 / 30.0, 1},
                                           SecondsCase{"APartFrameRoundsUp", 0.05, 2}, SecondsCase{"TinyIsOneFrame", 1e-9, 1},
                                           SecondsCase{"SmallestDouble", 5e-324, 1}, SecondsCase{"Large", 3e17, 8999999530613446656}),
                         [](const ::testing::TestParamInfo<SecondsCase>& info) { return std::string(info.param.name); });

// Zero gives no count, although the smallest double above it gives one frame. NaN needs its own
// check because every ordered comparison with it is false, so a plain test for "too small" or "too
// large" lets it through.
TEST(RunnerOptions, SecondsOutsideTheCounterHaveNoFrames) {
    EXPECT_FALSE(FramesForSeconds(1e300));
    EXPECT_FALSE(FramesForSeconds(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(FramesForSeconds(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(FramesForSeconds(0));
}

TEST(RunnerOptions, FrameLimitIsFramesOrSecondsOrNone) {
    std::string error;
    // The largest int64_t must come back exactly. Reading the number through a double would round
    // it up to 2^63, which no longer fits.
    EXPECT_EQ(Parse({"--frames", "9223372036854775807"}, &error)->FrameLimit(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(Parse({"--seconds", "1e-9"}, &error)->FrameLimit(), 1);
    // No limit is an empty optional and not 0, so a caller has to tell "run on" apart from a
    // count.
    EXPECT_EQ(Parse({}, &error)->FrameLimit(), std::nullopt);
}

}  // namespace
}  // namespace tomb
