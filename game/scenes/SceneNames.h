// The names of the game's scenes, in build order.
#pragma once

namespace game::scenes {

inline constexpr const char* kSplash = "0_Splash";
inline constexpr const char* kMain = "1_Main";
inline constexpr const char* kIdle = "2_Idle";
inline constexpr const char* kIdleShooter = "2_Idle_Shooter";
inline constexpr const char* kBattle = "3_Battle";
inline constexpr const char* kBattleShooter = "3_Battle_Shooter";

}  // namespace game::scenes
