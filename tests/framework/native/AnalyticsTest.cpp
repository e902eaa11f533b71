#include "framework/native/Analytics.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"

namespace Module {
namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void TearDown() override { Analytics::Reset(); }
};

TEST_F(AnalyticsTest, TheRecorderKeepsEveryReportInOrder) {
    Analytics::SendEvent(20, "intro", 0);
    Analytics::SendEvent(24, "", 17001);
    EXPECT_EQ(Analytics::Recorder().Records(),
              (std::vector<AnalyticsRecord>{{20, "intro", 0}, {24, "", 17001}}));
}

class FailingSink : public IAnalyticsSink {
public:
    int calls = 0;
    void SendEvent(int32_t, const std::string&, int32_t) override {
        ++calls;
        throw std::runtime_error("bridge down");
    }
};

TEST_F(AnalyticsTest, AnInstalledSinkTakesTheReportsAndItsFailureIsOnlyLogged) {
    FailingSink sink;
    Analytics::SetSink(&sink);
    engine::LogCapture capture;
    EXPECT_NO_THROW(Analytics::SendEvent(1, "b", 0));
    EXPECT_EQ(sink.calls, 1);
    EXPECT_TRUE(capture.HasError("bridge down"));
    EXPECT_TRUE(Analytics::Recorder().Records().empty());
    Analytics::SetSink(nullptr);
    Analytics::SendEvent(2, "c", 0);
    EXPECT_EQ(Analytics::Recorder().Records().size(), 1u);
}

}  // namespace
}  // namespace Module
