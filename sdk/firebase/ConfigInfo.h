// What the remote configuration knows about its last fetch.
#pragma once

#include <chrono>
#include <string_view>

namespace sdk {

enum class LastFetchStatus { Success, Failure, Pending };
// NotConfigured: there is no server to fetch from.
enum class FetchFailureReason { Invalid, Throttled, Error, NotConfigured };

std::string_view LastFetchStatusName(LastFetchStatus status);
std::string_view FetchFailureReasonName(FetchFailureReason reason);

struct ConfigInfo {
    using Clock = std::chrono::system_clock;

    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    // Of the last successful fetch; the epoch when there was none.
    Clock::time_point fetchTime{};
    // No fetch reaches the server before it.
    Clock::time_point throttledEndTime{};
};

}  // namespace sdk
