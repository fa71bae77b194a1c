// A pose and the name of the animation a character plays for it.
#pragma once

#include <string>

#include "game/gameplay/eCharacterState.h"

namespace game {

struct AnimationNamePair {
    eCharacterState state = eCharacterState::None;
    std::string animName;
};

}  // namespace game
