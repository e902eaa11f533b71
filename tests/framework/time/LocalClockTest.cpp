/*
 * Runs two kinds of clock that keep their time in the preference store, stepping the fixture's
 * world and reading the store in between. LocalClock saves once ReadData has been called;
 * LocalServerClock saves from its start and stamps the record with the wall time. Both pick up an
 * existing record on construction, so a test builds its second clock after Restart. The fake wall
 * clock moves only when a test advances it, not with the frames.
 */
#include "framework/time/LocalClock.h"

#include <gtest/gtest.h>

#include <string>

#include "TimeFixture.h"
#include "engine/prefs/Prefs.h"
#include "framework/time/LocalServerClock.h"

namespace Module {
namespace {

class LocalClockTest : public testing::TimeFixture {};

TEST_F(LocalClockTest, ALocalClockSavesEachSecondAndResumesAfterARestart) {
    {
        LocalClock c("buff", 10.0f);
        EXPECT_EQ(c.localKey(), "LocalClockbuff");
        EXPECT_EQ(c.ID(), ObjectKey::FromText("buff"));
        c.ReadData(std::nullopt);
        c.StartTick();
        Step(0.5f, 7);  // 3.5 s: saved at 1, 2 and 3
    }
    Restart();
    LocalClock again("buff", 10.0f);
    // 3.5 s ran, but the record holds the last whole second, so the half second after 3 is lost.
    EXPECT_FLOAT_EQ(again.currentTime(), 3.0f);
    EXPECT_FALSE(again.isActive()) << "not started";
}

TEST_F(LocalClockTest, WithoutReadDataNothingIsSavedAndReadDataSetsTheTime) {
    LocalClock c("tip", 10.0f);
    c.StartTick();
    Step(0.5f, 4);
    EXPECT_FALSE(engine::Prefs::HasKey("LocalClocktip"));
    c.ReadData("4.5");
    EXPECT_FLOAT_EQ(c.currentTime(), 4.5f);
    c.ReadData("oops");
    // Text that is no number gives 0 rather than keeping the earlier 4.5.
    EXPECT_EQ(c.currentTime(), 0.0f);
}

TEST_F(LocalClockTest, CompletionDeletesTheRecord) {
    LocalClock c("cool", 2.0f);
    c.ReadData(std::nullopt);
    c.StartTick();
    Step(0.5f, 3);
    EXPECT_TRUE(engine::Prefs::HasKey("LocalClockcool"));
    // 1.5 s have run and the record holds 1; this frame reaches the 2 s target.
    Step(0.5f);
    EXPECT_FALSE(c.isActive());
    EXPECT_FALSE(engine::Prefs::HasKey("LocalClockcool"));
}

TEST_F(LocalClockTest, AServerClockCountsTheTimeTheApplicationWasClosed) {
    {
        LocalServerClock c("offer", 3600.0f);
        EXPECT_EQ(c.localKey(), "LocalServerClock_offer");
        EXPECT_EQ(c.targetTime(), 3600.0f);
        c.SetCurrentTime(30.0f);
        c.Save();
    }
    EXPECT_EQ(engine::Prefs::GetString("LocalServerClock_offer"), std::optional<std::string>("30_2024-03-10 09:30:00"));
    Restart();
    wall->AdvanceSeconds(100);
    LocalServerClock back("offer", 3600.0f);
    EXPECT_FLOAT_EQ(back.currentTime(), 130.0f);
    EXPECT_EQ(back.targetTime(), Clock::Unlimited) << "a restored clock keeps the unlimited target";
}

TEST_F(LocalClockTest, AServerClockSetBackCountsNoTimeAndABadRecordCountsAsNone) {
    engine::Prefs::SetString("LocalServerClock_a", "30_2024-03-10 10:30:00");  // an hour in the future
    LocalServerClock a("a", 60.0f);
    // 09:30 minus 10:30 is negative, so nothing is added to the saved 30 s.
    EXPECT_FLOAT_EQ(a.currentTime(), 30.0f);
    engine::Prefs::SetString("LocalServerClock_b", "30");
    LocalServerClock b("b", 60.0f);
    EXPECT_EQ(b.currentTime(), 0.0f);
    EXPECT_EQ(b.targetTime(), 60.0f);
}

TEST_F(LocalClockTest, AServerClockSavesEachSecondFromTheStartAndForgetsItAtCompletion) {
    LocalServerClock c("daily", 2.0f);
    c.StartTick();
    Step(0.5f, 2);
    EXPECT_EQ(engine::Prefs::GetString("LocalServerClock_daily"), std::optional<std::string>("1_2024-03-10 09:30:00"));
    Step(0.5f, 2);
    EXPECT_FALSE(engine::Prefs::HasKey("LocalServerClock_daily"));
}

}  // namespace
}  // namespace Module
