// The main screen's pictures from the packaged resources, each read once.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"

namespace game {

class MainScreenArt {
public:
    // "avatars/luna" reads avatars/luna.png; without it, the singer's generated icon
    // (icons/luna.png) or standing pose (characters/luna/idle_0.png) stands in. Nothing found
    // gives nothing, so the card keeps its drawn panel.
    std::optional<engine::Sprite> Sprite(const std::string& name);

private:
    std::shared_ptr<const engine::Texture> Texture(std::string_view resource);

    std::map<std::string, std::shared_ptr<const engine::Texture>, std::less<>> textures_;
};

}  // namespace game
