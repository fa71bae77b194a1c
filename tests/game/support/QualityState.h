// Forgets the graphics level and the debug panel's process-wide state, on top of the UI's.
#pragma once

#include "game/quality/DebugMode.h"
#include "game/quality/QualityManager.h"
#include "tests/game/support/UiState.h"

namespace testing_support {

inline void ForgetQualityState() {
    ForgetUiState();
    game::QualityManager::ResetProcessState();
    game::DebugMode::ResetProcessState();
}

}  // namespace testing_support
