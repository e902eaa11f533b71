/*
 * Checks which mission number a report carries into the shared recorder: the hook's answer if the
 * flag is set, otherwise 0.
 */
#include "framework/native/AnalyticsEvent.h"

#include <gtest/gtest.h>

#include "framework/core/LevelRunHook.h"
#include "framework/native/Analytics.h"

namespace Module {
namespace {

int32_t RunningMission() { return 17001; }

class AnalyticsEventTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The source and the recorder are static and would carry over into later tests.
        LevelRunHook::SetMissionIdSource(nullptr);
        Analytics::Reset();
    }
};

TEST_F(AnalyticsEventTest, TheRunningMissionIsAttachedOnlyWhenAsked) {
    AnalyticsEvent::SendEvent(AnalyticsType::ThreeDay, "", true);  // no level run: 0
    LevelRunHook::SetMissionIdSource(&RunningMission);
    AnalyticsEvent::SendEvent(AnalyticsType::ThreeDay, "", true);
    // The source is still set, so the 0 in the third record comes from the flag.
    AnalyticsEvent::SendEvent(AnalyticsType::PlayAnimation, "intro", false);
    EXPECT_EQ(Analytics::Recorder().Records(),
              (std::vector<AnalyticsRecord>{{24, "", 0}, {24, "", 17001}, {20, "intro", 0}}));
}

}  // namespace
}  // namespace Module
