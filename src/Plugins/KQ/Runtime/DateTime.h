#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Plugins/KQ/Runtime/TimeSpan.h"

namespace KQ {

enum class DateTimeKind : std::int32_t { Unspecified = 0, Utc = 1, Local = 2 };

/// Sunday 0 to Saturday 6.
enum class DayOfWeek : std::int32_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date-time in ticks of 100 ns since 0001-01-01 00:00:00, with a kind.
/// Range 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999; leaving it throws
/// ArgumentOutOfRangeException. Comparison looks at the ticks only, not the kind.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;

    constexpr DateTime() = default;
    /// Throws ArgumentOutOfRangeException for ticks outside the range.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// Throws ArgumentOutOfRangeException for a field out of its range (30 February too).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime UtcNow();
    /// The device's local wall-clock time, of local kind.
    static DateTime Now();
    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    KQ::DayOfWeek DayOfWeek() const { return static_cast<KQ::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    /// Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }

    /// These throw ArgumentOutOfRangeException when the result leaves the range.
    DateTime Add(TimeSpan span) const;
    DateTime AddSeconds(std::int64_t seconds) const;
    DateTime AddDays(std::int64_t days) const;

    TimeSpan operator-(const DateTime& o) const { return TimeSpan(_ticks - o._ticks); }
    bool operator==(const DateTime& o) const { return _ticks == o._ticks; }
    auto operator<=>(const DateTime& o) const { return _ticks <=> o._ticks; }

    /// Formats with a small custom pattern: yyyy MM dd HH mm ss fff; other characters are copied.
    std::string Format(std::string_view pattern) const;

    /// Lenient invariant parse: month/day/year or year-month-day, optionally a
    /// 'T' or blank and h:mm[:ss[.fffffff]], an optional AM/PM, surrounding blanks.
    /// Result of unspecified kind; nullopt when the text is no date-time.
    static std::optional<DateTime> TryParseGeneral(std::string_view text);

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace KQ
