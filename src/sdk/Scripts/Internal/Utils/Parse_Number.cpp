/*
 * Reads numbers from text without using the locale, and writes the result only on success. The
 * integer parser adds up digits in 64 bits. The double parser strips spaces, sign and, in the Any
 * style, currency sign and parentheses, checks the rest by hand while copying it to a plain
 * string, and lets std::from_chars convert that. The sign is kept aside and applied last.
 */
#include "sdk/Scripts/Internal/Utils/Parse_Number.h"

#include <charconv>
#include <limits>
#include <string>

namespace VESTRA::Internal::Utils {

namespace {

constexpr std::string_view kCurrencySymbol = "\xC2\xA4";  // U+00A4, the invariant culture's

std::string_view TrimNumberWhiteSpace(std::string_view text) {
    while (!text.empty() && IsNumberWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// On a mismatch the text stays as it was, so callers can try an optional part and carry on.
bool ConsumePrefix(std::string_view& text, std::string_view prefix) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool ConsumeSuffix(std::string_view& text, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    if (text.size() < suffix.size() || text.substr(text.size() - suffix.size()) != suffix) return false;
    text.remove_suffix(suffix.size());
    return true;
}

}  // namespace

bool IsNumberWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool TryParseInt32(std::string_view text, std::int32_t& result) {
    text = TrimNumberWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // One above the maximum is let through because "-2147483648" is valid; without a minus
        // sign that value fails below. Stopping inside the loop also keeps a long row of digits
        // from overflowing the 64-bit value.
        if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return false;
    result = static_cast<std::int32_t>(value);
    return true;
}

bool TryParseDouble(std::string_view text, NumberStyle style, double& result) {
    const bool any = style == NumberStyle::Any;
    const bool groups = any || style == NumberStyle::FloatWithGroups;
    text = TrimNumberWhiteSpace(text);

    bool negative = false;
    bool signSeen = false;
    // Parentheses mean a negative number: "(12.5)" reads as -12.5. They count as the sign, so
    // "(-5)" keeps its minus and fails at the digits.
    if (any && text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        signSeen = true;
        text = TrimNumberWhiteSpace(text.substr(1, text.size() - 2));
    }
    if (any && ConsumePrefix(text, kCurrencySymbol)) text = TrimNumberWhiteSpace(text);
    if (!signSeen && !text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        signSeen = true;
        text.remove_prefix(1);
    }
    // Tried again because the currency sign may stand on either side of the leading sign.
    if (any && ConsumePrefix(text, kCurrencySymbol)) text = TrimNumberWhiteSpace(text);
    if (any && ConsumeSuffix(text, kCurrencySymbol)) text = TrimNumberWhiteSpace(text);
    // A trailing sign counts only when none came before: "5-" reads as -5, while "-5-" is left
    // with a stray minus and fails.
    if (any && !signSeen && !text.empty() && (text.back() == '+' || text.back() == '-')) {
        negative = text.back() == '-';
        text.remove_suffix(1);
        text = TrimNumberWhiteSpace(text);
        if (ConsumeSuffix(text, kCurrencySymbol)) text = TrimNumberWhiteSpace(text);
    }

    if (style != NumberStyle::Integer) {
        // Tested after the sign is removed, so "-Infinity" gives negative infinity. The Integer
        // style skips these words and fails on them.
        if (EqualsIgnoreCase(text, "Infinity") || text == "\xE2\x88\x9E") {
            result = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
            return true;
        }
        if (EqualsIgnoreCase(text, "NaN")) {
            result = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
    }

    // Digits (with group separators where the style allows them), then an optional fraction and
    // exponent.
    std::string digits;
    std::size_t i = 0;
    // Set by digits on either side of the point, so "5." and ".5" are numbers but "." is not.
    bool anyDigit = false;
    while (i < text.size()) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digits += c;
            // Only the presence of an earlier digit is checked, not the group size: "1,234.5"
            // gives 1234.5 and "1,2,3" gives 123, while ",5" fails.
            anyDigit = true;
        } else if (c == ',' && anyDigit && groups) {
            // group separator: dropped
        } else {
            break;
        }
        ++i;
    }
    if (style != NumberStyle::Integer && i < text.size() && text[i] == '.') {
        digits += '.';
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            digits += text[i++];
            anyDigit = true;
        }
    }
    if (!anyDigit) return false;
    if (style != NumberStyle::Integer && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::string exponent = "e";
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
        bool exponentDigit = false;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            exponent += text[i++];
            exponentDigit = true;
        }
        // An exponent mark needs at least one digit after it, so "5e" is refused rather than read
        // as 5.
        if (!exponentDigit) return false;
        digits += exponent;
    }
    // Anything left over, such as the letters in "12abc", makes the whole text fail.
    if (i != text.size()) return false;

    double value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reports the end of the number even when its value is out of range, so this check
    // can come before the range case.
    if (end != digits.data() + digits.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero, as the platform's parser does.
        value = digits.find("e-") == std::string::npos ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    result = negative ? -value : value;
    return true;
}

}  // namespace VESTRA::Internal::Utils
