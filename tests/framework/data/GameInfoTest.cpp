/*
 * Starts the game repeatedly under a scripted clock and checks the login counters, the day streak,
 * the login event and the third-day report. Start and Restart run the login step, which compares
 * the clock with the stored login time, updates the counters, raises onLogin and may send a report
 * through Analytics to the native side. The fixture records both outputs: logins holds the events
 * and ThreeDayReports reads the native calls. Counters persist across Restart, so the order of
 * steps within a test matters.
 */
#include "framework/data/GameInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/data/SaveTestFolder.h"
#include "framework/data/tables/PlayerSaveTables.h"
#include "engine/core/World.h"
#include "engine/native/NativeSide.h"
#include "framework/native/Analytics.h"
#include "framework/native/AnalyticsType.h"
#include "framework/native/SDKMgr.h"

namespace Module::Testing {
namespace {

// One onLogin event as the fixture's subscriber received it.
struct Login {
    bool newDay = false;
    TimeSpan elapsed;
};

// Wires the login event and the analytics chain before any start, since the tests call Start
// themselves, often after setting the clock or stored values.
class GameInfoTest : public SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        // Subscribed before the first Start, so the very first login event is recorded as well.
        key = GameInfo::onLogin().Add([this](bool newDay, TimeSpan elapsed) { logins.push_back({newDay, elapsed}); });
        // The real report path: a rule per mission sends the third-day report to the native side.
        engine::NativeSide::Install();
        {
            // The world is needed only while the SDK managers are set up and is gone before the
            // tests start the game.
            engine::World bridgeWorld;
            SDK::SDKMgr::GetInstance().InitALLSDK();
        }
        // The loader answers at once with two rules that differ in MissionID, so the event name
        // that reaches the native side tells which mission the report carried. Because nothing is
        // deferred, Init has finished when IsDone is checked.
        Analytics::SetTextLoader([](const std::string&, std::function<void(std::optional<std::string>)> done) {
            done(R"({"type": 1, "info": [
                {"eventID": "third_day/0", "type": 24, "MissionID": 0, "targetID": "", "maxSendCount": -1},
                {"eventID": "third_day/17003", "type": 24, "MissionID": 17003, "targetID": "", "maxSendCount": -1}]})");
        });
        Analytics::SetBackEnds({SDK::E_AnalyticsType::FireBase});
        auto process = std::make_shared<AsyncLoadProcess>();
        Analytics::Init(process);
        ASSERT_TRUE(process->IsDone());
    }
    void TearDown() override {
        // The game goes down first, while the SDK managers and the native side it may still call
        // exist.
        SaveTestFolder::TearDown();
        SDK::SDKMgr::Reset();
        engine::NativeSide::Reset();
    }
    void StartAt(DateTime when) {
        // The clock has to be set before the restart, because the login step reads it during
        // start-up.
        clock->SetLocalTicks(when.Ticks());
        Restart(true);
    }
    // The third-day reports that reached the native analytics manager, as "third_day/<mission>".
    static std::vector<std::string> ThreeDayReports() {
        // Reads the calls recorded since the fixture was set up, so reports of earlier restarts in
        // the same test are included.
        std::vector<std::string> out;
        for (const auto& c : engine::NativeSide::Calls())
            if (c.method == "OnEvent") out.push_back(c.args.at(0));
        return out;
    }

    CallbackKey key;
    std::vector<Login> logins;
};

