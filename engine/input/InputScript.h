#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace Engine {

struct ScriptedPointerEvent {
    double time;  ///< unscaled seconds since the runtime started
    PointerEvent event;
};

/// Scripted pointer input, one event per line: time in seconds, `down`/`move`/`up`, x, y in
/// screen pixels, separated by spaces or commas; blank lines and lines starting with # are
/// skipped. Lines that do not parse are logged with their number and skipped.
class InputScript {
public:
    /// Events sorted by time (lines of equal time keep their order).
    static std::vector<ScriptedPointerEvent> Parse(std::string_view text);
    /// Logs an error and returns nothing when the file cannot be read.
    static std::vector<ScriptedPointerEvent> Load(const std::filesystem::path& file);
};

}  // namespace Engine
