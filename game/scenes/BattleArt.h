// The battle's generated sprites and sounds, loaded by resource name from the packaged resources; pictures kept once.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioBuffer.h"
#include "engine/graphics/SkeletonData.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"

namespace game {

class BattleArt {
public:
    // "notes/note_left" reads notes/note_left.png; a picture that cannot be read is logged and
    // gives nothing, so a build without its art still plays.
    std::optional<engine::Sprite> Sprite(std::string_view resource, engine::Vector2 pivot = {0.5f, 0.5f},
                                         float pixelsPerUnit = engine::Sprite::kDefaultPixelsPerUnit);

    // Whether the picture exists, without loading it.
    static bool Has(std::string_view resource);

    // A singer's poses (characters/<name>/<pose>_<frame>.png) as skeleton animations named as
    // `animationNames` gives them by pose file stem, with a skin for every sub-folder.
    std::shared_ptr<const engine::SkeletonData> Character(
        std::string_view resource, const std::map<std::string, std::string, std::less<>>& animationNames);

    // "Sounds/miss1" reads Sounds/miss1.ogg; one that cannot be read is logged and gives null.
    static std::shared_ptr<const engine::AudioBuffer> Sound(std::string_view resource);

private:
    std::shared_ptr<const engine::Texture> Texture(std::string_view resource);

    std::map<std::string, std::shared_ptr<const engine::Texture>, std::less<>> textures_;
};

}  // namespace game
