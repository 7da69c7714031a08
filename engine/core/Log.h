#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Severity of a log line, lowest first.
enum class LogLevel { Info = 0, Warning = 1, Error = 2, Exception = 3 };

/// "info", "warning", "error", "exception".
const char* ToString(LogLevel level);
/// Parses the names above (any letter case); false when the text names no level.
bool TryParseLogLevel(std::string_view text, LogLevel& level);

/// One line as the sinks receive it.
struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string message;
};

/// Receives every line, whatever the stderr threshold. Called on the writing thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogLine& line) = 0;
};

/// The engine log: lines go to stderr (from the threshold up) and to every registered sink.
/// Thread-safe: any thread may write.
class Log {
public:
    // writing
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    /// An exception line; `what` is the exception's message.
    static void Exception(std::string_view what);
    static void Write(LogLevel level, std::string_view message);

    // configuration
    /// Lines below this level are not printed to stderr (sinks still see them). Default: Info.
    static void SetStderrThreshold(LogLevel level);
    static LogLevel StderrThreshold();
    /// The sink is shared with the log until RemoveSink; prefer LogCapture in tests.
    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
};

/// Records every line written while it lives. Meant for tests: `LogCapture log; ...; log.Contains(...)`.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// A copy of the lines recorded so far, oldest first.
    std::vector<LogLine> Lines() const;
    /// True when a line of this level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    /// Number of lines of this level.
    int Count(LogLevel level) const;
    void Clear();

private:
    class Recorder;
    std::shared_ptr<Recorder> _recorder;
};

}  // namespace Engine

/// Contract check: asserts in debug builds; in release logs an error naming the rule and runs `onFail`.
#define VORN_CHECK(cond, message, onFail)                                        \
    do {                                                                         \
        if (!(cond)) {                                                           \
            ::Engine::Detail::CheckFailed(#cond, (message), __FILE__, __LINE__); \
            onFail;                                                              \
        }                                                                        \
    } while (0)

namespace Engine::Detail {
void CheckFailed(const char* condition, std::string_view message, const char* file, int line);
}
