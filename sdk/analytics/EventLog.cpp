// The running event log: its file, and the collector queue with its uploader when there is a collector.
#include "sdk/analytics/EventLog.h"

#include "engine/core/Log.h"
#include "sdk/analytics/CollectorUploader.h"
#include "sdk/analytics/EventLine.h"
#include "sdk/analytics/Outbox.h"
#include "sdk/analytics/RotatingFile.h"

#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

namespace sdk {

namespace {

// Writes analytics lines to a rotating file and, when a collector address is set, queues the same
// lines for a background upload. All state hangs on one pointer, which is null while the log is
// stopped; appending then does nothing. Start builds a complete new state before publishing it,
// and Stop takes the pointer away before destroying it, so the slow work at either end happens
// without blocking appends.
struct Collector {
    explicit Collector(const EventLogOptions& options)
        : outbox(options.folder / EventLog::kOutboxFileName, options.folder / EventLog::kAckFileName, options.upload.outboxBytes),
          uploader(options.collectorUrl, options.upload, outbox) {}

    // Initialised before the uploader, whose thread begins reading the queue from within its own
    // constructor.
    Outbox outbox;
    // Declared after the queue it reads, so it stops first.
    CollectorUploader uploader;
};

struct Running {
    explicit Running(const EventLogOptions& options)
        : log(options.folder / EventLog::kFileName, EventLog::kRotateBytes, EventLog::kRotatedFiles) {
        if (!options.collectorUrl.empty()) collector.emplace(options);
    }

    void Write(const std::string& line) {
        log.Append(line);
        if (!collector) return;
        // The line must be in the queue before the worker is woken, or the worker could find the
        // queue empty and go back to sleep.
        collector->outbox.Push(line);
        collector->uploader.Notify();
    }

    RotatingFile log;
    std::optional<Collector> collector;
};

// Guards the pointer and is held through a whole append, so Stop cannot destroy the files while a
// line is being written.
std::mutex logMutex;
std::unique_ptr<Running> running;

}  // namespace

void EventLog::Start(const EventLogOptions& options) {
    // Comes first so that two logs never hold the same files open; it also means that starting
    // with collection off ends a running log.
    Stop();
    if (!options.enabled) {
        engine::Log::Info("[EventLog] Analytics collection is off: nothing is logged or sent");
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(options.folder, ec);
    if (ec) {
        engine::Log::Error("[EventLog] Cannot create " + options.folder.string() + ": " + ec.message());
        return;
    }
    // Built before the lock is taken, as it opens files and may load an old queue from disk.
    auto started = std::make_unique<Running>(options);
    engine::Log::Info("[EventLog] Logging to " + started->log.file().string() +
                      (started->collector ? ", sending to the collector" : ""));
    std::lock_guard lock(logMutex);
    running = std::move(started);
}

void EventLog::Stop() {
    std::unique_ptr<Running> stopped;
    {
        std::lock_guard lock(logMutex);
        stopped = std::move(running);
    }
    // Outside the lock: the uploader may take its grace, and appends meanwhile just drop.
    stopped.reset();
}

bool EventLog::IsRunning() {
    std::lock_guard lock(logMutex);
    return running != nullptr;
}

void EventLog::Append(std::string_view service, std::string_view name, const std::vector<EventParameter>& parameters) {
    std::lock_guard lock(logMutex);
    // The line is made under the lock and only when the log runs, so lines reach the file in the
    // order their times were taken.
    if (running) running->Write(MakeEventLine(service, name, parameters));
}

void EventLog::AppendUserProperty(std::string_view service, std::string_view name, std::string_view value) {
    std::lock_guard lock(logMutex);
    if (running) running->Write(MakeUserPropertyLine(service, name, value));
}

std::filesystem::path EventLog::LogPath() {
    std::lock_guard lock(logMutex);
    return running ? running->log.file() : std::filesystem::path();
}

std::size_t EventLog::PendingUploads() {
    std::lock_guard lock(logMutex);
    // Zero can mean an empty queue, no collector or a stopped log.
    return running && running->collector ? running->collector->outbox.size() : 0;
}

}  // namespace sdk