TEST_F(GameInfoTest, TheFirstStartEverCountsOneOfEverythingAndCreatesThePlayerRows) {
    Start(true);
    EXPECT_EQ(GameInfo::enterGameCount(), 1);
    EXPECT_EQ(GameInfo::LoginCount(), 1);
    EXPECT_EQ(GameInfo::LoginDay(), 1);
    EXPECT_EQ(GameInfo::ContinueLoginDay(), 1);
    EXPECT_EQ(GameInfo::LoginTime(), DateTime(2024, 3, 1, 10, 0, 0));
    EXPECT_EQ(SqlData::GetSqlService<PlayerSaveData>().tableList().size(), 1u);
    EXPECT_EQ(SqlData::GetSqlService<PlayerSaveData>().tableList().front()->ID, 1);
    EXPECT_EQ(SqlData::GetSqlService<PlayerSvaeDataAdd>().tableList().size(), 1u);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_TRUE(logins[0].newDay);
    // The texts of a newly created row are absent, not empty, so callers can tell an unset name
    // from an empty one.
    EXPECT_EQ(GameInfo::PlayerName(), std::nullopt);
    EXPECT_EQ(GameInfo::serverUid(), std::nullopt);
    EXPECT_EQ(GameInfo::token(), std::nullopt);
}

TEST_F(GameInfoTest, LoginsOverScriptedDaysKeepTheStreakAndReportTheThirdDayOnce) {
    // One start of the game and what must hold right after it; streak is the expected
    // ContinueLoginDay.
    struct Step {
        DateTime when;
        bool newDay;
        int32_t loginDay;
        int32_t streak;
    };
    // A new day needs a later calendar date, and the streak goes on only if less than a day has
    // passed since the last login. From March 1 18:00 to March 2 08:00 is 14 hours, so it grows to
    // 2; from there to March 3 09:00 is 25 hours, so it falls back to 1 while loginDay still rises
    // to 3.
    const Step steps[] = {
        {DateTime(2024, 3, 1, 10, 0, 0), true, 1, 1},   // first start
        {DateTime(2024, 3, 1, 18, 0, 0), false, 1, 1},  // same day
        {DateTime(2024, 3, 2, 8, 0, 0), true, 2, 2},    // next day within 24 hours
        {DateTime(2024, 3, 3, 9, 0, 0), true, 3, 1},    // next day after 25 hours: the streak restarts
        {DateTime(2024, 3, 3, 22, 0, 0), false, 3, 1},  // same day
        {DateTime(2024, 3, 4, 7, 0, 0), true, 4, 2},    // 22:00 then 07:00: continues
        {DateTime(2024, 3, 2, 12, 0, 0), false, 4, 2},  // the device clock set back
        {DateTime(2024, 3, 9, 12, 0, 0), true, 5, 1},   // a week later
    };
    int32_t count = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.when.ToString());
        // Must be read before StartAt, which replaces the stored time. After the clock was set
        // back, the stored time moves back too, so the last step measures seven days from March 2.
        const DateTime last = GameInfo::LoginTime();
        StartAt(step.when);
        ++count;
        EXPECT_EQ(GameInfo::enterGameCount(), count);
        EXPECT_EQ(GameInfo::LoginCount(), count);
        EXPECT_EQ(GameInfo::LoginTime(), step.when);
        EXPECT_EQ(GameInfo::LoginDay(), step.loginDay);
        EXPECT_EQ(GameInfo::ContinueLoginDay(), step.streak);
        ASSERT_EQ(logins.size(), static_cast<size_t>(count));
        EXPECT_EQ(logins.back().newDay, step.newDay);
        // The first start has no earlier login to measure from, so its elapsed time is left
        // unchecked.
        if (count > 1) {
            EXPECT_EQ(logins.back().elapsed, step.when - last);
        }
        // The recorded calls add up over the restarts, so a count that stays at 1 through the
        // later steps shows that the report is not repeated.
        EXPECT_EQ(ThreeDayReports().size(), step.loginDay >= 3 ? 1u : 0u);
    }
    EXPECT_EQ(ThreeDayReports(), (std::vector<std::string>{"third_day/0"}));
    EXPECT_EQ(SqlData::GetSqlService<PlayerSaveData>().tableList().size(), 1u);
}

