// PNG loading with a cache, sounds, and singer animations assembled from pose frames.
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
constexpr engine::Vector2 kCharacterPivot{0.5f, 20.0f / 440.0f};

}  // namespace

std::shared_ptr<const engine::Texture> BattleArt::Texture(std::string_view resource) {
    if (const auto found = textures_.find(resource); found != textures_.end()) return found->second;
    std::shared_ptr<const engine::Texture> texture;
    try {
        const fs::path file = engine::AppPaths::AssetsFolder() / (std::string(resource) + ".png");
        texture = std::make_shared<const engine::Texture>(engine::PngCodec::LoadFile(file));
    } catch (const std::exception& error) {
        engine::Log::Warning("[BattleArt] No picture \"" + std::string(resource) + "\": " + error.what());
    }
    textures_.emplace(std::string(resource), texture);
    return texture;
}

std::shared_ptr<const engine::AudioBuffer> BattleArt::Sound(std::string_view resource) {
    try {
        const fs::path file = engine::AppPaths::AssetsFolder() / (std::string(resource) + ".ogg");
        return engine::AudioBuffer::Create(engine::OggDecoder::DecodeFile(file));
    } catch (const std::exception& error) {
        engine::Log::Warning("[BattleArt] No sound \"" + std::string(resource) + "\": " + error.what());
        return nullptr;
    }
}

bool BattleArt::Has(std::string_view resource) {
    return fs::exists(engine::AppPaths::AssetsFolder() / (std::string(resource) + ".png"));
}

std::optional<engine::Sprite> BattleArt::Sprite(std::string_view resource, engine::Vector2 pivot, float pixelsPerUnit) {
    const auto texture = Texture(resource);
    if (!texture) return std::nullopt;
    return engine::Sprite::Create(texture, pivot, pixelsPerUnit);
}

std::shared_ptr<const engine::SkeletonData> BattleArt::Character(
    std::string_view resource, const std::map<std::string, std::string, std::less<>>& animationNames) {
    auto data = std::make_shared<engine::SkeletonData>();
    const auto addSkin = [&](const std::string& skin, const std::string& folder) {
        for (const auto& [stem, name] : animationNames) {
            engine::SkeletonAnimationClip clip;
            clip.name = name;
            for (int frame = 0;; ++frame) {
                const std::string frameResource = folder + "/" + stem + "_" + std::to_string(frame);
                if (!Has(frameResource)) break;
                if (auto sprite = Sprite(frameResource, kCharacterPivot, kCharacterPixelsPerUnit)) clip.frames.push_back(*sprite);
            }
            if (clip.frames.empty()) continue;
            // The idle bob is slow; a sung pose strikes and settles quickly.
            clip.framesPerSecond = stem == "idle" || stem == "sad" ? 3.0f : 10.0f;
            if (skin.empty())
                data->AddAnimation(std::move(clip));
            else
                data->AddAnimation(skin, std::move(clip));
        }
    };
    const std::string folder(resource);
    addSkin("", folder);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(engine::AppPaths::AssetsFolder() / folder, error))
        if (entry.is_directory()) addSkin(entry.path().filename().string(), folder + "/" + entry.path().filename().string());
    return data;
}

}  // namespace game
