#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace Engine {

struct ScriptedPointerEvent {
    double time;  ///< unscaled seconds since the runtime started
    PointerEvent event;
    /// Not empty: a tap on the button with this label (or object name), found when `time` comes;
    /// `event` is unused then.
    std::string tapTarget = {};
    /// Not empty: a press of the key of this name (a letter in upper case); `event` is unused then.
    std::string key = {};
};

/// Scripted pointer input, one event per line: time in seconds, then either `down`/`move`/`up`
/// with x, y in screen pixels (origin at the bottom left, on the screen as Screen gives it when
/// the script is read), separated by spaces or commas, or `tap` and the rest of the line: the
/// label of the button to tap (see Input::PlayScript), or `key` and one letter, F1 to F12, Return,
/// Escape or Backspace: a press of that key on the keyboard. Blank lines and lines starting with # are skipped. Lines
/// that do not parse, or point off the screen, are logged (escaped) with their number and skipped.
class InputScript {
public:
    /// Events sorted by time (lines of equal time keep their order).
    static std::vector<ScriptedPointerEvent> Parse(std::string_view text);
    /// Logs an error and returns nothing when the file is a folder or cannot be read.
    static std::vector<ScriptedPointerEvent> Load(const std::filesystem::path& file);
};

}  // namespace Engine
