// What a scenario's dump prints: one JSON object of what the game shows and holds now.
#pragma once

#include <nlohmann/json.hpp>

namespace game {

class ScenarioDump {
public:
    // {"state", "screens", "buttons", "coins", "song", "difficulty", "lastResult", "toasts",
    // "config", "notifications"}; lastResult is the result of the last battle that ended, or
    // null; toasts are the recent messages, oldest first, each {"type", "message"};
    // notifications are the reminders delivered in the background, oldest first, each
    // {"id", "title"}.
    static nlohmann::json Now(const nlohmann::json& lastResult);
};

}  // namespace game
