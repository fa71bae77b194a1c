// Console sink and test capture for log lines.
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {

// Each line goes to the newest live capture or, without one, to stderr. The sink mutex guards that
// choice and the pointer to the current capture; constructing a capture saves the previous pointer
// and destroying it puts that back. Entries have their own mutex, so tests can read them without
// holding up the sink, and Write takes the sink mutex before the capture's.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

LogCapture*& CurrentCapture() {
    static LogCapture* capture = nullptr;
    return capture;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Held through Add as well, so a capture's destructor on another thread waits until the line
    // is stored.
    std::lock_guard lock(SinkMutex());
    if (LogCapture* capture = CurrentCapture()) {
        capture->Add(level, message);
        return;
    }
    // A string_view need not end in a null, so the length is passed as the precision.
    std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() {
    std::lock_guard lock(SinkMutex());
    previous_ = CurrentCapture();
    CurrentCapture() = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(SinkMutex());
    if (CurrentCapture() == this) CurrentCapture() = previous_;
}

void LogCapture::Add(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(message)});
}

std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

// Counts entries, not occurrences: "a a" adds one for "a". Empty text matches each entry of the
// level.
int LogCapture::Count(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) ++n;
    return n;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
