/*
 * Pins date parsing and printing, Unix timestamps, day and week arithmetic, and duration texts.
 * The parsers differ on bad text: the standard and UTC ones answer with DateTime::MinValue(),
 * while FromEpochSeconds throws. Equality of dates does not cover their kind, so the tests check
 * Kind() separately where it matters.
 */
#include "Plugins/KQ/Runtime/Expansion_DateTime.h"

#include <gtest/gtest.h>

#include <clocale>

#include "Plugins/KQ/Runtime/Exceptions.h"

using namespace KQ;
using namespace KQ::Expansion;

TEST(ExpansionDateTimeTest, StandardTextRoundTripAndMismatches) {
    // Milliseconds are cut off, not rounded: 999 ms still prints as second 09.
    EXPECT_EQ(ToStandardString(DateTime(2024, 2, 29, 7, 8, 9, 999)), "2024-02-29 07:08:09");
    const DateTime parsed = ToStandardDateTime("2024-02-29 07:08:09");
    EXPECT_EQ(parsed, DateTime(2024, 2, 29, 7, 8, 9));
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified);
    // The layout is matched exactly. Impossible dates, hour 24, stray spaces, a one-digit month
    // and a T separator all give the minimum value, which callers must test for since nothing is
    // thrown.
    for (const char* text :
         {"2024-02-30 10:00:00", "2024-05-01 10:00:00 ", " 2024-05-01 10:00:00", "2024-5-01 10:00:00",
          "2024-05-01T10:00:00", "2024-05-01 24:00:00", "2023-02-29 10:00:00", ""})
        EXPECT_EQ(ToStandardDateTime(text), DateTime::MinValue()) << '"' << text << '"';
}

TEST(ExpansionDateTimeTest, UtcTextHonoursZoneDesignators) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // The offset is subtracted to reach UTC: 12:00 at +02:00 is 10:00, and at -03:30 it is 15:30.
    // The result may cross into another day, as 01:00 at +02:00 does. Text without a designator is
    // taken as UTC already.
    const Case cases[] = {
        {"2024-05-01T12:00:00+02:00", DateTime(2024, 5, 1, 10, 0, 0)},
        {"2024-05-01T12:00:00-03:30", DateTime(2024, 5, 1, 15, 30, 0)},
        {"2024-05-01T12:00:00Z", DateTime(2024, 5, 1, 12, 0, 0)},
        {"2024-05-01T12:00:00", DateTime(2024, 5, 1, 12, 0, 0)},
        {"2024-05-01T01:00:00+02:00", DateTime(2024, 4, 30, 23, 0, 0)},
        {"2024-05-01 12:00:00", DateTime::MinValue()},
        {"2024-05-01T12:00:00+2", DateTime::MinValue()},
        {"2024-05-01T12:00:00Zx", DateTime::MinValue()},
        {"0001-01-01T00:30:00+01:00", DateTime::MinValue()},  // before the range once converted
    };
    for (const auto& c : cases) {
        const DateTime got = ToUTCDateTime(c.text);
        EXPECT_EQ(got, c.expected) << c.text;
        // The minimum value marks a failure here, so its kind is not checked.
        if (c.expected != DateTime::MinValue()) {
            EXPECT_EQ(got.Kind(), DateTimeKind::Utc) << c.text;
        }
    }
}

TEST(ExpansionDateTimeTest, EpochSecondsTextIsAnInvariantDate) {
    // A culture with other conventions must not change the text.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const DateTime when(2025, 3, 7, 14, 5, 9, 0, DateTimeKind::Local);
    // Despite the function's name, the text is a month-first date and not a count of seconds; the
    // digits "1741356309" are refused below. The Local kind causes no shift of the clock time.
    EXPECT_EQ(ToEpochSecondsStr(when), "03/07/2025 14:05:09");
    const DateTime back = FromEpochSeconds("03/07/2025 14:05:09");
    EXPECT_EQ(back, DateTime(2025, 3, 7, 14, 5, 9));
    EXPECT_EQ(back.Kind(), DateTimeKind::Unspecified);
    // The locale belongs to the whole process, so it is put back for later tests.
    std::setlocale(LC_ALL, "C");

    // Absent text and empty text differ: this gives the minimum value, while "" throws below.
    EXPECT_EQ(FromEpochSeconds(std::nullopt), DateTime::MinValue());
    EXPECT_EQ(FromEpochSeconds("2025-03-07 14:05:09"), DateTime(2025, 3, 7, 14, 5, 9));
    // Outer spaces and unpadded numbers are accepted here, and a missing time means midnight.
    EXPECT_EQ(FromEpochSeconds(" 3/7/2025 "), DateTime(2025, 3, 7));
    for (const char* text : {"", "1741356309", "13/40/2025 10:00:00", "not a date"})
        EXPECT_THROW(FromEpochSeconds(text), FormatException) << '"' << text << '"';
}

