// Diagnostics at three levels; messages carry their own bracketed tag.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // Safe from any thread.
    static void Write(LogLevel level, std::string_view message);
};

// While one is alive, log lines go to it instead of the console (tests read them).
// Captures nest: the newest one receives the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    // Whether some line of the level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    int Count(LogLevel level, std::string_view text) const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view message);

    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    LogCapture* previous_;
};

}  // namespace engine
