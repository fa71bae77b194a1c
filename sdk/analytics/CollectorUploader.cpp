// Batches to the collector over HTTP POST, on a thread of their own.
#include "sdk/analytics/CollectorUploader.h"

#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"

#include <algorithm>
#include <utility>

namespace sdk {

namespace {

// How often a transfer in flight is looked at; it also bounds how late Stop is noticed.
constexpr std::chrono::milliseconds kPollInterval{10};
// The collector's answer is not read; a large one is not worth holding.
constexpr std::uint64_t kAnswerBytes = 64 * 1024;

// The lines are already JSON objects, so they are joined as they are, without parsing. A body
// longer than the opening bracket means that a line came before, which is when a comma is due:
// {"a":1} and {"b":2} give [{"a":1},{"b":2}].
std::string BatchBody(const std::vector<std::string>& batch) {
    std::string body = "[";
    for (const std::string& line : batch) {
        if (body.size() > 1) body += ',';
        body += line;
    }
    return body + "]";
}

}  // namespace

// The thread starts inside the constructor. worker_ is the last member declared, so the mutex, the
// flags and the queue reference are ready before Run uses them. The queue is held by reference and
// must outlive this object.
CollectorUploader::CollectorUploader(std::string url, UploadPolicy policy, Outbox& outbox)
    : url_(std::move(url)), policy_(policy), outbox_(outbox), worker_(&CollectorUploader::Run, this) {}

CollectorUploader::~CollectorUploader() { Stop(); }

void CollectorUploader::Notify() {
    std::lock_guard lock(mutex_);
    notified_ = true;
    wake_.notify_one();
}

void CollectorUploader::Stop() {
    {
        std::lock_guard lock(mutex_);
        // The deadline is set by the first call only; a second Stop does not extend the grace.
        if (!stopping_) {
            stopping_ = true;
            stopBy_ = Clock::now() + policy_.stopGrace;
        }
        wake_.notify_one();
    }
    if (worker_.joinable()) worker_.join();
}

bool CollectorUploader::PastStopGrace() const { return stopping_ && Clock::now() >= stopBy_; }

void CollectorUploader::Run() {
    std::chrono::milliseconds retry = policy_.firstRetry;
    Clock::time_point notBefore = Clock::now();
    bool failing = false;
    std::unique_lock lock(mutex_);
    while (true) {
        // Cleared before the queue size is read, under the lock Notify needs. A line pushed after
        // the size was read therefore sets the flag again once the wait lets go of the lock, and
        // no wake-up is lost.
        notified_ = false;
        const bool empty = outbox_.size() == 0;
        if (stopping_ && (empty || failing || PastStopGrace())) return;
        if (!stopping_ && empty) {
            wake_.wait(lock, [&] { return notified_ || stopping_; });
            continue;
        }
        if (!stopping_ && Clock::now() < notBefore) {
            // Waits for stopping_ alone, so newly queued events do not cut the back-off short.
            wake_.wait_until(lock, notBefore, [&] { return stopping_; });
            continue;
        }
        lock.unlock();
        // At least one line is asked for: with a batch size of 0 the queue would never shrink and
        // the loop would spin.
        const std::vector<std::string> batch = outbox_.Front(std::max<std::size_t>(policy_.batchEvents, 1));
        const bool taken = Send(batch);
        // Pushes only add at the back and this thread alone acknowledges, so the first
        // batch.size() lines are still the ones just sent.
        if (taken) outbox_.Acknowledge(batch.size());
        lock.lock();
        if (taken) {
            if (failing) engine::Log::Info("[EventLog] The collector takes events again");
            failing = false;
            retry = policy_.firstRetry;
            notBefore = Clock::now();
        } else {
            failing = true;
            notBefore = Clock::now() + retry;
            // With the default policy the waits run 1, 2, 4, 8, 16, 32 and then 60 seconds, as 64
            // is capped.
            retry = std::min(retry * 2, policy_.longestRetry);
        }
    }
}

bool CollectorUploader::Send(const std::vector<std::string>& batch) {
    engine::HttpOptions options;
    options.maxBytes = kAnswerBytes;
    options.deadline = policy_.requestTimeOut;
    options.post = engine::HttpPost{BatchBody(batch), "application/json"};
    engine::HttpRequest request(url_, {}, std::move(options));
    while (!request.isDone()) {
        std::unique_lock lock(mutex_);
        if (PastStopGrace()) {
            lock.unlock();
            request.Abort();
            engine::Log::Warning("[EventLog] Stopped while the collector had not answered; " + std::to_string(batch.size()) +
                                 " events stay queued");
            return false;
        }
        // No predicate is needed: an early wake only polls the request sooner, and Stop's signal
        // gets the deadline checked again.
        wake_.wait_for(lock, kPollInterval);
    }
    if (request.result() == engine::HttpResult::Success) return true;
    engine::Log::Warning("[EventLog] The collector did not take " + std::to_string(batch.size()) + " events: " + request.error());
    return false;
}

}  // namespace sdk
