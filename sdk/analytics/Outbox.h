// The events waiting for the collector, kept on disk so that a later run sends what this one could not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace sdk {

// The queue file holds event-log lines in order; the acknowledgement file the id of the last
// event the collector took. Everything after that id in the queue file is pending; when the id
// is not there (the file has been compacted since), all of it is. Lines a crash cut short, or
// that are not events, are dropped when the queue is opened, so a batch is always valid JSON.
// Safe to use from two threads: the log pushes, the uploader reads and acknowledges.
class Outbox {
public:
    Outbox(std::filesystem::path queueFile, std::filesystem::path ackFile, std::uintmax_t limitBytes);

    // A line of the event log. Past the limit of pending bytes it is dropped with a warning.
    void Push(const std::string& line);
    // The oldest pending lines, at most `count`.
    std::vector<std::string> Front(std::size_t count) const;
    // The collector took the oldest `count` pending lines.
    void Acknowledge(std::size_t count);
    std::size_t size() const;

private:
    void Load();
    // Rewrites the queue file with only the pending lines; the caller holds the lock.
    void Compact();

    const std::filesystem::path queueFile_;
    const std::filesystem::path ackFile_;
    const std::uintmax_t limit_;

    mutable std::mutex mutex_;
    std::deque<std::string> pending_;
    std::uintmax_t pendingBytes_ = 0;
    std::uintmax_t fileBytes_ = 0;
    std::ofstream out_;
    bool full_ = false;
    // Serialises the acknowledgements, which write their file outside the lock.
    std::mutex ackMutex_;
};

}  // namespace sdk
