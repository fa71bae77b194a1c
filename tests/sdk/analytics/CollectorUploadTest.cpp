// Upload to a collector on the loopback: batches in order, outages and restarts with no event lost or sent twice, a bounded Stop.
#include "sdk/analytics/EventLog.h"

#include "tests/sdk/analytics/EventLogFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/WaitFor.h"

#include <condition_variable>
#include <future>
#include <mutex>
#include <set>

using sdk::EventLog;
using testing_support::WaitFor;

namespace {

// A collector whose answer the test chooses: take the batch, refuse it, take it but lose the
// answer (the batch arrived, the client hears a failure), or hold the request unanswered.
class Collector {
public:
    enum class Mode { Take, Refuse, TakeButLoseAnswer, Hold };

    Collector()
        : server_([this](httplib::Server& http) {
              http.Post("/collect", [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); });
          }) {}
    ~Collector() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

    std::string Url() const { return server_.Url("/collect"); }
    void SetMode(Mode mode) {
        std::lock_guard lock(mutex_);
        mode_ = mode;
        changed_.notify_all();
    }
    // Ids of the batches answered with a 2xx, in arrival order.
    std::vector<std::string> Taken() const {
        std::lock_guard lock(mutex_);
        return taken_;
    }
    // Ids of every batch that arrived, answered or not.
    std::vector<std::vector<std::string>> Arrived() const {
        std::lock_guard lock(mutex_);
        return arrived_;
    }

private:
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        std::vector<std::string> ids;
        for (const auto& event : nlohmann::json::parse(request.body)) ids.push_back(event["id"]);
        arrived_.push_back(ids);
        switch (mode_) {
            case Mode::Take:
                taken_.insert(taken_.end(), ids.begin(), ids.end());
                response.status = 200;
                return;
            case Mode::TakeButLoseAnswer:
                mode_ = Mode::Take;
                response.status = 500;
                return;
            case Mode::Refuse: response.status = 503; return;
            case Mode::Hold:
                changed_.wait(lock, [this] { return released_ || mode_ != Mode::Hold; });
                response.status = 503;
                return;
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    Mode mode_ = Mode::Take;
    bool released_ = false;
    std::vector<std::string> taken_;
    std::vector<std::vector<std::string>> arrived_;
    // Last, so it stops before the state its handlers use goes.
    testing_support::LoopbackHttpServer server_;
};

class CollectorUploadTest : public testing_support::EventLogTest {
protected:
    static sdk::UploadPolicy FastPolicy() {
        sdk::UploadPolicy policy;
        policy.batchEvents = 3;
        policy.requestTimeOut = std::chrono::seconds(10);
        policy.firstRetry = std::chrono::milliseconds(10);
        policy.longestRetry = std::chrono::milliseconds(40);
        policy.stopGrace = std::chrono::milliseconds(300);
        return policy;
    }
    void Start(sdk::UploadPolicy policy = FastPolicy()) { StartLog(collector_.Url(), policy); }
    void AppendEvents(int count) {
        for (int i = 0; i < count; ++i) EventLog::Append("firebase", "event_" + std::to_string(appended_++), {});
    }
    // Ids of every line of the local log, in order.
    std::vector<std::string> LoggedIds() const {
        std::vector<std::string> ids;
        for (const auto& line : Lines()) ids.push_back(line["id"]);
        return ids;
    }
    bool AllTaken() const {
        return WaitFor([&] { return collector_.Taken().size() >= static_cast<std::size_t>(appended_); });
    }
    // Stop, with a limit far beyond its grace so that a hang fails instead of blocking the run.
    static bool StopReturns() {
        auto stopped = std::async(std::launch::async, [] { EventLog::Stop(); });
        return stopped.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    }

    Collector collector_;
    int appended_ = 0;
};

}  // namespace

