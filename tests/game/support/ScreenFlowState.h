// Forgets what the scene helper and the content loader keep for the whole process, on top of the gameplay's state.
#pragma once

#include "game/flow/screenflow/LoadGameContent.h"
#include "game/flow/screenflow/SceneHelper.h"
#include "tests/game/support/GameplayState.h"

namespace testing_support {

inline void ForgetScreenFlowState() {
    ForgetGameplayState();
    game::SceneHelper::isLoaded = false;
    game::LoadGameContent::chartWaitLimit = std::chrono::milliseconds{20000};
}

}  // namespace testing_support
