// What drawables emit: sprites in world units through a camera or in output pixels, rectangles, text.
#include "engine/graphics/DrawList.h"

#include <cmath>

#include "engine/graphics/Renderer2D.h"
#include "engine/render/RenderBackend.h"

namespace engine {

namespace {

// Turns sprites, rectangles and text into calls on one render backend. World-space calls are
// converted to output pixels through the camera first and then take the same path as pixel-space
// ones. Sprites end in DrawSprite, which shifts the source area to the sprite's place in its
// texture.
TextureFlip Flip(bool horizontal, bool vertical) {
    return static_cast<TextureFlip>((horizontal ? 1 : 0) | (vertical ? 2 : 0));
}

}  // namespace

DrawList::DrawList(RenderBackend& backend) {
    Renderer2D* renderer = Renderer2D::current();
    // The running renderer's texture cache is shared only if it belongs to this very backend;
    // otherwise the list creates and owns one for the backend it was given.
    if (renderer && &renderer->backend() == &backend) {
        textures_ = &renderer->textures();
    } else {
        own_ = std::make_unique<TextureCache>(backend);
        textures_ = own_.get();
    }
}

void DrawList::DrawWorldSprite(const Sprite& sprite, const OrthographicCamera& camera, const SpritePlacement& placement) {
    const PixelSize output = backend().OutputSize();
    const float scale = camera.PixelsPerUnit(output);
    const Vector2 anchor = camera.WorldToPixel(placement.position, output);
    // A negative size means mirroring, so the sign goes into the flip flags and the rectangle
    // keeps a positive width and height.
    const float width = std::fabs(placement.size.x) * scale;
    const float height = std::fabs(placement.size.y) * scale;
    const bool mirrorX = placement.size.x < 0.0f;
    const bool mirrorY = placement.size.y < 0.0f;
    // The output's y runs down, so the sprite's pivot (y up) is turned over; a mirrored side
    // puts the pivot on the other side of the picture, so the sprite flips about it.
    const Vector2 pivot{mirrorX ? 1.0f - sprite.pivot().x : sprite.pivot().x,
                        mirrorY ? sprite.pivot().y : 1.0f - sprite.pivot().y};
    // The rectangle is placed so that its pivot lands on the anchor: at width 100 and pivot.x
    // 0.25, mirroring makes the pivot 0.75 and puts the left edge 75 pixels left of the anchor.
    // The angle is negated because turning y over reverses the sense of rotation.
    DrawSprite(sprite, {.destination = {anchor.x - pivot.x * width, anchor.y - pivot.y * height, width, height},
                        .rotation = -placement.rotation,
                        .pivot = pivot,
                        .tint = placement.tint,
                        .flip = Flip(mirrorX, mirrorY)});
}

void DrawList::DrawSprite(const Sprite& sprite, TextureDraw draw) {
    const Sprite::PixelRect& area = sprite.rect();
    // A given source is relative to the sprite: x 8 in a sprite that starts at 64 reads from 72.
    // Without one, the whole sprite is drawn. `draw` is a copy, so the caller's value stays as it
    // was.
    draw.source = draw.source ? Rect{draw.source->x + static_cast<float>(area.x), draw.source->y + static_cast<float>(area.y),
                                     draw.source->width, draw.source->height}
                              : Rect{static_cast<float>(area.x), static_cast<float>(area.y),
                                     static_cast<float>(area.width), static_cast<float>(area.height)};
    backend().DrawTexture(TextureOf(sprite), draw);
}

Rect DrawList::WorldToPixelRect(const Rect& world, const OrthographicCamera& camera, PixelSize output) {
    // World y runs up and output y down, so the top-left pixel comes from yMax and the
    // bottom-right from y; this keeps the height positive.
    const Vector2 topLeft = camera.WorldToPixel({world.x, world.yMax()}, output);
    const Vector2 bottomRight = camera.WorldToPixel({world.xMax(), world.y}, output);
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void DrawList::FillWorldRect(const Rect& world, const OrthographicCamera& camera, Color color) {
    FillRect(WorldToPixelRect(world, camera, backend().OutputSize()), color);
}

void DrawList::FillRect(const Rect& pixels, Color color) { backend().FillRect(pixels, color); }

void DrawList::DrawText(const TextDraw& text) { backend().DrawText(text); }

}  // namespace engine