TEST_F(CollectorUploadTest, BatchesArriveInOrder) {
    Start();
    AppendEvents(7);
    ASSERT_TRUE(AllTaken());
    EXPECT_EQ(collector_.Taken(), LoggedIds());
    for (const auto& batch : collector_.Arrived()) EXPECT_LE(batch.size(), 3u);
    EXPECT_TRUE(WaitFor([] { return EventLog::PendingUploads() == 0; }));
}

TEST_F(CollectorUploadTest, AnOutageThenRecoveryLosesNoEventAndSendsNoneTwice) {
    collector_.SetMode(Collector::Mode::Refuse);
    Start();
    AppendEvents(5);
    ASSERT_TRUE(WaitFor([&] { return collector_.Arrived().size() >= 3; })) << "retried during the outage";
    EXPECT_TRUE(collector_.Taken().empty());
    EXPECT_EQ(EventLog::PendingUploads(), 5u);

    collector_.SetMode(Collector::Mode::Take);
    AppendEvents(2);
    ASSERT_TRUE(AllTaken());
    EXPECT_EQ(collector_.Taken(), LoggedIds());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "[EventLog] The collector did not take"));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "[EventLog] The collector takes events again"));
}

TEST_F(CollectorUploadTest, ABatchWhoseAnswerWasLostComesAgainWithTheSameIds) {
    collector_.SetMode(Collector::Mode::TakeButLoseAnswer);
    Start();
    AppendEvents(2);
    ASSERT_TRUE(AllTaken());
    const auto arrived = collector_.Arrived();
    ASSERT_GE(arrived.size(), 2u);
    // The repeat is the collector's to recognise: same ids, same order.
    EXPECT_EQ(std::vector<std::string>(arrived[1].begin(), arrived[1].begin() + arrived[0].size()), arrived[0]);
    EXPECT_EQ(collector_.Taken(), LoggedIds());
}

TEST_F(CollectorUploadTest, ARestartSendsWhatAnEarlierRunCouldNotAndNothingTwice) {
    collector_.SetMode(Collector::Mode::Refuse);
    Start();
    AppendEvents(4);
    ASSERT_TRUE(WaitFor([&] { return !collector_.Arrived().empty(); }));
    ASSERT_TRUE(StopReturns());
    EXPECT_TRUE(collector_.Taken().empty());

    collector_.SetMode(Collector::Mode::Take);
    Start();
    AppendEvents(1);
    ASSERT_TRUE(AllTaken());
    ASSERT_TRUE(StopReturns());

    Start();
    AppendEvents(1);
    ASSERT_TRUE(AllTaken());
    EXPECT_EQ(collector_.Taken(), LoggedIds()) << "each event once, in order, across three runs";
}

TEST_F(CollectorUploadTest, StopDoesNotWaitLongForACollectorThatHoldsTheRequest) {
    collector_.SetMode(Collector::Mode::Hold);
    Start();
    AppendEvents(1);
    ASSERT_TRUE(WaitFor([&] { return !collector_.Arrived().empty(); }));
    ASSERT_TRUE(StopReturns());
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "[EventLog] Stopped while the collector had not answered; 1 events stay queued"));
    EXPECT_EQ(testing_support::JsonLines(folder_ / std::string(EventLog::kOutboxFileName)).size(), 1u);
}

TEST_F(CollectorUploadTest, StopDoesNotWaitForACollectorThatIsDown) {
    sdk::UploadPolicy slow = FastPolicy();
    slow.firstRetry = std::chrono::minutes(10);
    // Nothing listens on the discard port of the loopback.
    StartLog("http://127.0.0.1:9/collect", slow);
    AppendEvents(3);
    ASSERT_TRUE(WaitFor([&] { return log_.Contains(engine::LogLevel::Warning, "[EventLog] The collector did not take"); }));
    ASSERT_TRUE(StopReturns());
    EXPECT_EQ(testing_support::JsonLines(folder_ / std::string(EventLog::kOutboxFileName)).size(), 3u);
}
