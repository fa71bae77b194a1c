// PNG loading with a cache, sounds, and singer animations assembled from pose frames when first worn.
#include "game/scenes/BattleArt.h"

#include <filesystem>
#include <exception>

#include "engine/core/Log.h"
#include "engine/media/OggDecoder.h"
#include "engine/media/PngCodec.h"
#include "engine/platform/AppPaths.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// Pixels per world unit and where the feet stand, as artgen paints the singers.
constexpr float kCharacterPixelsPerUnit = 100.0f;
// The pivot is a fraction of the picture's height: 20 of 440 pixels puts the feet about 0.045 up
// from the bottom edge. At 100 pixels per unit such a picture is 4.4 units tall.
constexpr engine::Vector2 kCharacterPivot{0.5f, 20.0f / 440.0f};

}  // namespace

std::optional<engine::Texture> BattleArt::Picture(std::string_view resource) {
    try {
        // Decoded when first drawn, and dropped again once the renderer has it.
        return engine::PngCodec::LoadFileDeferred(engine::AppPaths::AssetsFolder() / (std::string(resource) + ".png"));
    } catch (const std::exception& error) {
        engine::Log::Warning("[BattleArt] No picture \"" + std::string(resource) + "\": " + error.what());
        return std::nullopt;
    }
}

// A failed load is cached too, as null, so a missing picture is logged once per BattleArt and not
// looked for on disk again.
std::shared_ptr<const engine::Texture> BattleArt::Texture(std::string_view resource) {
    if (const auto found = textures_.find(resource); found != textures_.end()) return found->second;
    std::shared_ptr<const engine::Texture> texture;
    if (auto picture = Picture(resource)) texture = std::make_shared<const engine::Texture>(std::move(*picture));
    textures_.emplace(std::string(resource), texture);
    return texture;
}

// Nothing is cached here: each call decodes the whole file again, so callers should keep the
// buffer they get.
std::shared_ptr<const engine::AudioBuffer> BattleArt::Sound(std::string_view resource) {
    try {
        const fs::path file = engine::AppPaths::AssetsFolder() / (std::string(resource) + ".ogg");
        return engine::AudioBuffer::Create(engine::OggDecoder::DecodePcmFile(file));
    } catch (const std::exception& error) {
        engine::Log::Warning("[BattleArt] No sound \"" + std::string(resource) + "\": " + error.what());
        return nullptr;
    }
}

bool BattleArt::Has(std::string_view resource) {
    return fs::exists(engine::AppPaths::AssetsFolder() / (std::string(resource) + ".png"));
}

// Two sprites of one resource with different pivots or scales still share a single texture through
// the cache.
std::optional<engine::Sprite> BattleArt::Sprite(std::string_view resource, engine::Vector2 pivot, float pixelsPerUnit) {
    const auto texture = Texture(resource);
    if (!texture) return std::nullopt;
    return engine::Sprite::Create(texture, pivot, pixelsPerUnit);
}

// Runs later than Character, when a skin is first needed, and so is static and goes past the
// texture cache.
std::vector<engine::SkeletonAnimationClip> BattleArt::Poses(const std::string& folder, const AnimationNames& animationNames) {
    std::vector<engine::SkeletonAnimationClip> clips;
    for (const auto& [stem, name] : animationNames) {
        engine::SkeletonAnimationClip clip;
        clip.name = name;
        for (int frame = 0;; ++frame) {
            const std::string frameResource = folder + "/" + stem + "_" + std::to_string(frame);
            // The first missing number ends the pose: with frames 0, 1 and 3 on disk, 3 is not
            // reached. A file that exists but cannot be read is merely skipped, and counting goes
            // on.
            if (!Has(frameResource)) break;
            if (auto picture = Picture(frameResource))
                clip.frames.push_back(engine::Sprite::Create(std::make_shared<const engine::Texture>(std::move(*picture)),
                                                             kCharacterPivot, kCharacterPixelsPerUnit));
        }
        // A pose without frames gets no clip at all, so a skin may offer fewer animations than
        // animationNames lists.
        if (clip.frames.empty()) continue;
        // The idle bob is slow; a sung pose strikes and settles quickly.
        clip.framesPerSecond = stem == "idle" || stem == "sad" ? 3.0f : 10.0f;
        clips.push_back(std::move(clip));
    }
    return clips;
}

std::shared_ptr<const engine::SkeletonData> BattleArt::Character(std::string_view resource,
                                                                 const AnimationNames& animationNames) {
    auto data = std::make_shared<engine::SkeletonData>();
    // Every skin's frames wait until it is worn: a battle builds every singer, and shows three.
    const auto addSkin = [&](std::string_view skin, const std::string& folder) {
        // The folder and the names are captured by value because the loader outlives this call,
        // and the caller's map with it.
        data->AddDeferredSkin(skin, [folder, animationNames] { return Poses(folder, animationNames); });
    };
    const std::string folder(resource);
    addSkin(engine::SkeletonData::kDefaultSkin, folder);
    // With an error code, a folder that cannot be opened yields an empty range instead of an
    // exception, and the singer is left with the default skin alone.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(engine::AppPaths::AssetsFolder() / folder, error))
        if (entry.is_directory()) addSkin(entry.path().filename().string(), folder + "/" + entry.path().filename().string());
    return data;
}

}  // namespace game
