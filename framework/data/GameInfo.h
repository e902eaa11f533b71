#pragma once
// Game info and login bookkeeping: counts the starts of the game, makes sure the one-row player
// tables PlayerSaveData and PlayerSvaeDataAdd have their row, and records the login of each
// start (count, last time, login days, the streak of consecutive login days), reporting the
// third login day to analytics. Values live in the preference store:
//   "EnterGameCount"    starts of the game
//   "LoginCountInfo"    recorded logins
//   "LoginTime"         local date-time of the last recorded login (absent: DateTime::MinValue)
//   "LoginDay"          logins that fell on a later calendar day than the login before
//   "ContinueLoginDay"  the current streak (1 after a break)
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/DateTime.h"
#include "framework/core/Delegate.h"
#include "framework/core/TimeSpan.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Module {

class GameInfo {
public:
    static constexpr std::string_view EnterGameCountKey = "EnterGameCount";
    static constexpr std::string_view LoginCountKey = "LoginCountInfo";
    static constexpr std::string_view LoginTimeKey = "LoginTime";
    static constexpr std::string_view LoginDayKey = "LoginDay";
    static constexpr std::string_view ContinueLoginDayKey = "ContinueLoginDay";

    // Start-up step (after the analytics set-up), synchronous: counts the start, creates the
    // missing player rows (every column at its default), records the login, completes the process.
    static AsyncLoadProcessPtr Init(AsyncLoadProcessPtr process);

    // Records one login at DateTime::Now(). A login on a later calendar day than the last one is
    // a new login day; it continues the streak when it comes within 24 hours of the last login,
    // else the streak restarts at 1. The third login day sends the analytics event ThreeDay (with
    // the running mission). onLogin then gets (new day, time since the last login); a failing
    // subscriber is logged.
    static void RecordLogin();

    static int32_t LoginDay();
    static void SetLoginDay(int32_t value);
    static int32_t ContinueLoginDay();
    static void SetContinueLoginDay(int32_t value);
    static int32_t LoginCount();
    static void SetLoginCount(int32_t value);
    static DateTime LoginTime();
    static void SetLoginTime(DateTime value);
    static int32_t enterGameCount();

    // Texts of the first PlayerSaveData row; none when the table has no row or the text is none.
    static std::optional<std::string> PlayerName();
    static std::optional<std::string> serverUid();
    static std::optional<std::string> token();

    // Raised by every recorded login: (this login falls on a new calendar day, time since the
    // previous login).
    static Delegate<bool, TimeSpan>& onLogin();
};

}  // namespace Module
