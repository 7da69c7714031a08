/*
 * Sends each log line to stderr and to the registered sinks, around one process-wide state guarded
 * by a mutex. The four level functions end in Log::Write, which prints and copies the sink list
 * under the lock, then calls the sinks after releasing it. LogCapture uses the same path: it
 * registers a recorder on construction, removes it on destruction, and answers its queries from
 * the recorder's own list.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdio>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel threshold = LogLevel::Info;
    std::vector<std::shared_ptr<LogSink>> sinks;
};

// Built on first use, so logging works even from another file's static initializer.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "info";
}

// On failure `level` keeps its old value. "WARNING" is lowered to "warning" and matches ToString's
// name.
bool TryParseLogLevel(std::string_view text, LogLevel& level) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (LogLevel l : {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Exception}) {
        if (lower == ToString(l)) {
            level = l;
            return true;
        }
    }
    return false;
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Exception(std::string_view what) { Write(LogLevel::Exception, what); }

void Log::Write(LogLevel level, std::string_view message) {
    LogLine line{level, std::string(message)};
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        std::lock_guard lock(State().mutex);
        // Levels compare by number: with the threshold at Warning (1), Info (0) is not printed and
        // Error (2) is.
        if (level >= State().threshold) {
            std::fprintf(stderr, "[%s] %s\n", ToString(level), line.message.c_str());
        }
        // The copied pointers keep each sink alive through its call, so a sink removed meanwhile
        // may still receive this line.
        sinks = State().sinks;
    }
    // Sinks run outside the lock so that a sink may log or remove itself.
    for (auto& sink : sinks) sink->Write(line);
}

void Log::SetStderrThreshold(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().threshold = level;
}

LogLevel Log::StderrThreshold() {
    std::lock_guard lock(State().mutex);
    return State().threshold;
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    // Drops every registration of this sink, so one added twice goes in a single call; an unknown
    // sink changes nothing.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

class LogCapture::Recorder : public LogSink {
public:
    void Write(const LogLine& line) override {
        // Log::Write calls sinks without the log's lock, so several threads can arrive here at
        // once.
        std::lock_guard lock(mutex);
        lines.push_back(line);
    }
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture() : _recorder(std::make_shared<Recorder>()) { Log::AddSink(_recorder); }
LogCapture::~LogCapture() { Log::RemoveSink(_recorder); }

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(_recorder->mutex);
    return _recorder->lines;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_recorder->mutex);
    return std::any_of(_recorder->lines.begin(), _recorder->lines.end(),
                       [&](const LogLine& l) { return l.level == level && l.message.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(_recorder->mutex);
    return static_cast<int>(std::count_if(_recorder->lines.begin(), _recorder->lines.end(),
                                          [&](const LogLine& l) { return l.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(_recorder->mutex);
    _recorder->lines.clear();
}

namespace Detail {
void CheckFailed(const char* condition, std::string_view message, const char* file, int line) {
    // Logged before the assert, which would end the process. With NDEBUG the assert is empty,
    // control returns, and VORN_CHECK goes on to `onFail`.
    Log::Error(std::string(message) + " (" + condition + " failed at " + file + ":" + std::to_string(line) + ")");
    assert(false && "engine contract violated; see the error line above");
}
}  // namespace Detail

}  // namespace Engine
