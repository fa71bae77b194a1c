// Forgets the localized manager's process-wide state: the table, the language, the registered labels.
#pragma once

#include "game/localization/LocalizedManager.h"

namespace testing_support {

inline void ForgetLocalizationState() { game::LocalizedManager::ResetProcessState(); }

}  // namespace testing_support
