// Sprite textures uploaded to one backend, each once for as long as the texture lives.
#include "engine/graphics/TextureCache.h"

#include <stdexcept>

#include "engine/render/RenderBackend.h"

namespace engine {

TextureCache::TextureCache(RenderBackend& backend) : backend_(backend) {}

const TextureHandle& TextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture) throw std::invalid_argument("[Renderer2D] No texture to draw");
    Entry& entry = entries_[texture.get()];
    // A freed texture's address may come back for a new one: the stale upload must not show.
    if (!entry.handle || entry.texture.expired()) {
        entry.handle = backend_.CreateTexture(*texture);
        entry.texture = texture;
        // The renderer has its own copy now; a picture painted in code can be painted again.
        texture->ReleasePixels();
    }
    return *entry.handle;
}

void TextureCache::Prune() {
    std::erase_if(entries_, [](const auto& item) { return item.second.texture.expired(); });
}

}  // namespace engine
