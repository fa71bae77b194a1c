// Names of the Firebase statuses.
#include "game/services/FirebaseStatus.h"

#include <array>

namespace game {

// Uses the status number as an index into the name table, so the names must stay in the enum's
// order.
std::string_view FirebaseStatusName(FirebaseStatus status) {
    static constexpr std::array<std::string_view, 15> kNames{
        "UnAvailable", "Checking", "Available", "Initialing", "Initialized", "Getting",  "Completed", "Faulted",
        "Canceled",    "TimeOut",  "NoInternet", "UnkownError", "Success",   "Fetching", "Pending"};
    // A negative number wraps to a huge index, so one bound check covers both ends: 9 gives
    // "TimeOut", 15 gives "Unknown".
    const auto index = static_cast<std::size_t>(status);
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}

}  // namespace game
