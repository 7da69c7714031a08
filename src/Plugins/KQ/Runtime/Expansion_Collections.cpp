/*
 * Provides weighted picks, ratio rounding, first-letter case changes, a regex-based suffix test
 * and brace-style text formatting. For formatting, the header wraps each argument in a function;
 * FormatComposite walks the pattern and calls the function an item names with that item's format
 * text. For numbers this leads back to FormatInteger, FormatUnsigned or FormatFloating, which
 * share Precision and Group. The picks draw from Engine::Random. The only state kept between calls
 * here is a locale and a regular expression, each created on first use.
 */
#include "Plugins/KQ/Runtime/Expansion_Collections.h"

#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <limits>
#include <regex>

namespace KQ::Expansion {

namespace Internal {

// The pieces are views into str, so they must not outlive its text. There is at least one piece:
// "a,,b" gives "a", "" and "b", and "a," ends with an empty piece. Empty input gives one empty
// piece, which is why StringToList handles "" before calling this.
std::vector<std::string_view> Split(std::string_view str, char16_t split) {
    const std::string sep = CharToText(split);
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = str.find(sep, start);
        if (at == std::string_view::npos) {
            pieces.push_back(str.substr(start));
            return pieces;
        }
        pieces.push_back(str.substr(start, at - start));
        start = at + sep.size();
    }
}

}  // namespace Internal

int RandomWeight(const std::vector<std::int32_t>& weights) {
    std::int64_t sum = 0;
    for (std::int32_t w : weights) {
        // Checked after each addition, so a running total outside 32 bits throws even if later
        // weights would bring it back.
        sum += w;
        if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min())
            throw OverflowException("RandomWeight: the sum of the weights overflows 32 bits");
    }
    // r in [0, sum]: the integer range's upper bound is exclusive.
    const int upper =
        sum == std::numeric_limits<std::int32_t>::max() ? static_cast<int>(sum) : static_cast<int>(sum) + 1;
    std::int64_t r = Engine::Random::Range(0, upper);
    // Walks the weights, taking each off r until one covers the rest. With {1, 2}, r is 0 to 3: 0
    // and 1 pick index 0, 2 and 3 pick index 1. A weight of 0 can therefore win at index 0, when r
    // is 0, but not later among non-negative weights. An empty list ends in -1.
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] >= r) return static_cast<int>(i);
        r -= weights[i];
    }
    return -1;
}

int RandomWeight(const std::vector<float>& weights) {
    float sum = 0.0f;
    for (float w : weights) sum += w;
    float r = Engine::Random::Range(0.0f, sum);
    // Rounding in the repeated subtraction can leave r slightly above the last weight, so -1 is
    // possible for a non-empty list too.
    for (size_t i = 0; i < weights.size(); ++i) {
        if (r <= weights[i]) return static_cast<int>(i);
        r -= weights[i];
    }
    return -1;
}

int GetRatioResult(std::int32_t self, std::int32_t ratio, bool isResult, std::string_view type) {
    // Single precision throughout, as the tuning tables were made with it.
    const float base = isResult ? static_cast<float>(self) : 0.0f;
    // The quotient is rounded before the multiplication; regrouping the expression can move v
    // across a whole number and change the result. Example: self 150 and ratio 15 with isResult
    // give 172.5, so "f" and "r" return 172 and "c" 173.
    const float share = static_cast<float>(self) / 100.0f;
    const float v = base + share * static_cast<float>(ratio);
    float rounded;
    if (type == "f") rounded = std::floor(v);
    else if (type == "c") rounded = std::ceil(v);
    else if (type == "r") rounded = std::nearbyint(v);
    else return -1;
    // Converting an out-of-range float to int is undefined, so such values give the smallest int
    // instead. The upper bound is exclusive because a float cannot hold 2147483647 exactly.
    if (!(rounded >= -2147483648.0f && rounded < 2147483648.0f)) return std::numeric_limits<std::int32_t>::min();
    return static_cast<int>(rounded);
}

