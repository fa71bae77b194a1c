// What one analytics event costs the frame that sends it: a line into the log, and with a
// collector also a line into its queue (the upload itself runs on its own thread).
#include "sdk/analytics/EventLog.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The advert map every advert status carries, as the analytics service receives it.
const std::vector<sdk::EventParameter>& AdvertParameters() {
    static const std::vector<sdk::EventParameter> parameters{
        {"internet", std::string("wifi")}, {"in_session", std::string("3")},   {"session", std::string("12")},
        {"ad_interstitial", std::string("40")}, {"ad_rewarded", std::string("7")}, {"ad_platform", std::string("i_r_o_n")},
        {"placement", std::string("inter_youlose_screen")}, {"item", std::string("bopeebo")}, {"total", std::string("47")},
    };
    return parameters;
}

void AppendEvents(benchmark::State& state, const std::string& collectorUrl) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("event-log-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    sdk::EventLogOptions options;
    options.folder = folder;
    options.collectorUrl = collectorUrl;
    // The collector never answers in time to matter: every event stays queued.
    options.upload.firstRetry = std::chrono::hours(1);
    sdk::EventLog::Start(options);
    for (auto _ : state) sdk::EventLog::Append("firebase", "ad_inter_showsuccess", AdvertParameters());
    sdk::EventLog::Stop();
    std::filesystem::remove_all(folder);
}

void LogOnly(benchmark::State& state) { AppendEvents(state, {}); }
// Nothing listens on the loopback's discard port.
void LogAndCollectorQueue(benchmark::State& state) { AppendEvents(state, "http://127.0.0.1:9/collect"); }

}  // namespace

BENCHMARK(LogOnly);
BENCHMARK(LogAndCollectorQueue);
BENCHMARK_MAIN();
