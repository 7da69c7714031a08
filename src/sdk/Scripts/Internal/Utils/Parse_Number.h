#pragma once

#include <cstdint>
#include <string_view>

namespace VESTRA::Internal::Utils {

/// Which parts a number text may carry besides its digits; the device culture is the invariant
/// one ("." decimal point, "," group separator, "¤" currency symbol).
enum class NumberStyle {
    /// Surrounding white space, a leading sign.
    Integer,
    /// As Integer, plus decimal point and exponent; "1,5" does not read.
    Float,
    /// As Float, plus group separators in the integer part ("1,5" reads as 15).
    FloatWithGroups,
    /// As FloatWithGroups, plus a trailing sign, parentheses for a negative value and the
    /// currency symbol.
    Any,
};

/// Decimal 32-bit integer in NumberStyle::Integer; false on any other text or on overflow.
bool TryParseInt32(std::string_view text, std::int32_t& result);

/// Floating-point text in the given style; false when the text does not fit it.
bool TryParseDouble(std::string_view text, NumberStyle style, double& result);

/// The white space that number texts may carry around them: tab to carriage return and blank.
bool IsNumberWhiteSpace(char c);

}  // namespace VESTRA::Internal::Utils