std::string GetPlusString(std::int32_t self) { return self >= 1 ? "+" + std::to_string(self) : std::to_string(self); }

namespace {

// Decodes the first UTF-8 character; returns its byte length (0 when malformed).
size_t DecodeFirst(std::string_view s, char32_t& cp) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    if (p[0] < 0x80) return cp = p[0], 1;
    size_t n = (p[0] & 0xE0) == 0xC0 ? 2 : (p[0] & 0xF0) == 0xE0 ? 3 : (p[0] & 0xF8) == 0xF0 ? 4 : 0;
    // Tested before the loop, so a character cut off at the end of the text is not read past.
    if (n == 0 || n > s.size()) return 0;
    cp = n == 2 ? p[0] & 0x1F : n == 3 ? p[0] & 0x0F : p[0] & 0x07;
    for (size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    return n;
}

// Writes the shortest UTF-8 form, the reverse of DecodeFirst: 0xE9 becomes C3 A9.
std::string Encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) out += static_cast<char>(0xC0 | (cp >> 6)), out += static_cast<char>(0x80 | (cp & 0x3F));
    else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::string ChangeFirst(std::string_view str, bool upper) {
    if (str.empty()) return std::string(str);
    char32_t cp = 0;
    const size_t n = DecodeFirst(str, cp);
    if (n == 0 || cp >= 0x10000) return std::string(str);  // beyond one text unit: left as it is
    // Case mapping from a UTF-8 locale when the system has one, ASCII otherwise.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    char32_t mapped = cp;
    if (utf8 != static_cast<locale_t>(0))
        mapped = static_cast<char32_t>(upper ? towupper_l(static_cast<wint_t>(cp), utf8)
                                             : towlower_l(static_cast<wint_t>(cp), utf8));
    else if (cp < 0x80)
        mapped = static_cast<char32_t>(upper ? std::toupper(static_cast<int>(cp)) : std::tolower(static_cast<int>(cp)));
    // The old character is dropped by its own byte length, because the mapped one may need a
    // different number of bytes.
    return Encode(mapped) + std::string(str.substr(n));
}

}  // namespace

std::string ToUpperFirst(std::string_view str) { return ChangeFirst(str, true); }
std::string ToLowerFirst(std::string_view str) { return ChangeFirst(str, false); }

bool IsStartWith(std::string_view thisStr, std::string_view targetStr) {
    // Settles equal texts before any pattern is built, so they match even when they contain regex
    // characters. Otherwise a malformed targetStr makes std::regex throw.
    if (thisStr == targetStr) return true;
    const std::string subject(thisStr);
    const std::regex target{std::string(targetStr)};
    if (!std::regex_search(subject, target)) return false;
    static const std::regex rest("^_?[0-9]+$");
    // Every match is removed, wherever it stands, and the remainder must be digits with at most
    // one underscore in front. "item_12" with "item" leaves "_12" and passes; "item_a" leaves "_a"
    // and fails.
    return std::regex_match(std::regex_replace(subject, target, ""), rest);
}

namespace Internal {

namespace {

// Reads the number after the format letter: "F3" gives 3, a lone "F" gives fallback, and "F2x"
// throws.
int Precision(std::string_view format, int fallback) {
    if (format.size() <= 1) return fallback;
    int p = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') throw FormatException("Format specifier '" + std::string(format) + "' is invalid.");
        p = p * 10 + (c - '0');
    }
    return p;
}

std::string Group(std::string digits) {
    // Inserts "," every three digits of the integer part.
    const size_t dot = digits.find('.');
    size_t end = dot == std::string::npos ? digits.size() : dot;
    const size_t begin = !digits.empty() && digits[0] == '-' ? 1 : 0;
    // Works from right to left, so an inserted comma does not shift the positions still to come.
    // The bound keeps a comma from landing right after the sign: "-1234567.50" becomes
    // "-1,234,567.50", while "-123" stays as it is.
    for (size_t i = end; i > begin + 3; i -= 3) digits.insert(i - 3, ",");
    return digits;
}

}  // namespace

