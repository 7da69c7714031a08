/*
 * Turns stored text into booleans, numbers, UTF-16 units and date-times, and writes floating
 * values and UTF-16 units back as text. The templates ConverValue and ToText choose a routine by
 * the kind of T, so each routine handles a single form. The number and boolean parsers trim blanks
 * first, while ParseChar takes the text exactly as given. Text that does not fit throws
 * FormatException, which quotes the input untrimmed. No state is kept between calls.
 */
#include "Plugins/KQ/Runtime/Expansion_Convert.h"

#include <cctype>

namespace KQ::Expansion::Internal {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

FormatException BadFormat(std::string_view text) {
    return FormatException("The input string '" + std::string(text) + "' was not in a correct format.");
}
}  // namespace

// The result is a view into the caller's characters and must not outlive them. Blank-only text
// gives an empty view, so callers check for that before reading s[0].
std::string_view Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Relies on ParseInteger having checked that digits is non-empty and holds digits only, which is
// why ptr can be ignored. On overflow from_chars leaves v at 0, so the result counts only when
// overflow is false.
std::uint64_t ParseUnsignedMagnitude(std::string_view digits, bool& overflow) {
    std::uint64_t v = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    overflow = ec == std::errc::result_out_of_range;
    (void)ptr;
    return v;
}

// Sign, "Infinity", "NaN", group separators in the integer part, exponent; the value is
// rounded once from the exact decimal text in the target precision.
template <class F>
F ParseFloating(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // Matched with exact case, and the same spellings FloatingToText writes, so infinities and NaN
    // survive a round trip.
    if (s == "Infinity") return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    if (s == "NaN" && !negative) return std::numeric_limits<F>::quiet_NaN();
    std::string plain;
    bool inInteger = true;
    for (char c : s) {
        if (c == '.' || c == 'e' || c == 'E') inInteger = false;
        // Group sizes are not checked: "1,234.5" and "12,34.5" both become "1234.5". A comma after
        // the first '.', 'e' or 'E' stays in plain, stops from_chars early and is rejected below.
        if (c == ',' && inInteger) continue;
        plain += c;
    }
    // One sign is already removed, so "+-5" has a second one. It must be refused here because
    // from_chars would accept the '-' itself.
    if (plain.empty() || s[0] == ',' || plain[0] == '+' || plain[0] == '-') throw BadFormat(text);
    F v = 0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), v, std::chars_format::general);
    // A ptr short of the end means trailing text, as in "1.5x". An out-of-range result passes this
    // test and gets its value below.
    if (ptr != plain.data() + plain.size() || (ec != std::errc() && ec != std::errc::result_out_of_range))
        throw BadFormat(text);
    if (ec == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero; tell them apart by the exponent's sign.
        const auto epos = plain.find_first_of("eE");
        const bool tiny = epos != std::string::npos && epos + 1 < plain.size() && plain[epos + 1] == '-';
        v = tiny ? F(0) : std::numeric_limits<F>::infinity();
    }
    return negative ? -v : v;
}

double ParseDouble(std::string_view text) { return ParseFloating<double>(text); }

float ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

bool ParseBoolean(std::string_view text) {
    const std::string_view s = Trim(text);
    // Only s is lowered, so word must be given in lower case. The cast matters because tolower is
    // undefined for negative char values.
    const auto equalsNoCase = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (size_t i = 0; i < s.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(s[i])) != word[i]) return false;
        return true;
    };
    if (equalsNoCase("true")) return true;
    if (equalsNoCase("false")) return false;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

char16_t ParseChar(std::string_view text) {
    const auto bad = [&] {
        return FormatException("String '" + std::string(text) + "' must be exactly one character long.");
    };
    // Unsigned bytes keep the range test and the masks right where char is signed. For the two
    // bytes C3 A9 the code computes (0x03 << 6) | 0x29 = 0xE9.
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    if (n == 1 && p[0] < 0x80) return static_cast<char16_t>(p[0]);
    if (n == 2 && (p[0] & 0xE0) == 0xC0 && (p[1] & 0xC0) == 0x80)
        return static_cast<char16_t>(((p[0] & 0x1F) << 6) | (p[1] & 0x3F));
    if (n == 3 && (p[0] & 0xF0) == 0xE0 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80)
        return static_cast<char16_t>(((p[0] & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
    throw bad();  // empty, several units, or a character beyond one UTF-16 unit
}

DateTime ParseDateTime(std::string_view text) {
    if (auto parsed = DateTime::TryParseGeneral(text)) return *parsed;
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

std::string FloatingToText(double value, bool single) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // A float arrives widened to double and is narrowed again first, so 0.1f prints as "0.1" and
    // not with the extra digits of its double value. The longest shortest-form text is far below
    // 64 characters.
    const auto r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value))
                          : std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// The inverse of ParseChar, giving one to three UTF-8 bytes. For 0x20AC the last branch yields E2
// 82 AC.
std::string CharToText(char16_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Must not return, since ConverValue calls it in a branch that has no return value.
void ThrowUnsupportedKind(Classifier_Struct_Data_Type::StructDataType kind) {
    throw ArgumentOutOfRangeException("type", static_cast<std::int64_t>(kind),
                                      "Specified argument was out of the range of valid values.");
}

}  // namespace KQ::Expansion::Internal
