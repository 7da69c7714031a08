// The input script of `--input`: any text, read against the default screen.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/InputScript.h"
#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace FuzzTargetsOf {

namespace {

// Turns events back into script lines, one per event. Seventeen significant digits restore a
// double exactly, and a float widens to double without loss, so times and points survive the trip.
// The longest such number takes 24 characters, so a move line needs at most 81 bytes with its
// terminator and fits the buffer.
std::string Write(const std::vector<Engine::ScriptedPointerEvent>& events) {
    std::string text;
    char line[96];
    for (const auto& e : events) {
        if (!e.tapTarget.empty()) {
            std::snprintf(line, sizeof line, "%.17g tap ", e.time);
            // The target is appended to the string outside the fixed buffer, so a long name is not
            // cut off.
            text += line + e.tapTarget + "\n";
            continue;
        }
        const char* phase = e.event.phase == Engine::PointerPhase::Down ? "down"
                            : e.event.phase == Engine::PointerPhase::Up ? "up"
                                                                        : "move";
        std::snprintf(line, sizeof line, "%.17g %s %.17g %.17g\n", e.time, phase,
                      static_cast<double>(e.event.position.x), static_cast<double>(e.event.position.y));
        text += line;
    }
    return text;
}

// Compares exactly, without a tolerance. For taps the phase and the position are left out, since
// Write does not put them in the line and they could not come back.
bool Same(const std::vector<Engine::ScriptedPointerEvent>& a, const std::vector<Engine::ScriptedPointerEvent>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].time != b[i].time || a[i].tapTarget != b[i].tapTarget ||
            (a[i].tapTarget.empty() &&
             (a[i].event.phase != b[i].event.phase || !(a[i].event.position == b[i].event.position))))
            return false;
    return true;
}

}  // namespace

void RunInputScript(const std::uint8_t* data, std::size_t size) {
    // Comes before Parse so that each input is read, and its points checked, against the same
    // screen size, whatever ran earlier in the process.
    Engine::Screen::Reset();
    const auto events = Engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& e : events) {
        if (!e.tapTarget.empty()) continue;
        const auto p = e.event.position;
        // Both edges count as on the screen. A NaN coordinate fails too, because each comparison
        // with it is false.
        FuzzTargets::Check(p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(Engine::Screen::Width()) &&
                               p.y <= static_cast<float>(Engine::Screen::Height()),
                           "every played point is on the screen");
    }
    // The events written out as script lines read back as the same events.
    FuzzTargets::Check(Same(Engine::InputScript::Parse(Write(events)), events), "written events read back unchanged");
}

void SeedInputScript(const fs::path& folder) {
    const fs::path scripts = fs::path(VORN_SOURCE_DIR) / "tests" / "engine" / "render" / "scripts";
    // With the error code, a scripts folder that cannot be opened gives an empty loop instead of
    // an exception, and the two seeds below are still written.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(scripts, ec))
        FuzzTargets::WriteFile(folder / entry.path().filename(), FuzzTargets::ReadFile(entry.path()));
    // Mixes both separators, blanks alone and commas with blanks; the taps seed puts a comma
    // inside a target's name.
    FuzzTargets::WriteFile(folder / "drag.txt", "# a drag\n0.25 down 100 200\n0.45, move, 120, 260\n0.65 up 120 260\n");
    FuzzTargets::WriteFile(folder / "taps.txt", "1 tap Endless\n2 tap Start\n3 tap No, thanks\n");
}

}  // namespace FuzzTargetsOf