std::string FormatUnsigned(std::uint64_t value, std::string_view format) {
    if (format.empty()) return std::to_string(value);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    char buf[96];
    if (kind == 'D')
        std::snprintf(buf, sizeof buf, "%0*llu", Precision(format, 1), static_cast<unsigned long long>(value));
    else if (kind == 'X')
        std::snprintf(buf, sizeof buf, format[0] == 'x' ? "%0*llx" : "%0*llX", Precision(format, 1),
                      static_cast<unsigned long long>(value));
    else return FormatFloating(static_cast<double>(value), false, format);
    return buf;
}

std::string FormatInteger(std::int64_t value, std::string_view format) {
    if (format.empty()) return std::to_string(value);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    if (kind == 'D' || kind == 'X') {
        // Negating as unsigned also works for the smallest 64-bit value. The sign is added
        // separately, so the padding counts digits only: -42 with "D5" gives "-00042".
        const std::uint64_t magnitude =
            value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        if (kind == 'X') return FormatUnsigned(static_cast<std::uint64_t>(value), format);
        return (value < 0 ? "-" : "") + FormatUnsigned(magnitude, format);
    }
    // "N" and "N0" stay in integer arithmetic, which keeps every digit of large values: 1234 with
    // "N" gives "1,234.00". Other precisions take the path through double.
    if (kind == 'N' && (format.size() == 1 || Precision(format, 2) == 0)) {
        return Group(std::to_string(value)) + (format.size() == 1 ? ".00" : "");
    }
    return FormatFloating(static_cast<double>(value), false, format);
}

std::string FormatFloating(double value, bool single, std::string_view format) {
    // single matters only here, where no precision is given; "F" and "N" default to two decimals.
    if (format.empty()) return FloatingToText(value, single);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    char buf[512];
    if (kind == 'F' || kind == 'N') {
        std::snprintf(buf, sizeof buf, "%.*f", Precision(format, 2), value);
        return kind == 'N' ? Group(buf) : std::string(buf);
    }
    // Unknown letters for integers end up here as well, and so do "D" and "X" applied to a
    // floating-point value.
    throw FormatException("Format specifier '" + std::string(format) + "' is invalid.");
}

std::string FormatComposite(std::string_view format,
                            const std::vector<std::function<std::string(std::string_view)>>& args) {
    const auto bad = [&] {
        return FormatException("Input string '" + std::string(format) + "' was not in a correct format.");
    };
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw bad();
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // An item runs to the first closing brace, so its format text cannot contain one.
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) throw bad();
        std::string_view item = format.substr(i + 1, close - i - 1);
        // The loop's own increment then steps past the closing brace.
        i = close;
        std::string_view spec;
        // The format is cut off before the alignment is looked for, so a comma after the colon
        // belongs to the format. "{0,6:F1}" with 2.5 gives spec "F1", alignment 6 and index 0, and
        // prints "   2.5".
        if (const size_t colon = item.find(':'); colon != std::string_view::npos) {
            spec = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        if (const size_t comma = item.find(','); comma != std::string_view::npos) {
            alignment = ParseInteger<int>(item.substr(comma + 1));
            item = item.substr(0, comma);
        }
        int index = 0;
        try {
            index = ParseInteger<int>(item);
        } catch (const std::exception&) {
            // Reports an empty or non-numeric index as a fault of the whole pattern.
            throw bad();
        }
        if (index < 0 || index >= static_cast<int>(args.size()))
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
                "list.");
        std::string text = args[static_cast<size_t>(index)](spec);
        // The width is a minimum: longer text is not cut. A negative alignment puts the padding on
        // the right, a positive one on the left.
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        if (text.size() < width) {
            const std::string pad(width - text.size(), ' ');
            text = alignment < 0 ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}

}  // namespace Internal

}  // namespace KQ::Expansion
