// The global game states.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// Numbers the states the game flow moves between; the explicit values stay put when enumerators
// are reordered, and 0 doubles as the answer when no manager exists.
enum class GameState : std::int32_t {
    None = 0,
    LoadMain = 1,
    Idle = 2,
    LoadGame = 3,
    Init = 4,
    Ready = 5,
    Play = 6,
    Pause = 7,
    RebornContinue = 8,
    RebornCheckPoint = 9,
    WaitGameOver = 10,
    GameOver = 11,
    WaitComplete = 12,
    Complete = 13,
    Restart = 14,
    Next = 15,
    InShop = 16,
    UpgradeRoom = 17,
};

std::string_view ToString(GameState state);

}  // namespace game
