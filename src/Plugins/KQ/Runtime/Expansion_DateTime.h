#pragma once
// Date-time, timestamp and duration texts of Expansion. Timestamps are whole
// seconds since Epoch.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Plugins/KQ/Runtime/DateTime.h"
#include "Plugins/KQ/Runtime/Expansion_Convert.h"
#include "Plugins/KQ/Runtime/TimeSpan.h"

namespace KQ::Expansion {

/// 1970-01-01 00:00:00.000, UTC kind.
inline const DateTime Epoch{1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc};

/// "yyyy-MM-dd HH:mm:ss", invariant, no zone conversion.
std::string ToStandardString(const DateTime& time);
/// Exact parse of "yyyy-MM-dd HH:mm:ss" (no blanks); unspecified kind; MinValue when the text does not fit.
DateTime ToStandardDateTime(std::string_view time);
/// Exact parse of "yyyy-MM-ddTHH:mm:ss" with an optional "Z" or offset (taken as
/// UTC without one); converted to UTC, UTC kind; MinValue when the text does not fit.
DateTime ToUTCDateTime(std::string_view self);

/// Epoch plus the seconds, UTC kind. Throws ArgumentOutOfRangeException beyond the date range.
DateTime FromTimestamp(std::int64_t totalSeconds);
DateTime FromTimestamp(std::int32_t totalSeconds);
/// Seconds since Epoch, rounded toward minus infinity; the kind of timestamp is ignored.
std::int64_t ToTimestamp(const DateTime& timestamp);

/// Reads back what ToEpochSecondsStr wrote (lenient, invariant; unspecified kind).
/// No text gives MinValue; text that is no date-time throws FormatException.
DateTime FromEpochSeconds(std::optional<std::string_view> timeStr);
/// "MM/dd/yyyy HH:mm:ss", invariant: a date, not a count of seconds.
std::string ToEpochSecondsStr(const DateTime& timestamp);

/// Same day, month and year as stored (no zone conversion).
bool IsSameDay(const DateTime& self, const DateTime& utcNow);
/// Same UTC calendar day of two timestamps.
bool IsSameDay(std::int64_t self, std::int64_t utcNow);
/// 00:00 of the latest day on or before self that falls on dayOfWeek.
DateTime GetLastWeek(const DateTime& self, DayOfWeek dayOfWeek = DayOfWeek::Monday);

/// "{m}M{s}S" below an hour, "{h}H{m}M" below a day, else "{d}D{h}H".
std::string DateFormat(const TimeSpan& self);

namespace Internal {
std::string StandTime(std::int64_t s);
std::string StandTime2(std::int64_t s);
std::string StandTime3(std::int64_t s);
}  // namespace Internal

/// "hh:mm:ss" (hours not wrapped); "00:00:00" for zero or less. A floating count rounds half to even.
template <class T>
std::string SecondsToStandTime(T seconds) {
    return Internal::StandTime(Internal::ToInt64Rounded(seconds));
}
/// "{d}D {h}H", "{h}H {m}M" or "{m}M {s}S".
template <class T>
std::string SecondsToStandTime2(T seconds) {
    return Internal::StandTime2(Internal::ToInt64Rounded(seconds));
}
/// "mm:ss" (minutes not wrapped).
template <class T>
std::string SecondsToStandTime3(T seconds) {
    return Internal::StandTime3(Internal::ToInt64Rounded(seconds));
}

}  // namespace KQ::Expansion
