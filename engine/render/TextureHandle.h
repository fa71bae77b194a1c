// A texture living in a renderer; frees itself when the last handle goes, even after the renderer.
#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextureHandle {
public:
    TextureHandle(std::weak_ptr<SDL_Renderer> owner, SDL_Texture* texture, int width, int height);
    ~TextureHandle();
    TextureHandle(const TextureHandle&) = delete;
    TextureHandle& operator=(const TextureHandle&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // False once the renderer is gone, or for another renderer's texture.
    bool BelongsTo(const SDL_Renderer* renderer) const;
    SDL_Texture* sdlTexture() const { return texture_; }

private:
    std::weak_ptr<SDL_Renderer> owner_;
    SDL_Texture* texture_;
    int width_;
    int height_;
};

}  // namespace engine
