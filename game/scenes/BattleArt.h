// The battle's generated sprites and sounds, loaded by resource name from the packaged resources; pictures kept once.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

    using AnimationNames = std::map<std::string, std::string, std::less<>>;
    // A singer's poses (characters/<name>/<pose>_<frame>.png) as skeleton animations named as
    // `animationNames` gives them by pose file stem, with a skin for every sub-folder. A skin is
    // set up when it is first looked into, and each of its pictures is decoded when first shown.
    static std::shared_ptr<const engine::SkeletonData> Character(std::string_view resource,
                                                                 const AnimationNames& animationNames);

    // "Sounds/miss1" reads Sounds/miss1.ogg; one that cannot be read is logged and gives null.
    static std::shared_ptr<const engine::AudioBuffer> Sound(std::string_view resource);

private:
    // Logged and nothing when it cannot be read.
    static std::optional<engine::Texture> Picture(std::string_view resource);
    static std::vector<engine::SkeletonAnimationClip> Poses(const std::string& folder, const AnimationNames& animationNames);
    std::shared_ptr<const engine::Texture> Texture(std::string_view resource);

    std::map<std::string, std::shared_ptr<const engine::Texture>, std::less<>> textures_;
};

}  // namespace game
