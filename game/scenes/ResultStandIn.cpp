// What the stand-in result screen shows and what its buttons do.
#include "game/scenes/ResultStandIn.h"

#include <string>

#include "engine/core/CloneMap.h"

#include "game/data/EarnedCoins.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"

namespace game {

// Any state but Complete reads as lost. The outcome is kept in `won_` for Home, and the texts are
// set before the animation starts. Without a current song the score is left empty.
void ResultStandIn::Show(GameState state, const std::any&) {
    won_ = state == GameState::Complete;
    if (title) title->SetText(won_ ? "YOU WON" : "YOU LOST");
    if (detail) {
        const Song* song = Song::instance;
        const std::string score = song ? "Score " + std::to_string(song->playerOneStats.currentScore) : std::string();
        detail->SetText(won_ ? score + "   +" + std::to_string(EarnedCoins::Scaled(1)) + " coins" : score);
    }
    if (anim) anim->Show();
}

void ResultStandIn::Hide() {
    if (anim) anim->Hide();
}

void ResultStandIn::Home() {
    if (won_) EarnedCoins::Claim(1);
    // Cleared after the claim, so a second press of HOME pays nothing until Show reports another
    // win.
    won_ = false;
    GameStateManager::Idle();
}

// Claims no coins itself; only Home does.
void ResultStandIn::Retry() { GameStateManager::Restart(); }

void ResultStandIn::RemapReferences(const engine::CloneMap& map) {
    map.Remap(anim);
    map.Remap(title);
    map.Remap(detail);
}

}  // namespace game
