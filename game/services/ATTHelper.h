// The tracking-permission step of the advert start-up.
#pragma once

#include "engine/core/Routine.h"

namespace game {

class ATTHelper {
public:
    // One frame: the permission prompt does not exist on this platform.
    static engine::Routine DOCheckATT();
};

}  // namespace game
