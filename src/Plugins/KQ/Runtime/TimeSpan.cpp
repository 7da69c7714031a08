/*
 * Turns a tick count into its constant text form and reads that form back. Both directions work on
 * an unsigned magnitude and treat the sign apart. Parse trims the text, then moves one cursor from
 * left to right through ReadNumber, which takes one run of digits per call and leaves the cursor
 * on the character after it. Wrong shape ends in FormatException, too large a value in
 * OverflowException.
 */
#include "Plugins/KQ/Runtime/TimeSpan.h"

#include <cstdio>
#include <limits>

#include "Plugins/KQ/Runtime/Exceptions.h"

namespace KQ {

std::string TimeSpan::ToString() const {
    // The most negative count has no positive twin; work on the unsigned magnitude.
    const bool negative = _ticks < 0;
    // Subtracting from unsigned zero wraps modulo 2^64, so the lowest count gives 2^63, where
    // negating the signed value would overflow.
    const std::uint64_t t = negative ? 0 - static_cast<std::uint64_t>(_ticks) : static_cast<std::uint64_t>(_ticks);
    const std::uint64_t days = t / TicksPerDay;
    const unsigned hours = static_cast<unsigned>(t / TicksPerHour % 24);
    const unsigned minutes = static_cast<unsigned>(t / TicksPerMinute % 60);
    const unsigned seconds = static_cast<unsigned>(t / TicksPerSecond % 60);
    // What is left below one second, 0 to 9,999,999, which is why it prints as exactly seven
    // digits: half a second gives ".5000000".
    const unsigned fraction = static_cast<unsigned>(t % TicksPerSecond);
    char buf[64];
    int n = 0;
    if (negative) buf[n++] = '-';
    // Zero days are left out: 90 minutes print as "01:30:00", 25 hours as "1.01:00:00".
    if (days != 0) n += std::snprintf(buf + n, sizeof buf - n, "%llu.", static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - n, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction != 0) std::snprintf(buf + n, sizeof buf - n, ".%07u", fraction);
    return buf;
}

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a run of decimal digits; false when there is none or it overflows.
bool ReadNumber(std::string_view s, size_t& i, std::uint64_t& out, size_t& digits) {
    out = 0;
    digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        const unsigned d = static_cast<unsigned>(s[i] - '0');
        // Tested before the multiplication, so out * 10 + d cannot wrap. Overflow leaves by
        // exception; the false result only means that no digit was found.
        if (out > (std::numeric_limits<std::uint64_t>::max() - d) / 10)
            throw OverflowException("TimeSpan component too large");
        out = out * 10 + d;
        ++i;
        ++digits;
    }
    return digits > 0;
}

}  // namespace

TimeSpan TimeSpan::Parse(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;
    const std::string_view s = text.substr(b, e - b);
    const auto bad = [&] {
        return FormatException("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
    };
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    std::uint64_t first = 0;
    size_t digits = 0;
    // Once this succeeds, the cursor is at the end or on a non-digit, so s[i] below is in range
    // after the end test.
    if (!ReadNumber(s, i, first, digits)) throw bad();

    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (i == s.size()) {
        days = first;  // a bare number is a count of days
    } else {
        // The separator decides what the first number was: "1.02:03" is 1 day, 2 hours and 3
        // minutes, while "02:03" starts with the hours.
        if (s[i] == '.') {
            days = first;
            ++i;
            if (!ReadNumber(s, i, hours, digits)) throw bad();
        } else {
            hours = first;
        }
        if (i >= s.size() || s[i] != ':') throw bad();
        ++i;
        if (!ReadNumber(s, i, minutes, digits)) throw bad();
        if (i < s.size()) {
            if (s[i] != ':') throw bad();
            ++i;
            if (!ReadNumber(s, i, seconds, digits)) throw bad();
            if (i < s.size()) {
                if (s[i] != '.') throw bad();
                ++i;
                if (!ReadNumber(s, i, fraction, digits) || digits > 7) throw bad();
                // Scales the digits to ticks: ".5" becomes 5,000,000 and ".05", with two digits
                // counted, becomes 500,000.
                for (size_t k = digits; k < 7; ++k) fraction *= 10;
                if (i != s.size()) throw bad();
            }
        }
    }
    if (hours > 23 || minutes > 59 || seconds > 59) throw OverflowException("TimeSpan component out of range");
    constexpr std::uint64_t kMaxDays =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max() / TicksPerDay);
    // Limits the days before they are multiplied, so the unsigned sum cannot wrap. The largest day
    // count allowed, 10,675,199, fits only in part, so the sum is tested again below.
    if (days > kMaxDays) throw OverflowException("TimeSpan too large");
    const std::uint64_t ticks =
        days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    if (ticks > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw OverflowException("TimeSpan too large");
    const auto t = static_cast<std::int64_t>(ticks);
    return TimeSpan(negative ? -t : t);
}

}  // namespace KQ
