// Where a finger is in its life on the screen during the current frame.
#pragma once

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace engine
