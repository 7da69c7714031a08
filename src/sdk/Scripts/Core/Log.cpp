/*
 * Builds log lines and passes them to the engine's log by severity. The level tests sit in the
 * header's templates, so the writers here print whatever they receive.
 */
#include "sdk/Scripts/Core/Log.h"

#include "engine/core/Log.h"

namespace VESTRA::Core {

void Log::SetLogLevel(LogLevel level, bool) { _level = static_cast<int>(level); }

// Takes any number unchecked; a negative one silences errors and exceptions too.
void Log::SetLogLevel(int level) { _level = level; }

std::string Log::Format(std::string_view tag, std::string_view level, std::string_view message) {
    std::string line;
    // The fixed text needs 11 characters (1 + 8 + 2), so 12 spare ones let the line be built
    // without growing.
    line.reserve(level.size() + tag.size() + message.size() + 12);
    line += '[';
    line += level;
    line += "]VESTRA/";
    line += tag;
    line += ": ";
    line += message;
    return line;
}

void Log::WriteError(const std::string& line) { Engine::Log::Error(line); }
void Log::WriteWarning(const std::string& line) { Engine::Log::Warning(line); }
void Log::WriteInfo(const std::string& line) { Engine::Log::Info(line); }
void Log::WriteException(std::string_view what) { Engine::Log::Exception(what); }

}  // namespace VESTRA::Core
