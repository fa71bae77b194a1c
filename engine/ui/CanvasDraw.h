// One canvas's drawing pass: draws element rectangles, turned, scaled and mirrored with their placement.
#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/graphics/TextureCache.h"
#include "engine/media/Sprite.h"
#include "engine/render/Rect.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class CanvasDraw {
public:
    CanvasDraw(TextureCache& textures, CanvasSpace space) : textures_(textures), space_(space) {}

    RenderBackend& backend() const { return textures_.backend(); }
    const CanvasSpace& space() const { return space_; }

    // A local rectangle of an element filled with one colour.
    void Fill(const RectTransform::Placement& at, const Rect& local, Color color) const;
    // Part of a sprite (texels from its texture's top-left) stretched over a local rectangle.
    void DrawSprite(const Sprite& sprite, const Rect& texels, const RectTransform::Placement& at, const Rect& local,
                    Color tint) const;
    // The output rectangle of a local one, for an element that is not turned.
    Rect PixelRect(const RectTransform::Placement& at, const Rect& local) const;
    static bool IsTurned(const RectTransform::Placement& at);

private:
    void DrawTexture(const TextureHandle& texture, const std::optional<Rect>& texels,
                     const RectTransform::Placement& at, const Rect& local, Color tint) const;

    TextureCache& textures_;
    CanvasSpace space_;
};

}  // namespace engine
