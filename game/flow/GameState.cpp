// Names of the game states, for logs and tools.
#include "game/flow/GameState.h"

namespace game {

// Maps each state to the spelling of its enumerator by a plain switch; the views refer to string
// literals, so they stay valid for the whole run and callers need not copy them.
std::string_view ToString(GameState state) {
    switch (state) {
        case GameState::None: return "None";
        case GameState::LoadMain: return "LoadMain";
        case GameState::Idle: return "Idle";
        case GameState::LoadGame: return "LoadGame";
        case GameState::Init: return "Init";
        case GameState::Ready: return "Ready";
        case GameState::Play: return "Play";
        case GameState::Pause: return "Pause";
        case GameState::RebornContinue: return "RebornContinue";
        case GameState::RebornCheckPoint: return "RebornCheckPoint";
        case GameState::WaitGameOver: return "WaitGameOver";
        case GameState::GameOver: return "GameOver";
        case GameState::WaitComplete: return "WaitComplete";
        case GameState::Complete: return "Complete";
        case GameState::Restart: return "Restart";
        case GameState::Next: return "Next";
        case GameState::InShop: return "InShop";
        case GameState::UpgradeRoom: return "UpgradeRoom";
    }
    // With no default case above, a compiler can warn when a new enumerator lacks a name; a value
    // outside the enum, such as 18 cast to it, ends here.
    return "Unknown";
}

}  // namespace game
