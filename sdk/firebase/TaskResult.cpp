// Names of the task states.
#include "sdk/firebase/TaskResult.h"

namespace sdk {

// Gives each task state its name as text; a value outside the enumeration falls past the switch
// and reads "Unknown".
std::string_view TaskStateName(TaskState state) {
    switch (state) {
        case TaskState::Running: return "Running";
        case TaskState::RanToCompletion: return "RanToCompletion";
        case TaskState::Faulted: return "Faulted";
        case TaskState::Canceled: return "Canceled";
    }
    return "Unknown";
}

}  // namespace sdk
