// The worker thread that POSTs the collector queue in batches, with retries and exponential back-off.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/analytics/EventLog.h"
#include "sdk/analytics/Outbox.h"

namespace sdk {

// A batch is the JSON array of the oldest pending lines; a 2xx answer acknowledges it, any
// other outcome leaves it pending for the next try. Batches go one at a time and in order.
class CollectorUploader {
public:
    CollectorUploader(std::string url, UploadPolicy policy, Outbox& outbox);
    ~CollectorUploader();
    CollectorUploader(const CollectorUploader&) = delete;
    CollectorUploader& operator=(const CollectorUploader&) = delete;

    // Something was queued.
    void Notify();
    // Sends what it can within the stop grace, but makes no new try after a failure; a
    // request still in flight when the grace ends is aborted. Safe to call twice.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    // True when the collector answered with a 2xx.
    bool Send(const std::vector<std::string>& batch);
    // Whether the grace Stop gave has run out; the caller holds the lock.
    bool PastStopGrace() const;

    const std::string url_;
    const UploadPolicy policy_;
    Outbox& outbox_;

    // Held only around waits and flag reads, never during a transfer or a file write, so
    // Notify from the frame never waits on the network or the disk.
    std::mutex mutex_;
    std::condition_variable wake_;
    bool notified_ = false;
    bool stopping_ = false;
    Clock::time_point stopBy_;
    std::thread worker_;
};

}  // namespace sdk
