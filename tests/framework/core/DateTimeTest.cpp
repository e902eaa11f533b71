/*
 * Checks DateTime and TimeSpan, which count ticks, together with the day and hour rules built on
 * them. Values start as calendar parts, texts or clock readings and are compared after arithmetic,
 * formatting or parsing. Two styles of failure are kept apart: constructors and arithmetic throw
 * when a date leaves the calendar, while TryParse and TryFormat return an empty optional. The wall
 * clock is replaced in one test only, which takes its replacement out again.
 */
#include "framework/core/DateTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/WallClock.h"
#include "framework/core/ExtendUtil.h"

namespace Module {
namespace {

TEST(DateTime, TicksFromYearOneAndTheMinimumValue) {
    EXPECT_EQ(DateTime::MinValue.Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue.ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::MinValue.DayOfWeek(), DayOfWeek::Monday);
    // Ties the tick count to the engine's clock: both must place 1970 at the same tick, or clock
    // readings would turn into wrong dates.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), engine::WallClock::UnixEpochTicks);
    EXPECT_EQ(DateTime::MaxValue.ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(2024, 2, 29).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // Tick 0 is the lower end, so one second less throws instead of giving a negative count.
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), std::out_of_range);
}

TEST(DateTime, CalendarComponentsRoundTripOverFourHundredYears) {
    // The years cover the leap rule: 4, 400, 1600, 2000 and 2024 are leap years, while 100, 1900
    // and 2100 are not, being divisible by 100 but not by 400. 1 and 9999 are the ends of the
    // range.
    for (int32_t y : {1, 4, 100, 400, 1600, 1900, 2000, 2023, 2024, 2100, 9999})
        for (int32_t m = 1; m <= 12; ++m) {
            const int32_t last = DateTime::DaysInMonth(y, m);
            // The first and last day of a month are where an error of one day would show up as a
            // wrong month.
            for (int32_t d : {1, last}) {
                const DateTime t(y, m, d, 13, 14, 15, 16);
                EXPECT_EQ(t.Year(), y);
                EXPECT_EQ(t.Month(), m);
                EXPECT_EQ(t.Day(), d);
                EXPECT_EQ(t.Hour(), 13);
                EXPECT_EQ(t.Minute(), 14);
                EXPECT_EQ(t.Second(), 15);
                EXPECT_EQ(t.Millisecond(), 16);
            }
        }
}

TEST(DateTime, ArithmeticAcrossMonthAndYearEnds) {
    EXPECT_EQ(DateTime(2024, 1, 31, 23, 59, 59).AddSeconds(1), DateTime(2024, 2, 1));
    EXPECT_EQ(DateTime(2023, 12, 31, 12, 0, 0).AddDays(1), DateTime(2024, 1, 1, 12, 0, 0));
    // January's day 31 does not exist in February, so the day is cut to the month's last, 29 in a
    // leap year. Nothing carries over into March.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Twelve months back is January 2023, and one more crosses the year end to December 2022.
    EXPECT_EQ(DateTime(2024, 1, 1).AddMonths(-13), DateTime(2022, 12, 1));
    // Two days, because 29 February lies between them in 2024.
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 28)).TotalDays(), 2.0);
    EXPECT_EQ(DateTime(2024, 3, 1, 10, 30, 0).Date(), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(2024, 3, 1, 10, 30, 0).TimeOfDay(), TimeSpan(10, 30, 0));
}

TEST(DateTime, NowComesFromTheInjectableWallClock) {
    const DateTime at(2024, 5, 6, 7, 8, 9);
    // The manual clock takes local ticks and the offset from UTC. With two hours of offset,
    // 07:08:09 local is 05:08:09 UTC.
    engine::WallClock::SetSource(std::make_shared<engine::ManualWallClock>(at.Ticks(), 2 * TimeSpan::TicksPerHour));
    EXPECT_EQ(DateTime::Now(), at);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 6, 5, 8, 9));
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 5, 6));
    // The source is shared by the whole process; left in place, it would give later tests this
    // fixed time.
    engine::WallClock::SetSource(nullptr);
}

TEST(DateTime, StoredFormRoundTripsAndParsingIsStrict) {
    const DateTime t(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(t.ToString(), "2024-02-29 23:59:58");
    EXPECT_EQ(DateTime::TryParse(t.ToString()), t);
    // A date alone means midnight, leading zeros and seconds may be left out, and T may replace
    // the blank. Hour 24, year 0, month-first order and a PM suffix are refused, as is a day the
    // month lacks.
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"2024-02-29", DateTime(2024, 2, 29)},
        {"2024-2-9 3:04:05", DateTime(2024, 2, 9, 3, 4, 5)},
        {"2024-02-29T23:59:58", t},
        {"2024-02-29 23:59", DateTime(2024, 2, 29, 23, 59, 0)},
        {"2024-02-29 23:59:58.5", t.AddMilliseconds(500)},
        {"2024-02-30 00:00:00", std::nullopt},
        {"2024-02-29 24:00:00", std::nullopt},
        {"02/29/2024 23:59:58", std::nullopt},
        {"2024-02-29 23:59:58 PM", std::nullopt},
        {"", std::nullopt},
        {"0000-01-01", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DateTime::TryParse(text), expected) << text;
}