TEST_F(GameInfoTest, TheThirdDayReportCarriesTheRunningMission) {
    Start(true);
    GameInfo::SetLoginDay(2);
    // The clock stands at March 1 10:00, so this login is 14 hours old and on the previous date of
    // a leap year. RecordLogin therefore raises the day from 2 to 3, which triggers the report,
    // and the streak from 1 to 2.
    GameInfo::SetLoginTime(DateTime(2024, 2, 29, 20, 0, 0));
    TestMissionId() = 17003;
    GameInfo::RecordLogin();
    EXPECT_EQ(ThreeDayReports(), (std::vector<std::string>{"third_day/17003"}));
    EXPECT_EQ(GameInfo::ContinueLoginDay(), 2);
}

TEST_F(GameInfoTest, AFailingLoginSubscriberIsLoggedAndTheStepStillCompletes) {
    // Added after the fixture's subscriber. The exception must not leave the login step: it is
    // logged under the event's name, and the counters are still updated.
    GameInfo::onLogin().Add([](bool, TimeSpan) { throw std::runtime_error("listener broke"); });
    engine::LogCapture log;
    Start(true);
    EXPECT_TRUE(log.HasError("GameInfo.onLogin: listener broke"));
    EXPECT_EQ(GameInfo::LoginCount(), 1);
    EXPECT_EQ(logins.size(), 1u);
}

TEST_F(GameInfoTest, ThePlayerTextsComeFromTheFirstPlayerRow) {
    Start(true);
    auto& players = SqlData::GetSqlService<PlayerSaveData>();
    players.Update([](const PlayerSaveData& row) { return row.ID == 1; }, "playerName", SqlValue(std::string("Ahmose")));
    players.Update([](const PlayerSaveData& row) { return row.ID == 1; }, "playerId", SqlValue(std::string("uid-7")));
    players.Update([](const PlayerSaveData& row) { return row.ID == 1; }, "token", SqlValue(std::string("t-1")));
    EXPECT_EQ(GameInfo::PlayerName(), "Ahmose");
    EXPECT_EQ(GameInfo::serverUid(), "uid-7");
    EXPECT_EQ(GameInfo::token(), "t-1");
    // The restart reads the row back from the database and must find it there instead of adding a
    // second one.
    Restart(true);
    EXPECT_EQ(GameInfo::PlayerName(), "Ahmose");
    EXPECT_EQ(SqlData::GetSqlService<PlayerSaveData>().tableList().size(), 1u);
}

// Init is called without Start, so no table is registered. The missing table is logged, the
// process still finishes, and the entry counter, which does not need the tables, still counts.
TEST_F(GameInfoTest, TheStepCompletesWithoutThePlayerTables) {
    engine::LogCapture log;
    auto process = std::make_shared<AsyncLoadProcess>();
    EXPECT_EQ(GameInfo::Init(process), process);
    EXPECT_TRUE(process->IsDone());
    EXPECT_TRUE(log.HasError("PlayerSaveData is not registered"));
    EXPECT_EQ(GameInfo::enterGameCount(), 1);
}

}  // namespace
}  // namespace Module::Testing

namespace Module::Testing {
namespace {

class GameInfoCounterTest : public SaveTestFolder {};

// Counters stored at the edge of their range, or past it, stay at the largest value.
TEST_F(GameInfoCounterTest, CountersAtTheirLargestValueSaturate) {
    // The first value is the largest int32_t, where adding one would overflow. The second does not
    // fit the type at all and has to be clamped while reading.
    for (const char* stored : {"2147483647", "1e20"}) {
        SCOPED_TRACE(stored);
        // The game is stopped before its preferences file is replaced, so the running instance of
        // the previous round cannot write its own counters over it.
        Stop();
        std::ofstream(Persistent() / "prefs.json")
            << R"({"format":"prefs/1","floats":{},"strings":{},"ints":{"EnterGameCount":)" << stored
            << R"(,"LoginCountInfo":)" << stored << "}}";
        Start(true);
        EXPECT_EQ(GameInfo::enterGameCount(), 2147483647);
        EXPECT_EQ(GameInfo::LoginCount(), 2147483647);
    }
}

}  // namespace
}  // namespace Module::Testing
