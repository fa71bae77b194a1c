// The status of each Firebase service as the game sees it.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class FirebaseStatus : std::int32_t {
    UnAvailable = 0,
    Checking = 1,
    Available = 2,
    Initialing = 3,
    Initialized = 4,
    Getting = 5,
    Completed = 6,
    Faulted = 7,
    Canceled = 8,
    TimeOut = 9,
    NoInternet = 10,
    UnkownError = 11,
    Success = 12,
    Fetching = 13,
    Pending = 14,
};

// The member name, as logged and sent in status events.
std::string_view FirebaseStatusName(FirebaseStatus status);

}  // namespace game
