/*
 * Implements a calendar date-time as one signed count of 100 ns ticks since 0001-01-01. Field
 * values are validated, turned into a day number and scaled to ticks; reading a date goes the
 * other way, dividing the ticks down to a day number and splitting that into year, month and day.
 * The clock functions shift a Unix-epoch reading onto this scale. Additions test the range first
 * and then build their result through the ticks constructor, which checks it again. Text parsing
 * reports bad input as nullopt, so it validates the fields before it computes any ticks.
 */
#include "Plugins/KQ/Runtime/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "Plugins/KQ/Runtime/Exceptions.h"

namespace KQ {

namespace {

// Days from 0001-01-01 to the given civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(int y, int m, int d) {
    static constexpr int kCumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const std::int64_t py = y - 1;
    std::int64_t days = py * 365 + py / 4 - py / 100 + py / 400 + kCumulative[m - 1] + d - 1;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (leap && m > 2) ++days;
    return days;
}

// Inverse of DaysFromCivil for days >= 0; the plain divisions would round the wrong way for
// negative input. Years are counted from March, so a leap day falls at the end of a year and needs
// no special case. Example: 730179 gives z = 730485, era 5 and doe 0, hence 2000-03-01.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Shift to the 0000-03-01 era form of the civil algorithm.
    const std::int64_t z = days + 306;  // 0001-01-01 is day 306 after 0000-03-01
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out of doe so that dividing by 365 gives a year of 0 to 399 within the
    // 400-year era.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month index with March as 0 and February as 11; (153 * mp + 2) / 5 is the number of days
    // before that month, for example 31 for April.
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// The value reported is the amount the caller was given: ticks, a span's ticks, seconds or days.
[[noreturn]] void OutOfRange(std::int64_t ticks) {
    throw ArgumentOutOfRangeException("ticks", ticks, "The date-time is outside 0001-01-01 to 9999-12-31");
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > MaxTicks) OutOfRange(ticks);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("date", 0,
                                          "Year, month, day, hour, minute, second or millisecond out of range");
    // Runs only after the check above, since DaysFromCivil relies on a valid month.
    _ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

// The order of the tests matters: the month is known to be 1 to 12 before DaysInMonth uses it as
// an index.
bool DateTime::IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// Requires a month of 1 to 12; only the leap rule depends on the year, so 1900 has 28 days in
// February and 2000 has 29.
int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

namespace {
// Ticks at 1970-01-01: 719162 days of 864,000,000,000 ticks each.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
}

DateTime DateTime::UtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(kUnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    const DateTime utc = UtcNow();
    // Whole seconds are enough to look up the offset; the fraction survives because the offset is
    // added to the full tick count below.
    const std::time_t secs = static_cast<std::time_t>((utc._ticks - kUnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    localtime_r(&secs, &local);
    // tm_gmtoff is the offset east of UTC in seconds at that moment, daylight saving included.
    return DateTime(utc._ticks + static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond,
                    DateTimeKind::Local);
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
    return d;
}

DateTime DateTime::Add(TimeSpan span) const {
    const std::int64_t t = span.Ticks();
    // Compares before adding, so the sum cannot overflow 64 bits. The kind carries over to the
    // result.
    if ((t > 0 && _ticks > MaxTicks - t) || (t < 0 && _ticks < -t)) OutOfRange(t);
    return DateTime(_ticks + t, _kind);
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    // Bounds the factor so the multiplication below cannot overflow; a larger shift would leave
    // the range from any starting point. AddDays does the same with days.
    if (seconds > MaxTicks / TimeSpan::TicksPerSecond || seconds < -MaxTicks / TimeSpan::TicksPerSecond)
        OutOfRange(seconds);
    return Add(TimeSpan(seconds * TimeSpan::TicksPerSecond));
}

DateTime DateTime::AddDays(std::int64_t days) const {
    if (days > MaxTicks / TimeSpan::TicksPerDay || days < -MaxTicks / TimeSpan::TicksPerDay) OutOfRange(days);
    return Add(TimeSpan(days * TimeSpan::TicksPerDay));
}

std::string DateTime::Format(std::string_view pattern) const {
    int y, mo, d;
    // Split once here, because Year(), Month() and Day() would each repeat the whole conversion.
    CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, mo, d);
    std::string out;
    char buf[16];
    for (size_t i = 0; i < pattern.size();) {
        // Matches a token at i and steps past it. Matching is case-sensitive, so MM is the month
        // and mm the minute. Near the end substr returns a shorter piece, which simply does not
        // match.
        const auto take = [&](std::string_view token) {
            if (pattern.substr(i, token.size()) != token) return false;
            i += token.size();
            return true;
        };
        if (take("yyyy")) std::snprintf(buf, sizeof buf, "%04d", y);
        else if (take("MM")) std::snprintf(buf, sizeof buf, "%02d", mo);
        else if (take("dd")) std::snprintf(buf, sizeof buf, "%02d", d);
        else if (take("HH")) std::snprintf(buf, sizeof buf, "%02d", Hour());
        else if (take("mm")) std::snprintf(buf, sizeof buf, "%02d", Minute());
        else if (take("ss")) std::snprintf(buf, sizeof buf, "%02d", Second());
        else if (take("fff")) std::snprintf(buf, sizeof buf, "%03d", Millisecond());
        else {
            // Anything that is not a full token is copied one character at a time, so "yy" stays
            // "yy" and "ffff" becomes the milliseconds followed by "f".
            out += pattern[i++];
            continue;
        }
        out += buf;
    }
    return out;
}

std::optional<DateTime> DateTime::TryParseGeneral(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;
    const std::string_view s = text.substr(b, e - b);
    size_t i = 0;
    // Reads up to maxDigits digits at i and fails when there is none. Surplus digits stay unread,
    // so they fail the separator test that follows.
    const auto number = [&](int maxDigits, int& out) {
        const size_t start = i;
        out = 0;
        while (i < s.size() && IsDigit(s[i]) && static_cast<int>(i - start) < maxDigits)
            out = out * 10 + (s[i++] - '0');
        return i > start;
    };
    int a = 0, m = 0, c = 0;
    int year, month, day;
    if (!number(4, a) || i >= s.size()) return std::nullopt;
    const char sep = s[i];
    if (sep != '/' && sep != '-' && sep != '.') return std::nullopt;
    ++i;
    if (!number(2, m) || i >= s.size() || s[i] != sep) return std::nullopt;
    ++i;
    if (!number(4, c)) return std::nullopt;
    // A dash, or a first number too big for a day, means year first: "2024/3/1" and "2024-3-1" are
    // both 1 March, as is "3/1/2024". "03-01-2024" is read as day 2024 and rejected below. Short
    // years are taken literally, so "3/1/24" is the year 24.
    if (sep == '-' || a > 31) {
        year = a, month = m, day = c;  // year first
    } else {
        month = a, day = m, year = c;  // invariant month/day/year
    }
    if (!IsValidDate(year, month, day)) return std::nullopt;
    std::int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
    if (i < s.size()) {
        if (s[i] != ' ' && s[i] != 'T') return std::nullopt;
        while (i < s.size() && (s[i] == ' ' || s[i] == 'T')) ++i;
        int h = 0, mi = 0, sec = 0;
        std::int64_t fraction = 0;
        // Once anything follows the date, hour and minute are required, so a trailing "T" alone is
        // refused.
        if (!number(2, h) || i >= s.size() || s[i] != ':') return std::nullopt;
        ++i;
        if (!number(2, mi)) return std::nullopt;
        if (i < s.size() && s[i] == ':') {
            ++i;
            if (!number(2, sec)) return std::nullopt;
            if (i < s.size() && s[i] == '.') {
                ++i;
                int digits = 0;
                while (i < s.size() && IsDigit(s[i])) {
                    // Seven digits are exactly one tick; further digits are read but dropped,
                    // without rounding.
                    if (digits < 7) fraction = fraction * 10 + (s[i] - '0'), ++digits;
                    ++i;
                }
                if (digits == 0) return std::nullopt;
                // Pads to seven digits, so ".5" becomes 5,000,000 ticks.
                for (; digits < 7; ++digits) fraction *= 10;
            }
        }
        while (i < s.size() && s[i] == ' ') ++i;
        if (i < s.size()) {
            const std::string_view rest = s.substr(i);
            const bool pm = rest == "PM" || rest == "pm";
            if (!pm && rest != "AM" && rest != "am") return std::nullopt;
            if (h < 1 || h > 12) return std::nullopt;
            // Maps 12 AM to 0 and 12 PM to 12, while 5 PM becomes 17.
            h = h % 12 + (pm ? 12 : 0);
            i = s.size();
        }
        // Two digits can reach 99, so the limits are tested here, after any AM/PM conversion.
        if (h > 23 || mi > 59 || sec > 59) return std::nullopt;
        ticks += h * TimeSpan::TicksPerHour + mi * TimeSpan::TicksPerMinute + sec * TimeSpan::TicksPerSecond + fraction;
    }
    return DateTime(ticks, DateTimeKind::Unspecified);
}

}  // namespace KQ
