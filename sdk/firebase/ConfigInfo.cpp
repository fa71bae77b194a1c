// Names of the fetch statuses and failure reasons.
#include "sdk/firebase/ConfigInfo.h"

namespace sdk {

std::string_view LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "Unknown";
}

std::string_view FetchFailureReasonName(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid: return "Invalid";
        case FetchFailureReason::Throttled: return "Throttled";
        case FetchFailureReason::Error: return "Error";
        case FetchFailureReason::NotConfigured: return "NotConfigured";
    }
    return "Unknown";
}

}  // namespace sdk
