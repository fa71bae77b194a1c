// The play statistics each game state adds to the player record and the current song.
#include "game/data/GameStatisticsManager.h"

#include "game/data/DataManager.h"
#include "game/data/LevelUnlock.h"
#include "game/data/SaturatingAdd.h"
#include "game/flow/GameStateManager.h"
#include "game/localization/LocalizedManager.h"
#include "game/ui/UIToast.h"

namespace game {

namespace {

// Turns game state changes into lasting play statistics on the player record and the current song.
// A manager subscribes to the states in Awake, and OnStateChanged hands the loaded player record
// to one of the helpers here. Play stamps the shared start time, which AddTimePlayed measures from
// at Complete or GameOver, so the stamp has to come first. Streaks and level move earlier, at
// WaitComplete or WaitGameOver.
void CountPlay(game::UserData& user) {
    if (const DataManager::SceneEntry song = DataManager::CurrentScene()) song->count = SaturatingAdd(song->count, 1);
    user.set_TotalPlay(SaturatingAdd<std::int64_t>(user.TotalPlay(), 1));
    GameStatisticsManager::TimePlayInGameStart = engine::DateTime::Now();
}

// A result of the other kind ends the running streak of both kinds.
void CountLoss(game::UserData& user) {
    // After three wins, the first loss clears both streaks and leaves LoseStreak at 1; the next
    // loss skips this reset and makes it 2.
    if (user.WinStreak() > 0) {
        user.set_LoseStreak(0);
        user.set_WinStreak(0);
    }
    user.set_LoseStreak(SaturatingAdd(user.LoseStreak(), 1));
}

void CountWin(game::UserData& user) {
    if (user.LoseStreak() > 0) {
        user.set_LoseStreak(0);
        user.set_WinStreak(0);
    }
    user.set_WinStreak(SaturatingAdd(user.WinStreak(), 1));
    // Raised before Reach is called, so a song whose price equals the new level opens with this
    // very win.
    user.level = SaturatingAdd(user.level, 1);
    // Without a loaded catalogue the win and the level still count, and a later Reach opens the
    // songs passed over here.
    if (!DataManager::ScenesAsset) return;
    for (const DataManager::SceneEntry& song : LevelUnlock::Reach(*DataManager::ScenesAsset, user.level))
        UIToast::ShowNotice(LocalizedManager::Text("song_unlocked", "{0} UNLOCKED!", {song->songName}));
}

void AddTimePlayed(game::UserData& user) {
    const std::int64_t seconds = GameStatisticsManager::TimePlayInGameEnd();
    user.set_TotalTimePlay(SaturatingAdd(user.TotalTimePlay(), seconds));
}

void CountComplete(game::UserData& user) {
    if (const DataManager::SceneEntry song = DataManager::CurrentScene()) song->complete = SaturatingAdd(song->complete, 1);
    user.set_TotalWin(SaturatingAdd(user.TotalWin(), 1));
    AddTimePlayed(user);
}

}  // namespace

void GameStatisticsManager::Awake() {
    GameStateManager::OnStateChanged.Add(StateDelegate::Bind(this, &GameStatisticsManager::OnStateChanged));
}

void GameStatisticsManager::OnDestroy() {
    // Binds the same object and method as Awake did; a subscription left behind would point at a
    // destroyed component.
    GameStateManager::OnStateChanged.Remove(StateDelegate::Bind(this, &GameStatisticsManager::OnStateChanged));
}

void GameStatisticsManager::set_Score(std::int32_t value) {
    if (value == score) return;
    // Stored before the subscribers run, so one that calls Score() already sees the new value.
    score = value;
    OnScoreChanged.Invoke(value);
}

void GameStatisticsManager::set_Perfect(std::int32_t value) {
    if (value == perfect) return;
    perfect = value;
    OnPerfectChanged.Invoke(value);
}

std::int64_t GameStatisticsManager::TimePlayInGameEnd() {
    // Integer division drops the fraction, so 2.9 seconds count as 2.
    return (engine::DateTime::Now() - TimePlayInGameStart).Ticks() / engine::TimeSpan::kTicksPerSecond;
}

// Entering Play from Pause counts as a new play and restarts the play clock.
void GameStatisticsManager::OnStateChanged(GameState current, GameState, const std::any&) {
    game::UserData* user = DataManager::UserData();
    if (!user) return;
    switch (current) {
        case GameState::Play: CountPlay(*user); break;
        case GameState::WaitGameOver: CountLoss(*user); break;
        case GameState::WaitComplete: CountWin(*user); break;
        case GameState::Complete: CountComplete(*user); break;
        case GameState::GameOver: AddTimePlayed(*user); break;
        default: break;
    }
}

}  // namespace game
