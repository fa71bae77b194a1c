// What the content loader and result screen will do for a battle, until they exist: enter Init,
// offer and tap the tap-to-play panel, replay a script, and after the song offer another go.
#pragma once

#include <optional>
#include <string>

#include "app/game/ReplayCursor.h"
#include "app/game/ReplayScript.h"
#include "game/flow/GameState.h"
#include "game/scenes/GameHost.h"

namespace game {

class Song;

// Runs in each frame's Input phase. Headless it taps at once and ends with the song; in a
// window Space taps, Return pauses, Escape quits, a finished song asks "RETRY" or "QUIT", and
// a song that cannot be prepared says why.
// A LoadGame with a scene plays the battle again on it; one without a scene (the quit box)
// leaves the game, as there is no main screen to go back to yet.
class BattleDirector {
public:
    BattleDirector(GameHost& host, bool headless, const std::optional<ReplayScript>& input) : host_(host), headless_(headless) {
        replay_.SetScript(input);
    }

    void Frame();

    // Past the tap-to-play panel: counting down, playing or ended.
    bool tapped() const { return stage_ == Stage::Playing || stage_ == Stage::Ended; }
    bool preparing() const { return stage_ == Stage::Load || stage_ == Stage::Preparing; }
    bool ended() const { return stage_ == Stage::Ended; }
    bool failed() const { return failed_; }
    // What went wrong, when the song itself says.
    const std::string& failure() const { return failure_; }

private:
    enum class Stage { Load, Preparing, WaitTap, Playing, Ended, Reloading };

    static bool TapOffered();
    void Keys(Song& song);
    // Follows LoadGame and Restart as the screen flow would; whether the battle is being left.
    bool FollowStateChanges();
    void OfferAnotherGo();
    // In a window: what went wrong, and a way out.
    void ShowFailure();

    GameHost& host_;
    bool headless_;
    ReplayCursor replay_;
    Stage stage_ = Stage::Load;
    std::optional<GameState> seenState_;
    bool started_ = false;
    bool failed_ = false;
    std::string failure_;
    bool failureShown_ = false;
    int framesSinceEnd_ = 0;
};

}  // namespace game
