// Payload of a tutorial message (OnShowTextTutorial): what to show and for how long.
#pragma once

#include <string>

namespace game {

struct tutMessage {
    std::string content;
    // Seconds.
    float showTime = 0.0f;
};

}  // namespace game
