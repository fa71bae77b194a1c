// Forgets the result screen's and the gift popup's instances and the advert requests behind them,
// on top of the gameplay's state.
#pragma once

#include "game/screens/main/MainScreenAdverts.h"
#include "game/screens/result/PopupReward.h"
#include "game/screens/result/UIGameOver.h"
#include "tests/game/support/ForgottenState.h"
#include "tests/game/support/GameplayState.h"

namespace testing_support {

inline void ForgetResultState() {
    ForgetGameplayState();
    game::UIGameOver::instance = nullptr;
    game::PopupReward::instance = nullptr;
    game::Song::instance = nullptr;
    game::MainScreenAdverts::showVideoReward = game::MainScreenAdverts::DefaultReward();
    game::MainScreenAdverts::showInterstitial = game::MainScreenAdverts::DefaultInterstitial();
}

}  // namespace testing_support
