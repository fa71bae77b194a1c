// Forgets the song being prepared and the gameplay settings kept for the whole process, on
// top of the data's state.
#pragma once

#include "game/gameplay/CameraUIController.h"
#include "game/gameplay/Player.h"
#include "game/gameplay/Song.h"
#include "game/gameplay/SpectrumExtend.h"
#include "game/gameplay/UIPerfectToast.h"
#include "game/quality/QualityManager.h"
#include "tests/game/support/DataState.h"

namespace testing_support {

inline void ForgetGameplayState() {
    ForgetDataState();
    game::Song::InitSongDone = false;
    game::Song::currentSongMeta.reset();
    game::Song::_difficulty = "easy";
    game::Player::safeZoneOffset = 300.0f;
    game::Player::inputOffset = 0.0f;
    game::SpectrumExtend::OnRhythmHandle.Clear();
    game::CameraUIController::instance = nullptr;
    // The spectrum's quality gate reads the graphics level.
    game::QualityManager::ResetProcessState();
    game::UIPerfectToast::isAnimation = false;
    game::UIPerfectToast::waitAnimationDone = false;
}

}  // namespace testing_support
