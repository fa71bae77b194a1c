// Forgets the character shop's instance on top of the UI's and the result screen's state (its
// gift popup and the advert requests).
#pragma once

#include "game/screens/shop/PopupCharacter.h"
#include "tests/game/support/ResultState.h"
#include "tests/game/support/UiState.h"

namespace testing_support {

inline void ForgetShopState() {
    ForgetUiState();
    ForgetResultState();
    game::PopupCharacter::instance = nullptr;
}

}  // namespace testing_support
