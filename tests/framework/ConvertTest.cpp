/*
 * Pins how text becomes typed values and back: the classifier maps a C++ type to a kind,
 * ConverValue parses text by that kind, and ToText writes the default form. Three failures are
 * kept apart: malformed text gives FormatException, well-formed text outside the target's range
 * gives OverflowException, and a type that cannot be parsed gives ArgumentOutOfRangeException.
 */
#include "Plugins/KQ/Runtime/Expansion_Convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace KQ;
using Kind = Classifier_Struct_Data_Type::StructDataType;
using Expansion::Internal::ConverValue;

TEST(ClassifierTest, KindsFollowTheTable) {
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<std::int8_t>(), Kind::SByte);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<std::uint8_t>(), Kind::Byte);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<std::int16_t>(), Kind::Int16);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<std::uint16_t>(), Kind::UInt16);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<int>(), Kind::Int32);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<unsigned>(), Kind::UInt32);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<std::int64_t>(), Kind::Int64);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<std::uint64_t>(), Kind::UInt64);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<char16_t>(), Kind::Char);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<float>(), Kind::Float);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<double>(), Kind::Double);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<bool>(), Kind::Boolean);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<std::string>(), Kind::String);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<DateTime>(), Kind::DateTime);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<TimeSpan>(), Kind::TimeSpan);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<std::vector<std::uint8_t>>(), Kind::ByteArray);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<Engine::Vector2>(), Kind::Vector2);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<Engine::Vector3>(), Kind::Vector3);
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<Engine::Color>(), Kind::Color);
    // A type the classifier does not know must still compile and map to Unknown.
    struct Other {};
    EXPECT_EQ(Classifier_Struct_Data_Type::GetStructDataType<Other>(), Kind::Unknown);
    // The number is pinned as well as the name, because errors report the kind as an int; a new
    // enumerator placed before this one would shift it.
    EXPECT_EQ(static_cast<int>(Kind::Ray2D), 31);
}

