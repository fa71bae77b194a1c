// Forgets what the scene helper keeps for the whole process, on top of the gameplay's state.
#pragma once

#include "game/flow/screenflow/SceneHelper.h"
#include "tests/game/support/GameplayState.h"

namespace testing_support {

inline void ForgetScreenFlowState() {
    ForgetGameplayState();
    game::SceneHelper::isLoaded = false;
}

}  // namespace testing_support
