// What a scenario's dump prints: one JSON object of what the game shows and holds now.
#pragma once

#include <nlohmann/json.hpp>

namespace game {

class ScenarioDump {
public:
    // {"state", "screens", "buttons", "coins", "song", "difficulty", "lastResult"}; lastResult
    // is the result of the last battle that ended, or null.
    static nlohmann::json Now(const nlohmann::json& lastResult);
};

}  // namespace game
