// A temporary data folder for the event log, which is stopped before and after each test, and its lines read back.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/analytics/EventLog.h"
#include "tests/sdk/analytics/AnalyticsServicesState.h"
#include "tests/support/TempDir.h"

namespace testing_support {

// Every JSON line of a file, in order, with its keys in their order; none when it is missing.
inline std::vector<nlohmann::ordered_json> JsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    const std::string bytes = ReadFile(file);
    for (std::size_t start = 0, end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(nlohmann::ordered_json::parse(bytes.substr(start, end - start)));
    return lines;
}

class EventLogTest : public ::testing::Test {
protected:
    EventLogTest() { ForgetAnalyticsServicesState(); }
    ~EventLogTest() override { ForgetAnalyticsServicesState(); }

    void StartLog(std::string collectorUrl = {}, sdk::UploadPolicy upload = {}) {
        sdk::EventLogOptions options;
        options.folder = folder_.path();
        options.collectorUrl = std::move(collectorUrl);
        options.upload = upload;
        sdk::EventLog::Start(options);
    }
    std::filesystem::path LogFile() const { return folder_ / std::string(sdk::EventLog::kFileName); }
    std::vector<nlohmann::ordered_json> Lines() const { return JsonLines(LogFile()); }

    engine::LogCapture log_;
    TempDir folder_;
};

}  // namespace testing_support
