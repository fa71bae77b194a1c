// Outcome of a file or download operation, handed to every completion callback.
#pragma once

namespace game {

enum class FileStatus : int {
    Fail = -1,
    Download = 0,
    Success = 1,
    TimeOut = 2,
    NoInternet = 3,
    NotFound = 4,
    Exception = 5,
};

}  // namespace game
