/*
 * Reads and writes fixed-layout date texts, converts between date-times and whole seconds since
 * Epoch, and builds short duration texts. The strict readers share a cursor i that Digits and
 * Literal advance only on success, so ReadStandard can chain them and leave its caller to judge
 * what follows the seconds. Text that does not fit gives MinValue in those readers, whereas
 * FromEpochSeconds throws. Duration texts drop the units too small to show.
 */
#include "Plugins/KQ/Runtime/Expansion_DateTime.h"

#include <cstdio>

#include "Plugins/KQ/Runtime/Exceptions.h"

namespace KQ::Expansion {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads exactly n digits at s[i].
bool Digits(std::string_view s, size_t& i, size_t n, int& out) {
    // Checked before any character is read, so a short text fails without reading past its end. On
    // failure i stays put, but out may already hold a partial number.
    if (i + n > s.size()) return false;
    out = 0;
    for (size_t k = 0; k < n; ++k) {
        if (!IsDigit(s[i + k])) return false;
        out = out * 10 + (s[i + k] - '0');
    }
    i += n;
    return true;
}

bool Literal(std::string_view s, size_t& i, char c) {
    if (i >= s.size() || s[i] != c) return false;
    ++i;
    return true;
}

// "yyyy-MM-dd" + sep + "HH:mm:ss"; leaves i after the seconds.
std::optional<DateTime> ReadStandard(std::string_view s, size_t& i, char sep) {
    int y, mo, d, h, mi, sec;
    // The chain stops at the first mismatch, so the fields below are used only once all six have
    // been assigned.
    if (!Digits(s, i, 4, y) || !Literal(s, i, '-') || !Digits(s, i, 2, mo) || !Literal(s, i, '-') ||
        !Digits(s, i, 2, d) || !Literal(s, i, sep) || !Digits(s, i, 2, h) || !Literal(s, i, ':') ||
        !Digits(s, i, 2, mi) || !Literal(s, i, ':') || !Digits(s, i, 2, sec))
        return std::nullopt;
    // The constructor is reached only with a real date and time. "24:00:00" and a leap second such
    // as "23:59:60" are refused.
    if (!DateTime::IsValidDate(y, mo, d) || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    return DateTime(y, mo, d, h, mi, sec);
}

// Sign and at least two digits, as the "d2" number format writes them.
std::string D2(std::int64_t v) {
    char buf[32];
    // Negating in unsigned arithmetic also works for the smallest int64, whose positive value does
    // not fit in int64. D2(-5) gives "-05".
    const std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    std::snprintf(buf, sizeof buf, "%s%02llu", v < 0 ? "-" : "", static_cast<unsigned long long>(magnitude));
    return buf;
}

std::string N(std::int64_t v) { return std::to_string(v); }

}  // namespace

std::string ToStandardString(const DateTime& time) { return time.Format("yyyy-MM-dd HH:mm:ss"); }

DateTime ToStandardDateTime(std::string_view time) {
    size_t i = 0;
    const auto parsed = ReadStandard(time, i, ' ');
    // Text left over after the seconds, even a blank, makes the whole parse fail.
    if (!parsed || i != time.size()) return DateTime::MinValue();
    return *parsed;
}

DateTime ToUTCDateTime(std::string_view self) {
    size_t i = 0;
    const auto parsed = ReadStandard(self, i, 'T');
    if (!parsed) return DateTime::MinValue();
    std::int64_t offsetTicks = 0;
    if (i < self.size()) {
        if (self[i] == 'Z' && i + 1 == self.size()) {
            i = self.size();
        } else if (self[i] == '+' || self[i] == '-') {
            const int sign = self[i] == '-' ? -1 : 1;
            ++i;
            int hh = 0, mm = 0;
            if (!Digits(self, i, 2, hh)) return DateTime::MinValue();
            if (i < self.size()) {
                // The result is ignored because the colon is optional: "+05:30" and "+0530" both
                // pass, and "+05" never gets here.
                Literal(self, i, ':');
                if (!Digits(self, i, 2, mm)) return DateTime::MinValue();
            }
            if (i != self.size() || hh > 14 || mm > 59) return DateTime::MinValue();
            offsetTicks = sign * (hh * TimeSpan::TicksPerHour + mm * TimeSpan::TicksPerMinute);
        } else {
            return DateTime::MinValue();
        }
    }
    // The offset is how far local time is ahead of UTC, so it is subtracted: 02:00:00+05:30
    // becomes 20:30:00 on the day before.
    const std::int64_t utc = parsed->Ticks() - offsetTicks;
    // The shift can push a date at either end of the calendar out of range, so the ticks are
    // tested before a DateTime is built from them.
    if (utc < 0 || utc > DateTime::MaxTicks) return DateTime::MinValue();
    return DateTime(utc, DateTimeKind::Utc);
}

DateTime FromTimestamp(std::int64_t totalSeconds) {
    // Rebuilt from the ticks so that the UTC kind is set here whatever kind AddSeconds returns.
    return DateTime(Epoch.AddSeconds(totalSeconds).Ticks(), DateTimeKind::Utc);
}

DateTime FromTimestamp(std::int32_t totalSeconds) { return FromTimestamp(static_cast<std::int64_t>(totalSeconds)); }

std::int64_t ToTimestamp(const DateTime& timestamp) {
    const std::int64_t diff = timestamp.Ticks() - Epoch.Ticks();
    std::int64_t q = diff / TimeSpan::TicksPerSecond;
    // Division truncates toward zero. Half a second before Epoch gives q = 0 with a negative
    // remainder, and this step makes it -1.
    if (diff % TimeSpan::TicksPerSecond < 0) --q;  // toward minus infinity
    return q;
}

DateTime FromEpochSeconds(std::optional<std::string_view> timeStr) {
    if (!timeStr) return DateTime::MinValue();
    return Internal::ParseDateTime(*timeStr);
}

std::string ToEpochSecondsStr(const DateTime& timestamp) { return timestamp.Format("MM/dd/yyyy HH:mm:ss"); }

bool IsSameDay(const DateTime& self, const DateTime& utcNow) {
    return self.Day() == utcNow.Day() && self.Month() == utcNow.Month() && self.Year() == utcNow.Year();
}

// Inherits the range limit of FromTimestamp, so a timestamp beyond the date range throws.
bool IsSameDay(std::int64_t self, std::int64_t utcNow) { return IsSameDay(FromTimestamp(self), FromTimestamp(utcNow)); }

DateTime GetLastWeek(const DateTime& self, DayOfWeek dayOfWeek) {
    // Adding 7 keeps the left side of % from going negative. Equal days give 0, so self's own day
    // is returned; a dayOfWeek two above self's gives (-2 + 7) % 7 = 5 days back.
    const int back = (static_cast<int>(self.DayOfWeek()) - static_cast<int>(dayOfWeek) + 7) % 7;
    return self.Date().AddDays(-back);
}

// Only the two largest units of the chosen form are shown: 90 minutes gives "1H30M" and 26.5 hours
// gives "1D2H".
std::string DateFormat(const TimeSpan& self) {
    if (self.TotalHours() < 1) return N(self.Minutes()) + "M" + N(self.Seconds()) + "S";
    if (self.TotalHours() < 24) return N(static_cast<std::int64_t>(self.TotalHours())) + "H" + N(self.Minutes()) + "M";
    return N(static_cast<std::int64_t>(self.TotalDays())) + "D" + N(self.Hours()) + "H";
}

namespace Internal {

std::string StandTime(std::int64_t s) {
    if (s <= 0) return "00:00:00";
    // Hours take the whole quotient and may pass 24: 90061 seconds gives "25:01:01".
    return D2(s / 3600) + ":" + D2(s / 60 % 60) + ":" + D2(s % 60);
}

// The tests run from the largest unit down, so the first match fixes the form: 90061 gives "1D
// 1H", 3725 gives "1H 2M" and 65 gives "1M 5S".
std::string StandTime2(std::int64_t s) {
    if (s >= 86400) return N(s / 86400) + "D " + N(s % 86400 / 3600) + "H";
    if (s >= 3600) return N(s / 3600) + "H " + N(s % 3600 / 60) + "M";
    return N(s % 3600 / 60) + "M " + N(s % 60) + "S";
}

// Without an hour field the minutes keep growing: 3725 gives "62:05".
std::string StandTime3(std::int64_t s) { return D2(s / 60) + ":" + D2(s % 60); }

}  // namespace Internal

}  // namespace KQ::Expansion
