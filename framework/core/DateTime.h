#pragma once
// A calendar date and time of day in 100 ns ticks from 0001-01-01 00:00:00 (proleptic Gregorian),
// so the minimum value (ticks 0) is a real date. The one stored text form, for every date that
// is written anywhere, is the invariant "yyyy-MM-dd HH:mm:ss".
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/TimeSpan.h"

namespace Module {

enum class DayOfWeek : int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::string_view StoredFormat = "yyyy-MM-dd HH:mm:ss";

    constexpr DateTime() = default;
    // Throws std::out_of_range outside [0, MaxTicks].
    explicit DateTime(int64_t ticks);
    // Throws std::out_of_range for a component outside its range (month 1..12, day of the month, ...).
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
             int32_t millisecond = 0);

    // The engine's wall clock: local time, universal time, local midnight of today.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int32_t year);
    static int32_t DaysInMonth(int32_t year, int32_t month);

    constexpr int64_t Ticks() const { return ticks_; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t DayOfYear() const;
    Module::DayOfWeek DayOfWeek() const { return static_cast<Module::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
    int32_t Hour() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int32_t Minute() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int32_t Second() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int32_t Millisecond() const { return static_cast<int32_t>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    DateTime Date() const { return FromTicksUnchecked(ticks_ - ticks_ % TimeSpan::TicksPerDay); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // The Add family throws std::out_of_range when the result leaves the representable range.
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the time of day; the day is clamped to the length of the target month.
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const { return AddMonths(years * 12); }

    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // The stored form "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    // Standard (one letter: d D f F g G m M o O r R s t T u y Y, invariant names) or custom
    // (yyyy MM dd HH hh mm ss fff tt ddd MMMM ... with '...' and \ literals); none when invalid.
    std::optional<std::string> TryFormat(std::string_view format) const;

    // Reads "yyyy-MM-dd HH:mm:ss" with optional ".fffffff", 'T' in place of the blank, or a date
    // alone; surrounding white space is ignored. None for anything else.
    static std::optional<DateTime> TryParse(std::string_view text);

    static constexpr DateTime FromTicksUnchecked(int64_t ticks) {
        DateTime d;
        d.ticks_ = ticks;
        return d;
    }

    static const DateTime MinValue;
    static const DateTime MaxValue;

private:
    void Split(int32_t& year, int32_t& month, int32_t& day) const;
    int64_t ticks_ = 0;
};

inline constexpr DateTime DateTime::MinValue = DateTime::FromTicksUnchecked(0);
inline constexpr DateTime DateTime::MaxValue = DateTime::FromTicksUnchecked(DateTime::MaxTicks);

}  // namespace Module
