// The result of a battle as the headless runs print it.
#pragma once

#include <nlohmann/json.hpp>

namespace game {

class Song;

class BattleResult {
public:
    // {"won", "score", "stars", "ratio", "health", "coins", "notesOffset", "noteDelay",
    //  "player": {...}, "opponent": {...}, "hitErrors": [...]}; hitErrors are the player's, in ms.
    static nlohmann::json Of(const Song& song);
};

}  // namespace game
