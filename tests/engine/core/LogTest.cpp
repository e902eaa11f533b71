/*
 * Checks that a LogCapture records entries in order and by level while it lives, and that Guarded
 * turns an exception into one logged error and a false result.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(Log, CaptureSeesBothChannelsInOrder) {
    LogCapture capture;
    Log::Info("one");
    Log::Error("two");
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].level, LogLevel::Info);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"two"});
    EXPECT_EQ(capture.Infos(), std::vector<std::string>{"one"});
}

TEST(Log, CaptureStopsSeeingEntriesWhenDestroyed) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Error("inside");
        EXPECT_TRUE(inner.HasError("inside"));
    }
    Log::Error("after");
    // Captures may nest: the outer one saw the entry logged inside the block too.
    EXPECT_EQ(outer.Errors().size(), 2u);
}

TEST(Log, GuardedLogsAFailureAndReportsIt) {
    LogCapture capture;
    EXPECT_FALSE(Guarded("Update", [] { throw std::runtime_error("boom"); }));
    EXPECT_TRUE(Guarded("Update", [] {}));
    // The message is the label, a colon and the exception's text; the successful call logs
    // nothing.
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"Update: boom"});
}

}  // namespace
}  // namespace engine
