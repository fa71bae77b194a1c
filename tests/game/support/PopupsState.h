// Forgets the rating request's and the feedback form's process-wide state, on top of the UI's.
#pragma once

#include "game/screens/popups/PopupFeedback.h"
#include "game/screens/popups/PopupRate.h"
#include "tests/game/support/UiState.h"

namespace testing_support {

inline void ForgetPopupsState() {
    ForgetUiState();
    game::PopupRate::ResetProcessState();
    game::PopupFeedback::ResetProcessState();
}

}  // namespace testing_support
