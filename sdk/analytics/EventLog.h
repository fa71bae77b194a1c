// The analytics event log in the data folder, and its upload to a collector.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/analytics/EventParameter.h"

namespace sdk {

// How the uploader paces itself.
struct UploadPolicy {
    std::size_t batchEvents = 100;
    std::chrono::milliseconds requestTimeOut{5000};
    // The wait after the first failure in a row; it doubles after each further one up to longestRetry.
    std::chrono::milliseconds firstRetry{1000};
    std::chrono::milliseconds longestRetry{60000};
    // How long Stop lets the uploader send what is queued, the request in flight included.
    std::chrono::milliseconds stopGrace{1000};
    // Unsent events kept on disk at most; later ones still reach the log but are not queued,
    // so a collector that stays away cannot fill the disk.
    std::uintmax_t outboxBytes = 20 * 1024 * 1024;
};

struct EventLogOptions {
    std::filesystem::path folder;
    bool enabled = true;
    // An http or https address that takes a POST of a JSON array of log lines; empty for none.
    std::string collectorUrl;
    UploadPolicy upload;
};

// Each event is one line of analytics.jsonl, a JSON object:
//   {"time":"2025-01-31T09:05:00.042Z","id":"<32 hex digits>","service":"firebase",
//    "kind":"event","name":"level_start","params":{"level":"bopeebo"}}
// "time" is UTC with milliseconds; "kind" is "event", or "user_property" with the property's
// text in "params": {"value": ...}. The log rotates once it would pass kRotateBytes:
// analytics.jsonl becomes analytics.1.jsonl, that one analytics.2.jsonl, and so on up to
// kRotatedFiles; the oldest is dropped.
//
// With a collector, each line is also queued in analytics-outbox.jsonl and a worker thread
// POSTs the queue in order, in batches, retrying with exponential back-off. After a 2xx the
// batch is acknowledged in analytics-outbox.ack (the id of its last event), so a later run
// resumes after it. A batch whose answer never came is sent again: the collector tells
// repeats by "id", which is unique to each event.
//
// Appending writes one line to each file on the caller's thread; nothing on that thread
// waits for the network. Without Start, or with enabled off, nothing is written or sent.
class EventLog {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr std::string_view kOutboxFileName = "analytics-outbox.jsonl";
    static constexpr std::string_view kAckFileName = "analytics-outbox.ack";
    static constexpr std::uintmax_t kRotateBytes = 5 * 1024 * 1024;
    static constexpr int kRotatedFiles = 3;

    // Starting again stops the running log first, then starts with the new options.
    static void Start(const EventLogOptions& options);
    // Flushes the files and lets the uploader finish within its stop grace; safe to call twice.
    static void Stop();
    static bool IsRunning();

    static void Append(std::string_view service, std::string_view name, const std::vector<EventParameter>& parameters);
    static void AppendUserProperty(std::string_view service, std::string_view name, std::string_view value);

    // analytics.jsonl of the running log; empty when it is not running.
    static std::filesystem::path LogPath();
    // Events queued for the collector and not yet acknowledged.
    static std::size_t PendingUploads();
};

}  // namespace sdk
