#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "sdk/Scripts/Core/LogLevel.h"
#include "sdk/Scripts/Core/Singleton_Auto.h"

namespace VESTRA::Core {

/// The SDK logger: lines "[LEVEL]VESTRA/tag: message" on the engine log. Errors and exceptions
/// print from level 0 up, warnings above 0, information above 1, debug lines above 2. The tag is
/// by convention the calling method's name. A suppressed line is never formatted.
class Log : public Singleton_Auto<Log> {
public:
    // writing
    template <class T>
    void Error(const T& message, std::string_view tag) {
        if (_level >= 0) WriteError(Format(tag, "ERROR", Text(message)));
    }
    template <class T>
    void Warn(const T& message, std::string_view tag) {
        if (_level > 0) WriteWarning(Format(tag, "WARN", Text(message)));
    }
    template <class T>
    void Info(const T& message, std::string_view tag) {
        if (_level > 1) WriteInfo(Format(tag, "INFO", Text(message)));
    }
    template <class T>
    void Debug(const T& message, std::string_view tag) {
        if (_level > 2) WriteInfo(Format(tag, "DEBUG", Text(message)));
    }
    /// An exception object goes to the engine's exception channel as it is (no tag); any other
    /// message is written like Error.
    template <class T>
    void Exception(const T& message, std::string_view tag) {
        if (_level < 0) return;
        if constexpr (std::is_base_of_v<std::exception, T>) {
            WriteException(message.what());
        } else {
            WriteError(Format(tag, "ERROR", Text(message)));
        }
    }

    // level
    /// `force` has no effect; kept for the callers that pass it.
    void SetLogLevel(LogLevel level, bool force = false);
    void SetLogLevel(int level);
    LogLevel GetLogLevel() const { return static_cast<LogLevel>(_level); }

    static std::string Format(std::string_view tag, std::string_view level, std::string_view message);

private:
    friend class Singleton_Auto<Log>;
    Log() = default;

    static std::string Text(const char* message) { return message ? message : ""; }
    static std::string Text(std::string_view message) { return std::string(message); }
    static std::string Text(const std::string& message) { return message; }
    static std::string Text(bool message) { return message ? "True" : "False"; }
    static std::string Text(const std::exception& message) { return message.what(); }
    template <class T>
    requires std::is_arithmetic_v<T>
    static std::string Text(T message) { return std::to_string(message); }

    static void WriteError(const std::string& line);
    static void WriteWarning(const std::string& line);
    static void WriteInfo(const std::string& line);
    static void WriteException(std::string_view what);

    int _level = 0;
};

}  // namespace VESTRA::Core
