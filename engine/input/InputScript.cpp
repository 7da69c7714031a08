#include "engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace Engine {

namespace {

constexpr const char* kWhitespace = " \t\r";

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kWhitespace);
    return std::string(text.substr(first, last - first + 1));
}

/// Where the label of a "T tap TEXT" line starts: after the time, the verb and the blanks
/// between them. `line` has its commas turned into blanks and is as long as the line as written.
std::size_t TapLabelStart(const std::string& line) {
    std::size_t at = line.find_first_not_of(kWhitespace);
    for (int token = 0; token < 2; ++token) {
        at = line.find_first_of(kWhitespace, at);
        if (at == std::string::npos) return line.size();
        at = line.find_first_not_of(kWhitespace, at);
        if (at == std::string::npos) return line.size();
    }
    return at;
}

constexpr std::size_t kLoggedLineLength = 160;

/// The line as it can go into a log: control bytes, backslashes, quotes and bytes that are not
/// UTF-8 written as escapes, and cut short when long.
std::string Escaped(std::string_view line) {
    std::string out;
    auto hex = [&](unsigned char c) {
        static constexpr char kDigits[] = "0123456789abcdef";
        out += "\\x";
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    };
    for (std::size_t i = 0; i < line.size() && out.size() < kLoggedLineLength;) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c == '\t') {
            out += "\\t";
            ++i;
        } else if (c < 0x20 || c == 0x7f) {
            hex(c);
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else {
            // A whole UTF-8 sequence is kept; a stray byte is escaped.
            const std::size_t length = c >= 0xf0 && c < 0xf5 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
            bool whole = length > 0 && i + length <= line.size();
            for (std::size_t k = 1; whole && k < length; ++k)
                whole = (static_cast<unsigned char>(line[i + k]) & 0xc0) == 0x80;
            if (whole) {
                out.append(line.substr(i, length));
                i += length;
            } else {
                hex(c);
                ++i;
            }
        }
    }
    if (out.size() >= kLoggedLineLength) out += "...";
    return out;
}

/// The key a script line names: a letter (in upper case), F1 to F12, Return, Escape or
/// Backspace; empty for anything else.
std::string ScriptKeyName(const std::string& word) {
    if (word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0])))
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(word[0]))));
    if (word == "Return" || word == "Escape" || word == "Backspace") return word;
    for (int f = 1; f <= 12; ++f)
        if (word == "F" + std::to_string(f)) return word;
    return {};
}

bool OnScreen(double x, double y) { return x >= 0.0 && x <= Screen::Width() && y >= 0.0 && y <= Screen::Height(); }

}  // namespace

std::vector<ScriptedPointerEvent> InputScript::Parse(std::string_view text) {
    std::vector<ScriptedPointerEvent> events;
    std::istringstream lines{std::string(text)};
    std::string original;
    for (int number = 1; std::getline(lines, original); ++number) {
        std::string line = original;
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream fields(line);
        std::string first;
        if (!(fields >> first) || first[0] == '#') continue;
        std::string phase;
        double time = 0.0, x = 0.0, y = 0.0;
        std::string rest;
        bool ok = false;
        try {
            std::size_t used = 0;
            time = std::stod(first, &used);
            ok = used == first.size() && std::isfinite(time) && time >= 0.0 && (fields >> phase);
        } catch (const std::exception&) {
            ok = false;
        }
        if (ok && phase == "tap") {
            // The label is read from the line as written: it keeps its own commas and spaces.
            std::string target = Trimmed(std::string_view(original).substr(TapLabelStart(line)));
            if (!target.empty()) {
                events.push_back({time, {PointerPhase::Down, {}}, std::move(target)});
                continue;
            }
            ok = false;
        }
        if (ok && phase == "key") {
            std::string key;
            if ((fields >> key) && !(fields >> rest) && (key = ScriptKeyName(key), !key.empty())) {
                events.push_back({time, {PointerPhase::Down, {}}, {}, std::move(key)});
                continue;
            }
            ok = false;
        }
        ok = ok && (fields >> x >> y) && !(fields >> rest);
        // A point off the screen (1e39 among them) would only reach the game as an odd number.
        const bool offScreen = ok && !OnScreen(x, y);
        ok = ok && !offScreen;
        PointerPhase p{};
        if (phase == "down") p = PointerPhase::Down;
        else if (phase == "move") p = PointerPhase::Move;
        else if (phase == "up") p = PointerPhase::Up;
        else ok = false;
        if (!ok) {
            Log::Error(
                "Input script line " + std::to_string(number) + " skipped: " +
                (offScreen
                     ? "the point is off the " + std::to_string(Screen::Width()) + " x " +
                           std::to_string(Screen::Height()) + " screen"
                     : std::string(
                           "expected \"time down|move|up x y\", \"time tap label\" or \"time key letter|name\"")) +
                ", got \"" + Escaped(original) + "\"");
            continue;
        }
        events.push_back({time, {p, {static_cast<float>(x), static_cast<float>(y)}}, {}});
    }
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return events;
}

std::vector<ScriptedPointerEvent> InputScript::Load(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        Log::Error("Input script " + file.string() + " is a folder, not a script");
        return {};
    }
    std::ifstream in(file);
    if (!in) {
        Log::Error("Input script " + file.string() + " cannot be read");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace Engine