TEST(ExpansionDateTimeTest, TimestampsRoundDownAndIgnoreKind) {
    EXPECT_EQ(Epoch, DateTime(1970, 1, 1));
    EXPECT_EQ(Epoch.Kind(), DateTimeKind::Utc);
    struct Case {
        DateTime time;
        std::int64_t seconds;
    };
    // Seconds are rounded down, not toward zero: half a second after the epoch is 0, but half a
    // second before it is -1. The Local row gives the same count as the same clock time in UTC, so
    // no zone conversion takes place.
    const Case cases[] = {
        {DateTime(1970, 1, 1, 0, 0, 0, 500), 0}, {DateTime(1969, 12, 31, 23, 59, 59, 500), -1},
        {DateTime(1970, 1, 1, 0, 0, 1), 1},      {DateTime(2025, 3, 7, 14, 5, 9, 0, DateTimeKind::Local), 1741356309},
        {DateTime(1, 1, 1), -62135596800},
    };
    for (const auto& c : cases) EXPECT_EQ(ToTimestamp(c.time), c.seconds) << c.seconds;

    EXPECT_EQ(FromTimestamp(std::int64_t{1741356309}), DateTime(2025, 3, 7, 14, 5, 9));
    EXPECT_EQ(FromTimestamp(std::int64_t{1741356309}).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(FromTimestamp(std::int32_t{-1}), DateTime(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(FromTimestamp(std::int64_t{253402300799}), DateTime(9999, 12, 31, 23, 59, 59));
    // One second past the last representable one. The lower limit is mirrored below, one second
    // before year 1.
    EXPECT_THROW(FromTimestamp(std::int64_t{253402300800}), ArgumentOutOfRangeException);
    EXPECT_THROW(FromTimestamp(std::int64_t{-62135596801}), ArgumentOutOfRangeException);
    // Scaling this value to ticks would overflow 64 bits, so the range has to be tested before the
    // multiplication.
    EXPECT_THROW(FromTimestamp(INT64_MAX), ArgumentOutOfRangeException);
}

TEST(ExpansionDateTimeTest, SameDayAndLastWeek) {
    EXPECT_TRUE(IsSameDay(DateTime(2024, 5, 1, 0, 0, 0), DateTime(2024, 5, 1, 23, 59, 59)));
    // The day of the month is equal but the month differs, so the full date has to be compared;
    // the next line does the same for the year.
    EXPECT_FALSE(IsSameDay(DateTime(2024, 5, 1), DateTime(2024, 6, 1)));
    EXPECT_FALSE(IsSameDay(DateTime(2024, 5, 1), DateTime(2023, 5, 1)));
    // Timestamps compare by UTC day: 23:59:59 and the next second are different days.
    EXPECT_TRUE(IsSameDay(std::int64_t{1714521600}, std::int64_t{1714607999}));
    // 1714608000 is 19845 * 86400, the first second of a UTC day.
    EXPECT_FALSE(IsSameDay(std::int64_t{1714607999}, std::int64_t{1714608000}));

    const DateTime wednesday(2024, 5, 15, 15, 30, 0);
    ASSERT_EQ(wednesday.DayOfWeek(), DayOfWeek::Wednesday);
    // Steps back to the nearest given weekday, counting the day itself, and drops the time; the
    // default is Monday. From Wednesday the 15th, Wednesday stays on the 15th, while Thursday goes
    // back six days to the 9th.
    EXPECT_EQ(GetLastWeek(wednesday), DateTime(2024, 5, 13));
    EXPECT_EQ(GetLastWeek(wednesday, DayOfWeek::Wednesday), DateTime(2024, 5, 15));
    EXPECT_EQ(GetLastWeek(wednesday, DayOfWeek::Thursday), DateTime(2024, 5, 9));
    EXPECT_EQ(GetLastWeek(wednesday, DayOfWeek::Sunday), DateTime(2024, 5, 12));
}

TEST(ExpansionDateTimeTest, DurationTexts) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Shows the two largest units that apply and drops the rest: 50 hours become 2D2H. Below an
    // hour, minutes and seconds are shown even when zero. A negative span puts the sign on both
    // parts.
    const Case dateFormat[] = {
        {TimeSpan::FromSeconds(65), "1M5S"},     {TimeSpan(5, 7, 0), "5H7M"}, {TimeSpan(50, 0, 0), "2D2H"},
        {TimeSpan::FromSeconds(-90), "-1M-30S"}, {TimeSpan(), "0M0S"},        {TimeSpan(0, 59, 59), "59M59S"},
        {TimeSpan(23, 59, 0), "23H59M"},
    };
    for (const auto& c : dateFormat) EXPECT_EQ(DateFormat(c.span), c.text) << c.text;

    struct SecondsCase {
        double seconds;
        const char* standTime;
        const char* standTime2;
        const char* standTime3;
    };
    // The first text lets hours grow past 24, the second shows two units, and the third counts
    // total minutes: 3725 seconds are 62 * 60 + 5. For negative input the first stops at zero,
    // while the other two keep the minus sign.
    const SecondsCase cases[] = {
        {0, "00:00:00", "0M 0S", "00:00"},       {-5, "00:00:00", "0M -5S", "00:-05"},
        {3725, "01:02:05", "1H 2M", "62:05"},    {360000, "100:00:00", "4D 4H", "6000:00"},
        {86400, "24:00:00", "1D 0H", "1440:00"}, {3600, "01:00:00", "1H 0M", "60:00"},
        {90061, "25:01:01", "1D 1H", "1501:01"}, {125, "00:02:05", "2M 5S", "02:05"},
        {2.5, "00:00:02", "0M 2S", "00:02"},  // ties go to the even neighbour
        {3.5, "00:00:04", "0M 4S", "00:04"},     {59.4, "00:00:59", "0M 59S", "00:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SecondsToStandTime(c.seconds), c.standTime) << c.seconds;
        EXPECT_EQ(SecondsToStandTime2(c.seconds), c.standTime2) << c.seconds;
        EXPECT_EQ(SecondsToStandTime3(c.seconds), c.standTime3) << c.seconds;
    }
    EXPECT_EQ(SecondsToStandTime(3725), "01:02:05");
    EXPECT_EQ(SecondsToStandTime2(std::uint16_t{90}), "1M 30S");
    // 125.5 lies halfway between 125 and 126 and goes to the even 126, which is 2 * 60 + 6.
    EXPECT_EQ(SecondsToStandTime3(125.5f), "02:06");
    // A value too large for the whole-second count throws instead of yielding a meaningless text.
    EXPECT_THROW(SecondsToStandTime(1e30), OverflowException);
}
