// A button of the main screen's top row, beside the coin counter (the daily calendar, the shop).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// Placed from the parent's top-right corner; its label follows the language under `key`.
engine::Button& TopRowButton(engine::GameObject& parent, const std::string& name, engine::Vector2 position, engine::Color fill,
                             const std::string& text, const std::string& key);

}  // namespace game
