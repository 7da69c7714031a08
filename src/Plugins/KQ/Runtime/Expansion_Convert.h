#pragma once
// Default text forms of values and the conversion back from stored text, shared
// by the preference functions and the list/text helpers of Expansion.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "Plugins/KQ/Runtime/Classifier_Struct_Data_Type.h"
#include "Plugins/KQ/Runtime/DateTime.h"
#include "Plugins/KQ/Runtime/Exceptions.h"
#include "Plugins/KQ/Runtime/TimeSpan.h"

namespace KQ::Expansion {

// Texts follow the device's current culture; this build runs with the invariant
// one ("." decimal point, "," group separator, month/day/year dates).

namespace Internal {

std::string_view Trim(std::string_view s);
std::uint64_t ParseUnsignedMagnitude(std::string_view digits, bool& overflow);
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBoolean(std::string_view text);
char16_t ParseChar(std::string_view text);
DateTime ParseDateTime(std::string_view text);
std::string FloatingToText(double value, bool single);
std::string CharToText(char16_t c);
[[noreturn]] void ThrowUnsupportedKind(Classifier_Struct_Data_Type::StructDataType kind);

template <std::integral T>
T ParseInteger(std::string_view text) {
    const std::string_view s = Trim(text);
    const auto bad = [&] {
        return FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
    };
    if (s.empty()) throw bad();
    bool negative = false;
    std::string_view digits = s;
    if (digits[0] == '-' || digits[0] == '+') {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) throw bad();
    for (char c : digits)
        if (c < '0' || c > '9') throw bad();
    bool overflow = false;
    const std::uint64_t magnitude = ParseUnsignedMagnitude(digits, overflow);
    const auto tooBig = [&] {
        return OverflowException("Value '" + std::string(text) + "' was either too large or too small for its kind.");
    };
    if (overflow) throw tooBig();
    if (negative) {
        if (magnitude == 0) return T{0};
        if constexpr (std::is_unsigned_v<T>) throw tooBig();
        else {
            const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1;
            if (magnitude > limit) throw tooBig();
            return static_cast<T>(-static_cast<std::int64_t>(magnitude - 1) - 1);
        }
    }
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) throw tooBig();
    return static_cast<T>(magnitude);
}

/// A number to a 64-bit integer: a floating value rounds to the nearest whole
/// number, a tie to the even one. NaN or a value out of range throws OverflowException.
template <class T>
std::int64_t ToInt64Rounded(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        const double r = std::nearbyint(static_cast<double>(value));
        if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
            throw OverflowException("Value was either too large or too small for an Int64.");
        return static_cast<std::int64_t>(r);
    } else {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(std::int64_t)) {
            if (value > static_cast<T>(std::numeric_limits<std::int64_t>::max()))
                throw OverflowException("Value was either too large or too small for an Int64.");
        }
        return static_cast<std::int64_t>(value);
    }
}

/// As ToInt64Rounded, into 32 bits.
template <class T>
std::int32_t ToInt32Rounded(T value) {
    const std::int64_t v = ToInt64Rounded(value);
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw OverflowException("Value was either too large or too small for an Int32.");
    return static_cast<std::int32_t>(v);
}

}  // namespace Internal

/// The default text form of a value: plain decimal digits for integers,
/// "True"/"False", the shortest round-trip form of floating values, the text
/// itself, month/day/year dates and [-][d.]hh:mm:ss[.fffffff] durations.
template <class T>
std::string ToText(const T& value) {
    using K = Classifier_Struct_Data_Type::StructDataType;
    constexpr K kind = Classifier_Struct_Data_Type::GetStructDataType<T>();
    if constexpr (kind == K::Boolean) return value ? "True" : "False";
    else if constexpr (kind == K::Char) return Internal::CharToText(value);
    else if constexpr (std::is_integral_v<T>) return std::to_string(value);
    else if constexpr (kind == K::Float) return Internal::FloatingToText(value, true);
    else if constexpr (kind == K::Double) return Internal::FloatingToText(value, false);
    else if constexpr (kind == K::String) return value;
    else if constexpr (kind == K::DateTime) return value.Format("MM/dd/yyyy HH:mm:ss");
    else if constexpr (kind == K::TimeSpan) return value.ToString();
    else if constexpr (std::is_convertible_v<const T&, std::string>) return std::string(value);
    else if constexpr (std::is_enum_v<T>) return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    else return value.ToString();
}

namespace Internal {

/// Stored text to a value of T, by T's kind. Integers, floating values,
/// booleans, text units, texts, date-times and durations convert; every other
/// kind throws ArgumentOutOfRangeException "type" before the text is looked at.
/// Parse failures throw FormatException, values out of range OverflowException.
template <class T>
T ConverValue(std::string_view value) {
    using K = Classifier_Struct_Data_Type::StructDataType;
    constexpr K kind = Classifier_Struct_Data_Type::GetStructDataType<T>();
    if constexpr (kind >= K::SByte && kind <= K::UInt64) return ParseInteger<T>(value);
    else if constexpr (kind == K::Char) return ParseChar(value);
    else if constexpr (kind == K::Float) return ParseFloat(value);
    else if constexpr (kind == K::Double) return ParseDouble(value);
    else if constexpr (kind == K::Boolean) return ParseBoolean(value);
    else if constexpr (kind == K::String) return std::string(value);
    else if constexpr (kind == K::DateTime) return ParseDateTime(value);
    else if constexpr (kind == K::TimeSpan) return TimeSpan::Parse(value);
    else ThrowUnsupportedKind(kind);
}

}  // namespace Internal

}  // namespace KQ::Expansion
