// The battle's stand-in content loader and result question.
#include "app/game/BattleDirector.h"

#include <any>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/data/DataManager.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"
#include "game/gameplay/UI_Ingame.h"
#include "game/scenes/SceneNames.h"
#include "game/ui/PopupMes.h"
#include "game/ui/UIAnimStatus.h"

namespace game {

namespace {

// The last hit and the singers' end poses are seen before the question comes up.
constexpr int kFramesBeforeQuestion = 60;

std::string Stars(int count) {
    std::string stars;
    for (int i = 0; i < 3; ++i) stars += i < count ? "\u2605" : "\u2606";
    return stars;
}

}  // namespace

// Each call moves the battle on by at most one stage: Load, Preparing, WaitTap, Playing, Ended.
// State changes are followed before the song is touched, because a restart may be taking it away.
// A failure is final: failed_ is never cleared, and later frames only show the message.
void BattleDirector::Frame() {
    if (failed_) {
        if (!headless_ && !failureShown_) ShowFailure();
        return;
    }
    if (FollowStateChanges()) return;
    if (stage_ == Stage::Reloading) {
        // Loaded again once the old battle is gone.
        if (Song::instance) return;
        // Song::instance is null by now, so the old song cannot be mistaken for the new one in the
        // stages that follow.
        host_.app().sceneManager().LoadScene(scenes::kBattle, engine::LoadSceneMode::Additive);
        stage_ = Stage::Load;
        return;
    }
    Song* song = Song::instance;
    if (!song) return;
    switch (stage_) {
        case Stage::Load:
            GameStateManager::Init();
            stage_ = Stage::Preparing;
            break;
        case Stage::Preparing:
            // A chart that cannot be built leaves the song unprepared for good.
            failure_ = song->audioError.empty() ? song->chartError : song->audioError;
            if (GameStateManager::CurrentState() != GameState::Init || !failure_.empty()) failed_ = true;
            if (Song::InitSongDone) {
                UI_Ingame::ShowPanelTapToPlay();
                stage_ = Stage::WaitTap;
            }
            break;
        case Stage::WaitTap:
            // The stage follows the game state and not the tap call below, so a tap made by other
            // means is noticed too.
            if (GameStateManager::CurrentState() != GameState::Init) {
                stage_ = Stage::Playing;
                break;
            }
            if (TapOffered() && (headless_ || engine::Input::GetKeyDown("Space"))) UI_Ingame::instance->OnTapToPlay();
            break;
        case Stage::Playing:
            replay_.Play(song);
            if (song->songStarted) started_ = true;
            // songSetupDone counts as the end only once the song has been seen started, since it
            // may still be false before that.
            if (started_ && !song->songSetupDone) stage_ = Stage::Ended;
            break;
        case Stage::Ended:
            // The test for equality on a counter that keeps rising asks the question once, on the
            // 60th frame in this stage.
            if (!headless_ && ++framesSinceEnd_ == kFramesBeforeQuestion) OfferAnotherGo();
            break;
        case Stage::Reloading:
            break;
    }
    if (!headless_) Keys(*song);
}

bool BattleDirector::FollowStateChanges() {
    const GameState state = GameStateManager::CurrentState();
    // Acts once per change of state; the first call always passes, as seenState_ starts empty.
    if (seenState_ == state) return false;
    seenState_ = state;
    if (state == GameState::Restart) {
        GameStateManager::LoadGame(DataManager::CurrentScene());
        // The state has just changed again, so it is followed in this same frame rather than the
        // next.
        return FollowStateChanges();
    }
    if (state != GameState::LoadGame) return false;
    // The pointer form of any_cast gives null for data of another type instead of throwing.
    const auto* scene = std::any_cast<DataManager::SceneEntry>(&GameStateManager::stateChangedData);
    if (!scene || !*scene) {
        // No main screen to return to yet: leaving the battle leaves the game.
        host_.Quit();
        return true;
    }
    DataManager::set_CurrentScene(*scene);
    host_.app().sceneManager().UnloadSceneAsync(scenes::kBattle);
    stage_ = Stage::Reloading;
    // The director outlives the battle, so everything counted per battle starts over here.
    replay_.Rewind();
    started_ = false;
    framesSinceEnd_ = 0;
    return true;
}

// Needs a live song, which Frame has checked. Health equal to the starting value still wins.
void BattleDirector::OfferAnotherGo() {
    const Song& song = *Song::instance;
    const bool won = song.health >= Song::kStartHealth;
    PopupMes::Show(won ? "YOU WON" : "YOU LOST",
                   "Score " + std::to_string(song.playerOneStats.currentScore) + "   " + Stars(song.StarCount()), "RETRY",
                   [] { GameStateManager::Restart(); }, "QUIT", [this] { host_.Quit(); }, std::nullopt, false);
}

void BattleDirector::ShowFailure() {
    failureShown_ = true;
    PopupMes::Show("CANNOT PLAY", failure_.empty() ? "The song could not be prepared." : failure_, "QUIT",
                   [this] { host_.Quit(); }, "", nullptr, std::nullopt, false);
}

bool BattleDirector::TapOffered() {
    const UI_Ingame* screen = UI_Ingame::instance;
    return screen && screen->uiAnimTapToPlay && screen->uiAnimTapToPlay->Status() == UIAnimStatus::IsShow;
}

// Return toggles the pause by the song's own flag, so a pause made elsewhere is respected.
void BattleDirector::Keys(Song& song) {
    if (engine::Input::GetKeyDown("Return")) song._isSongPause ? song.ContinueSong() : song.PauseSong();
    if (engine::Input::backKeyDown()) host_.Quit();
}

}  // namespace game
