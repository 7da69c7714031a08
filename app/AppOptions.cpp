/*
 * Turns the command line into an AppOptions value and holds the help text. Parse walks the
 * arguments from left to right: an option either sets a flag or takes the next argument, which is
 * checked before the walk goes on. The first fault fills `error` and ends the parse. Rules between
 * two options are checked after the walk, so their order does not matter, and a repeated option
 * overwrites its earlier value.
 */
#include "AppOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "sdk/Scripts/Internal/Client_Game_Config_GRPC.h"

namespace {

// The whole text must be the number: for "12x" from_chars stops at the x, `ptr` falls short of
// `end` and the result is false, though `out` already holds 12. Callers therefore parse into a
// local first. Leading spaces, a plus sign and values too large for T fail too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

// The 30 s and the scene name are spelled out by hand here; keep them in step with
// kDefaultHeadlessSeconds and kStageTestScene.
const char* AppOptions::Usage() {
    return "Usage: vorn [options]\n"
           "  --headless          run without a window, on the virtual clock (1/60 s frames)\n"
           "  --seconds S         quit cleanly after S seconds of game time\n"
           "  --frames N          quit cleanly after N frames\n"
           "                      (headless without either: 30 s)\n"
           "  --data-dir DIR      the persistent data folder (preferences, saves, caches);\n"
           "                      by default $XDG_DATA_HOME/vorn, else ~/.local/share/vorn\n"
           "  --input FILE        scripted pointer events, one per line at a time T in seconds:\n"
           "                        'T down|move|up X Y'  the pointer at pixel X, Y, counted from\n"
           "                                              the bottom-left corner of the screen\n"
           "                        'T tap TEXT'          a tap on the centre of the button on top\n"
           "                                              labelled TEXT (as shown, translated), or\n"
           "                                              named TEXT when it has no label; skipped\n"
           "                                              with a warning when there is none\n"
           "  --seed N            seed of the engine's shared random generator\n"
           "  --screenshot FILE   write a PNG of the last frame\n"
           "  --backend HOST:PORT the game-configuration backend for this run (TLS unless loopback)\n"
           "  --log-level LEVEL   info, warning, error or exception (lowest level printed)\n"
           "  --scene StageTest --stage ID\n"
           "                      play the stage ID (assets/Stages/ID.json) by itself: the camera\n"
           "                      climbs through it once, for level design\n"
           "  --help              show this text\n"
           "In the window, F1 opens the debug options panel (currencies, level jumps, immunity,\n"
           "ads, the league...), in a development build only: scripts/play builds Release,\n"
           "which has none; any other build type is a development build, for example\n"
           "  cmake -S . -B build/dev -DCMAKE_BUILD_TYPE=RelWithDebInfo && cmake --build build/dev\n";
}

// `out` is filled along the way and not reset first, so pass a fresh one and ignore it when the
// result is false.
bool AppOptions::Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument and moves `i` past it, so the loop does not read it as an
        // option. A next argument starting with "--" counts as a missing value: "--seconds
        // --headless" fails here, while "-5" gets through to the option's own check.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = "option " + arg + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad option after --help is still an error.
            out.help = true;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--seconds") {
            if (!value(v)) return false;
            double s = 0;
            // from_chars accepts "inf" and "nan" for a double, and nan would pass the `s < 0`
            // test, hence isfinite.
            if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0) {
                error = "--seconds needs a number of seconds >= 0, not '" + v + "'";
                return false;
            }
            out.seconds = s;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            std::int64_t n = 0;
            if (!ParseNumber(v, n) || n < 0) {
                error = "--frames needs a whole number >= 0, not '" + v + "'";
                return false;
            }
            out.frames = n;
        } else if (arg == "--data-dir") {
            if (!value(out.dataDir)) return false;
            // An empty path would quietly fall back to the player's own save folder.
            if (out.dataDir.empty()) {
                error = "--data-dir needs a folder, not an empty text";
                return false;
            }
        } else if (arg == "--input") {
            if (!value(out.inputFile)) return false;
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            std::uint32_t seed = 0;
            // The unsigned type sets the range: "-1" and "4294967296" both fail to parse.
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
                return false;
            }
            out.seed = seed;
        } else if (arg == "--screenshot") {
            if (!value(out.screenshotFile)) return false;
        } else if (arg == "--backend") {
            if (!value(v)) return false;
            // The tests below run in this order: back() is reached only once a colon was found, so
            // the text is not empty there. A closing bracket at the end means an IPv6 address such
            // as [::1], whose colons are not followed by a port.
            const auto address = VESTRA::Internal::Address_Backend::Parse(v);
            // The port is not optional here: a run names exactly where its backend listens.
            if (!address || v.find(':') == std::string::npos || v.back() == ']') {
                error = "--backend needs HOST:PORT with a port from 1 to 65535, not '" + v + "'";
                return false;
            }
            out.backend = v;
        } else if (arg == "--scene") {
            if (!value(v)) return false;
            if (v != kStageTestScene) {
                error = std::string("--scene knows only ") + kStageTestScene + ", not '" + v + "'";
                return false;
            }
            out.scene = v;
        } else if (arg == "--stage") {
            if (!value(v)) return false;
            // The id names a file under assets/Stages: nothing that could leave that folder.
            const bool plain = std::all_of(v.begin(), v.end(),
                                           [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
            // all_of is true for an empty text, so that case needs its own test. Dots and slashes
            // are refused, so "../x" fails.
            if (v.empty() || !plain) {
                error = "--stage needs a stage id of letters, digits, '_' and '-', not '" + v + "'";
                return false;
            }
            out.stage = v;
        } else if (arg == "--log-level") {
            if (!value(v)) return false;
            if (!Engine::TryParseLogLevel(v, out.logLevel)) {
                error = "--log-level needs info, warning, error or exception, not '" + v + "'";
                return false;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    // Neither can be stored empty, so empty means not given. With --stage alone, one side is true
    // and the other false, and the parse fails.
    if (out.scene.empty() != out.stage.empty()) {
        error = "--scene StageTest and --stage ID go together";
        return false;
    }
    // This tests whether the options were given, not their values: "--seconds 0 --frames 0" is
    // refused too.
    if (out.seconds && out.frames) {
        error = "--seconds and --frames cannot be used together";
        return false;
    }
    return true;
}
