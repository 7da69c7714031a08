#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace KQ {

/// A signed duration in ticks of 100 ns. Its day, hour, minute and second
/// components carry the sign of the whole duration.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    constexpr TimeSpan(std::int64_t hours, std::int64_t minutes, std::int64_t seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds)
        : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan FromSeconds(std::int64_t s) { return TimeSpan(s * TicksPerSecond); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    // Components, truncated toward zero.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
    // Totals, as fractions.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ticks + o._ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ticks - o._ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    /// "[-][d.]hh:mm:ss[.fffffff]", the invariant constant form.
    std::string ToString() const;
    /// Reads "[ws][-]{d | [d.]hh:mm[:ss[.fffffff]]}[ws]". Throws FormatException on
    /// malformed text, OverflowException when a component is out of its range.
    static TimeSpan Parse(std::string_view text);

private:
    std::int64_t _ticks = 0;
};

}  // namespace KQ
