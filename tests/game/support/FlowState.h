// Forgets the state machine's subscribers and data, the analytics, Firebase, attribution and advert
// services and the level name, on top of the core services' state.
#pragma once

#include "game/flow/AdvertGateway.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/LevelContext.h"
#include "game/services/AnalyticsGateway.h"
#include "tests/game/support/AttributionState.h"
#include "tests/game/support/CoreState.h"
#include "tests/game/support/FirebaseState.h"

namespace testing_support {

inline void ForgetFlowState() {
    ForgetCoreState();
    ForgetFirebaseState();
    ForgetAttributionState();
    game::GameStateManager::OnStateChanged.Clear();
    game::GameStateManager::stateChangedData.reset();
    game::AnalyticsGateway::instance.reset();
    game::AdvertGateway::instance.reset();
    game::LevelContext::currentLevelId = nullptr;
}

}  // namespace testing_support
