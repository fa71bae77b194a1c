// What drawables emit: sprites in world units through a camera or in output pixels, rectangles, text.
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/graphics/SpritePlacement.h"
#include "engine/graphics/TextureCache.h"
#include "engine/media/Sprite.h"
#include "engine/render/OrthographicCamera.h"
#include "engine/render/Rect.h"
#include "engine/render/TextDraw.h"
#include "engine/render/TextureDraw.h"

namespace engine {

class RenderBackend;

// Draws at once onto its backend. Sprite textures come from the running Renderer2D's cache
// when it draws to the same backend; otherwise from a cache of this list's own.
class DrawList {
public:
    explicit DrawList(RenderBackend& backend);
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    RenderBackend& backend() const { return textures_->backend(); }
    const TextureHandle& TextureOf(const Sprite& sprite) { return textures_->Get(sprite.texture()); }

    void DrawWorldSprite(const Sprite& sprite, const OrthographicCamera& camera, const SpritePlacement& placement);
    // Output pixels, top-left origin. draw.source, when set, is in texels of the sprite's own
    // rectangle (for fills and slices); otherwise the whole sprite is drawn.
    void DrawSprite(const Sprite& sprite, TextureDraw draw);
    // The output rectangle a world rectangle (x, y its lower-left corner) covers.
    static Rect WorldToPixelRect(const Rect& world, const OrthographicCamera& camera, PixelSize output);
    void FillWorldRect(const Rect& world, const OrthographicCamera& camera, Color color);
    void FillRect(const Rect& pixels, Color color);
    void DrawText(const TextDraw& text);

private:
    std::unique_ptr<TextureCache> own_;
    TextureCache* textures_;
};

}  // namespace engine
