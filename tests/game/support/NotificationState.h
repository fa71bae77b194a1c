// Forgets the notification manager's process-wide state, on top of the core services'.
#pragma once

#include "game/notifications/NotifiManager.h"
#include "tests/game/support/CoreState.h"

namespace testing_support {

inline void ForgetNotificationState() {
    ForgetCoreState();
    game::NotifiManager::ResetProcessState();
}

}  // namespace testing_support
