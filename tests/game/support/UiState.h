// Forgets the process-wide state of the UI (message box settings, the loading bar, the UI manager's registries,
// measurements and animation hooks, the toast history), on top of the game flow's state.
#pragma once

#include "game/ui/PopupMes.h"
#include "game/ui/UILoadGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISlider.h"
#include "game/ui/UIToast.h"
#include "tests/game/support/FlowState.h"

namespace testing_support {

inline void ForgetUiState() {
    ForgetFlowState();
    game::PopupMes::CanHideOnHardwareButtonClick = true;
    game::PopupMes::actionOnHide = nullptr;
    game::UILoadGame::currentProcess = 0.0f;
    game::UILoadGame::lastProcess = 0.0f;
    game::UIManager::ResetProcessState();
    game::UIToast::history.clear();
    game::UISlider::qualityLevel = [] { return 1; };
}

}  // namespace testing_support
