// Forgets the state machine's subscribers and data, the analytics and advert services and the level name,
// on top of the core services' state.
#pragma once

#include "game/flow/AdvertGateway.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/LevelContext.h"
#include "game/services/AnalyticsGateway.h"
#include "tests/game/support/CoreState.h"

namespace testing_support {

inline void ForgetFlowState() {
    ForgetCoreState();
    game::GameStateManager::OnStateChanged.Clear();
    game::GameStateManager::stateChangedData.reset();
    game::AnalyticsGateway::instance.reset();
    game::AdvertGateway::instance.reset();
    game::LevelContext::currentLevelId = nullptr;
}

}  // namespace testing_support
