// A persisted on/off setting with its label: music and sound on the menu, camera moves in the settings.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/media/Sprite.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace game {

struct SettingToggleOptions {
    // The object's name, which is also the preference the value is kept under.
    std::string name;
    std::string label;
    std::string labelKey;
    bool onAtFirstLaunch = true;
    engine::Vector2 anchor;
    engine::Vector2 position;
    engine::Vector2 size{260.0f, 80.0f};
};

engine::Toggle& SettingToggle(engine::GameObject& parent, const std::optional<engine::Sprite>& face, const SettingToggleOptions& setting);

}  // namespace game
