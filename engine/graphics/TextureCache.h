// Sprite textures uploaded to one backend, each once for as long as the texture lives.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

#include "engine/media/Texture.h"
#include "engine/render/TextureHandle.h"

namespace engine {

class RenderBackend;

class TextureCache {
public:
    explicit TextureCache(RenderBackend& backend);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    RenderBackend& backend() const { return backend_; }

    // Textures are known by identity; sprites share theirs, so a texture is uploaded once.
    // Throws what the backend throws for an empty image.
    const TextureHandle& Get(const std::shared_ptr<const Texture>& texture);
    // Lets go of uploads whose texture nobody holds any more.
    void Prune();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        std::shared_ptr<TextureHandle> handle;
    };

    RenderBackend& backend_;
    std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace engine