// Outer spaces and one leading sign are accepted, and the limits of a type still fit: "-128"
// parses as std::int8_t, while "-129" overflows.
TEST(ConverValueTest, IntegersByKind) {
    EXPECT_EQ(ConverValue<int>("  -17 "), -17);
    EXPECT_EQ(ConverValue<int>("+5"), 5);
    EXPECT_EQ(ConverValue<int>("-2147483648"), INT32_MIN);
    EXPECT_EQ(ConverValue<std::int8_t>("-128"), -128);
    EXPECT_EQ(ConverValue<std::uint8_t>("255"), 255);
    EXPECT_EQ(ConverValue<std::uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(ConverValue<std::int64_t>("-9223372036854775808"), INT64_MIN);
    // A minus sign is not in itself malformed for an unsigned type: "-0" is 0, and "-1" fails
    // below as an overflow rather than as a format error.
    EXPECT_EQ(ConverValue<unsigned>("-0"), 0u);

    // The target type is a template argument and cannot be table data, so each row wraps its own
    // call; the name only labels a failure.
    const std::vector<std::pair<const char*, std::function<void()>>> overflows = {
        {"2147483648 int", [] { ConverValue<int>("2147483648"); }},
        {"-129 sbyte", [] { ConverValue<std::int8_t>("-129"); }},
        {"256 byte", [] { ConverValue<std::uint8_t>("256"); }},
        {"-1 uint", [] { ConverValue<unsigned>("-1"); }},
        {"2^64 ulong", [] { ConverValue<std::uint64_t>("18446744073709551616"); }},
    };
    for (const auto& [name, call] : overflows) EXPECT_THROW(call(), OverflowException) << name;

    // None of these is an optional sign followed by plain digits, so fractions, exponents,
    // prefixes, inner spaces and group commas are format errors for integers, even where the value
    // would be whole, as in "1.0".
    for (const char* text : {"", " ", "1.0", "1e3", "0x10", "--1", "1 2", "abc", "1,000"})
        EXPECT_THROW(ConverValue<int>(text), FormatException) << '"' << text << '"';
}

TEST(ConverValueTest, OtherSupportedKinds) {
    EXPECT_EQ(ConverValue<float>("1.5"), 1.5f);
    EXPECT_EQ(ConverValue<double>(" -2.5e3 "), -2500.0);
    // Floating-point text may hold group commas, unlike the integer text "1,000" refused above.
    EXPECT_EQ(ConverValue<double>("1,234.5"), 1234.5);
    EXPECT_TRUE(std::isinf(ConverValue<double>("Infinity")));
    EXPECT_THROW(ConverValue<double>("1.2.3"), FormatException);
    EXPECT_THROW(ConverValue<float>(""), FormatException);

    EXPECT_TRUE(ConverValue<bool>(" TRUE "));
    EXPECT_FALSE(ConverValue<bool>("fAlSe"));
    EXPECT_THROW(ConverValue<bool>("1"), FormatException);

    EXPECT_EQ(ConverValue<char16_t>("x"), u'x');
    // These three UTF-8 bytes form one UTF-16 unit, so length is judged after decoding, not in
    // bytes; "xy" gives two units and is refused.
    EXPECT_EQ(ConverValue<char16_t>("\xE4\xB8\xAD"), u'\u4E2D');
    EXPECT_THROW(ConverValue<char16_t>("xy"), FormatException);
    EXPECT_THROW(ConverValue<char16_t>(""), FormatException);

    EXPECT_EQ(ConverValue<std::string>(" as is "), " as is ");
    // Reads as days.hours:minutes:seconds.fraction, with the sign covering the whole value. The
    // ".5" is half a second, or 5,000,000 ticks of 100 ns, so it is subtracted too.
    EXPECT_EQ(ConverValue<TimeSpan>("-1.02:03:04.5").Ticks(), -TimeSpan(1, 2, 3, 4).Ticks() - 5'000'000);
    EXPECT_EQ(ConverValue<TimeSpan>("10:20"), TimeSpan(10, 20, 0));
    // A lone number counts days, while two parts are hours and minutes.
    EXPECT_EQ(ConverValue<TimeSpan>("3"), TimeSpan(3, 0, 0, 0));
    // The shape is valid but 24 is past the last hour, so this overflows; the trailing colon below
    // breaks the shape itself.
    EXPECT_THROW(ConverValue<TimeSpan>("24:00"), OverflowException);
    EXPECT_THROW(ConverValue<TimeSpan>("1:2:"), FormatException);
    // The month comes first: this is 7 March.
    EXPECT_EQ(ConverValue<DateTime>("03/07/2025 14:05:09"), DateTime(2025, 3, 7, 14, 5, 9));
    EXPECT_THROW(ConverValue<DateTime>("yesterday"), FormatException);
}

TEST(ConverValueTest, UnsupportedKindsFailWithTypeBeforeReadingText) {
    // Checks both fields of the error. A call that returns is reported as a failure, and an
    // exception of another type escapes and fails the test.
    const auto expectTypeError = [](const std::function<void()>& call, Kind kind) {
        try {
            call();
            ADD_FAILURE() << "no error for kind " << static_cast<int>(kind);
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName, "type");
            EXPECT_EQ(e.ActualValue, static_cast<int>(kind));
        }
    };
    expectTypeError([] { ConverValue<Engine::Vector2>("(1, 2)"); }, Kind::Vector2);
    expectTypeError([] { ConverValue<Engine::Vector3>("(1, 2, 3)"); }, Kind::Vector3);
    // Empty text would be a format error for a parsed type, so getting the type error here shows
    // that the kind is tested first.
    expectTypeError([] { ConverValue<Engine::Color>(""); }, Kind::Color);
    expectTypeError([] { ConverValue<std::vector<std::uint8_t>>("1"); }, Kind::ByteArray);
    struct Other {};
    expectTypeError([] { ConverValue<Other>("x"); }, Kind::Unknown);
}

TEST(ToTextTest, DefaultTextForms) {
    EXPECT_EQ(Expansion::ToText(-12), "-12");
    EXPECT_EQ(Expansion::ToText(std::uint64_t{18446744073709551615ULL}), "18446744073709551615");
    EXPECT_EQ(Expansion::ToText(true), "True");
    // Formatted at float precision; the same value widened to double would print as
    // 0.10000000149011612.
    EXPECT_EQ(Expansion::ToText(0.1f), "0.1");
    EXPECT_EQ(Expansion::ToText(u'A'), "A");
    // Four negative parts add up to one negative span, so a single sign is written. The days part
    // appears only when it is needed, as the next case shows.
    EXPECT_EQ(Expansion::ToText(TimeSpan(-1, -2, -3, -4)), "-1.02:03:04");
    EXPECT_EQ(Expansion::ToText(TimeSpan(0, 5, 6)), "00:05:06");
}
