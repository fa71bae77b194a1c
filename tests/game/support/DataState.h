// Forgets the loaded progress, the catalogues, the menu choices, the statistics and their
// subscribers, on top of the screens' state.
#pragma once

#include "engine/platform/UnreadableFile.h"
#include "game/data/DataManager.h"
#include "game/data/GameStatisticsManager.h"
#include "game/data/UserData.h"
#include "tests/game/support/UiState.h"

namespace testing_support {

// What a new start of the game has lost from memory: the loaded progress and catalogues.
inline void ForgetLoadedData() {
    using game::DataManager;
    DataManager::gameData.reset();
    DataManager::CharactersAsset.reset();
    DataManager::Girl_CharactersAsset.reset();
    DataManager::ScenesAsset.reset();
    DataManager::OwnSongProblems.clear();
    DataManager::IsFirstTime = false;
    engine::UnreadableFile::TakeKept();
}

inline void ForgetDataState() {
    ForgetUiState();
    ForgetLoadedData();
    using game::DataManager;
    DataManager::OnLoaded.Clear();
    DataManager::currentDifficult.clear();
    DataManager::selectedBundleIndex = 0;
    DataManager::isNewSongShowed = false;
    DataManager::isPlayingMod = false;
    DataManager::idleBGIndex = 0;
    DataManager::isAutoPlay = false;

    game::UserData::OnCoinChanged.Clear();
    game::UserData::OnDiamondChanged.Clear();
    game::UserData::OnStarChanged.Clear();
    game::UserData::OnVIPChanged.Clear();
    game::UserData::OnRemovedAdsChanged.Clear();

    using game::GameStatisticsManager;
    GameStatisticsManager::OnScoreChanged.Clear();
    GameStatisticsManager::OnPerfectChanged.Clear();
    GameStatisticsManager::set_Score(-1);
    GameStatisticsManager::set_Perfect(-1);
    GameStatisticsManager::cashEarn = 0;
    GameStatisticsManager::gemEarn = 0;
    GameStatisticsManager::TimePlayInGameStart = {};
}

}  // namespace testing_support
