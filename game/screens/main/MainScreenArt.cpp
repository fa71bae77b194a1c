// Picture lookup with the singer art that stands in for a missing avatar.
#include "game/screens/main/MainScreenArt.h"

#include <exception>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/PngCodec.h"
#include "engine/platform/AppPaths.h"

namespace game {

namespace {

namespace fs = std::filesystem;

// Keeps its slash, because the prefix's length is also where the singer's name starts:
// "avatars/luna" leaves "luna".
constexpr std::string_view kAvatarFolder = "avatars/";

fs::path FileOf(std::string_view resource) {
    return engine::AppPaths::AssetsFolder() / (std::string(resource) + ".png");
}

}  // namespace

std::optional<engine::Sprite> MainScreenArt::Sprite(const std::string& name) {
    std::vector<std::string> candidates{name};
    if (name.starts_with(kAvatarFolder)) {
        const std::string singer = name.substr(kAvatarFolder.size());
        candidates.push_back("icons/" + singer);
        candidates.push_back("characters/" + singer + "/idle_0");
    }
    for (const std::string& resource : candidates) {
        if (auto texture = Texture(resource)) return engine::Sprite::Create(std::move(texture), {0.5f, 0.5f});
    }
    return std::nullopt;
}

// Looks in the cache before the disk. A null entry counts as found, so a missing or unreadable
// picture is neither searched for nor logged again; a file added later is not noticed by this
// object.
std::shared_ptr<const engine::Texture> MainScreenArt::Texture(std::string_view resource) {
    if (const auto found = textures_.find(resource); found != textures_.end()) return found->second;
    std::shared_ptr<const engine::Texture> texture;
    const fs::path file = FileOf(resource);
    // A missing stand-in is normal; only a picture that is there but unreadable is worth a word.
    if (fs::exists(file)) {
        // A failed read leaves the texture null, and the caller then goes on to the next candidate
        // instead of seeing the exception.
        try {
            texture = std::make_shared<const engine::Texture>(engine::PngCodec::LoadFileDeferred(file));
        } catch (const std::exception& error) {
            engine::Log::Warning("[MainScreenArt] Cannot read \"" + file.string() + "\": " + error.what());
        }
    }
    textures_.emplace(std::string(resource), texture);
    return texture;
}

}  // namespace game