TEST(DateTime, CustomAndStandardFormats) {
    const DateTime t(2024, 3, 5, 14, 7, 9, 45);
    // A single letter selects a complete standard format, so "d" gives the whole date; "%d" forces
    // the custom reading and gives only the day. Quoted letters are copied as they are. The
    // milliseconds are 45 to show that "fff" pads to 045.
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy/MM/dd HH:mm:ss", "2024/03/05 14:07:09"}, {"yy-M-d H:m:s", "24-3-5 14:7:9"}, {"hh:mm tt", "02:07 PM"},
        {"ddd, MMM d", "Tue, Mar 5"},                    {"dddd MMMM", "Tuesday March"},  {"fff", "045"},
        {"HH'h'mm", "14h07"},                            {"s", "2024-03-05T14:07:09"},    {"d", "03/05/2024"},
        {"T", "14:07:09"},                               {"%d", "5"},
    };
    for (auto [format, expected] : cases) EXPECT_EQ(t.TryFormat(format), std::optional<std::string>(expected)) << format;
    // "q" is no standard format, and eight f's ask for more digits than the seven a tick count can
    // hold.
    EXPECT_FALSE(t.TryFormat("q"));
    EXPECT_FALSE(t.TryFormat("ffffffff"));
}

TEST(TimeSpan, ComponentsAndForms) {
    // 90000.5 seconds are 86400 for one day, 3600 for one hour and half a second.
    const TimeSpan s = TimeSpan::FromSeconds(90000.5);
    EXPECT_EQ(s.Days(), 1);
    EXPECT_EQ(s.Hours(), 1);
    EXPECT_EQ(s.Milliseconds(), 500);
    EXPECT_EQ(s.ToString(), "1.01:00:00.5000000");
    EXPECT_EQ(TimeSpan(0, 0, -75).ToString(), "-00:01:15");
    // Each component carries the sign: -75 seconds are -1 minute and -15 seconds, though the text
    // shows a single minus in front.
    EXPECT_EQ(TimeSpan(0, 0, -75).Minutes(), -1);
    // A colon in a TimeSpan format must be escaped; the bare one below is refused. The C++ literal
    // needs two backslashes to pass one on.
    EXPECT_EQ(TimeSpan(0, 0, 75).TryFormat("mm\\:ss"), "01:15");
    EXPECT_FALSE(TimeSpan(0, 0, 75).TryFormat("mm:ss"));
    // Too large a span is held at the maximum, where DateTime arithmetic throws.
    EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::MaxValue);
}

struct DayCase {
    DateTime now, last;
    bool newDay, newHour;
};

// What counts is the calendar, not the time passed: two minutes across midnight make a new day, 22
// hours within one date do not. Likewise 11:00 after 10:59 is a new hour, but 10:59 after 10:00 is
// not. If the mark lies ahead of the clock both answers are false, even when a single part such as
// the hour is larger. A mark at MinValue makes both true.
TEST(DateRules, NewDayAndNewHourAcrossMidnightAndMonthEnds) {
    const DayCase cases[] = {
        {DateTime(2024, 1, 2, 0, 1, 0), DateTime(2024, 1, 1, 23, 59, 0), true, true},
        {DateTime(2024, 1, 1, 23, 0, 0), DateTime(2024, 1, 1, 1, 0, 0), false, true},
        {DateTime(2024, 1, 1, 10, 59, 0), DateTime(2024, 1, 1, 10, 0, 0), false, false},
        {DateTime(2024, 1, 1, 11, 0, 0), DateTime(2024, 1, 1, 10, 59, 0), false, true},
        {DateTime(2024, 2, 1, 0, 0, 0), DateTime(2024, 1, 31, 23, 0, 0), true, true},
        {DateTime(2024, 3, 1, 0, 0, 0), DateTime(2024, 2, 29, 23, 59, 59), true, true},
        {DateTime(2025, 1, 1, 0, 0, 0), DateTime(2024, 12, 31, 23, 59, 59), true, true},
        {DateTime(2024, 1, 1, 9, 0, 0), DateTime(2024, 1, 2, 8, 0, 0), false, false},
        {DateTime(2024, 2, 1, 9, 0, 0), DateTime(2024, 1, 1, 8, 0, 0), true, true},
        {DateTime(2024, 1, 31, 9, 0, 0), DateTime(2024, 2, 1, 8, 0, 0), false, false},
        {DateTime(2024, 1, 5, 9, 0, 0), DateTime::MinValue, true, true},
        // marks ahead of the clock (set forward, then back): same day number, later month or year
        {DateTime(2024, 1, 15, 12, 0, 0), DateTime(2024, 2, 15, 10, 0, 0), false, false},
        {DateTime(2024, 3, 15, 12, 0, 0), DateTime(2025, 3, 15, 10, 0, 0), false, false},
        {DateTime(2024, 1, 15, 10, 0, 0), DateTime(2024, 1, 15, 12, 0, 0), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtendUtil::IsNewDay(c.now, c.last), c.newDay) << c.now.ToString() << " vs " << c.last.ToString();
        EXPECT_EQ(ExtendUtil::IsNewHour(c.now, c.last), c.newHour) << c.now.ToString() << " vs " << c.last.ToString();
    }
}

}  // namespace
}  // namespace Module
