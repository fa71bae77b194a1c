// Forgets the message box's process-wide settings, on top of the game flow's state.
#pragma once

#include "game/ui/PopupMes.h"
#include "tests/game/support/FlowState.h"

namespace testing_support {

inline void ForgetUiState() {
    ForgetFlowState();
    game::PopupMes::CanHideOnHardwareButtonClick = true;
    game::PopupMes::actionOnHide = nullptr;
}

}  // namespace testing_support
