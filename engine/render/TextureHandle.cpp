// A texture living in a renderer; frees itself when the last handle goes, even after the renderer.
#include "engine/render/TextureHandle.h"

#include <SDL.h>

namespace engine {

TextureHandle::TextureHandle(std::weak_ptr<SDL_Renderer> owner, SDL_Texture* texture, int width, int height)
    : owner_(std::move(owner)), texture_(texture), width_(width), height_(height) {}

TextureHandle::~TextureHandle() {
    // A destroyed renderer has already freed its textures.
    if (const auto renderer = owner_.lock()) SDL_DestroyTexture(texture_);
}

bool TextureHandle::BelongsTo(const SDL_Renderer* renderer) const {
    const auto owner = owner_.lock();
    return owner && owner.get() == renderer;
}

}  // namespace engine
