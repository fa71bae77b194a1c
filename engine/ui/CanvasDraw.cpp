// One canvas's drawing pass: draws element rectangles, turned, scaled and mirrored with their placement.
#include "engine/ui/CanvasDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

namespace {

// The element's rectangle scaled about its origin, before turning: corners may swap when mirrored.
Rect ScaledCanvasRect(const RectTransform::Placement& at, const Rect& local) {
    // With an origin of 10, a scale of -2 and a local x from 0 to 5, x0 is 10 and x1 is 0; the
    // result starts at 0 and is 10 wide, so the size never turns negative.
    const float x0 = at.origin.x + at.scale.x * local.x;
    const float x1 = at.origin.x + at.scale.x * local.xMax();
    const float y0 = at.origin.y + at.scale.y * local.y;
    const float y1 = at.origin.y + at.scale.y * local.yMax();
    return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

// One white texel, tinted for colour fills that have to turn.
const std::shared_ptr<const Texture>& WhiteTexel() {
    // One texture for the whole run, so every turned fill asks the cache for the same one.
    static const auto white = std::make_shared<const Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    return white;
}

}  // namespace

// Whole turns count as not turned: 720 leaves a remainder of 0, while 90 or -90 does not.
bool CanvasDraw::IsTurned(const RectTransform::Placement& at) { return std::fmod(at.rotation, 360.0f) != 0.0f; }

Rect CanvasDraw::PixelRect(const RectTransform::Placement& at, const Rect& local) const {
    return space_.ToPixelRect(ScaledCanvasRect(at, local));
}

void CanvasDraw::Fill(const RectTransform::Placement& at, const Rect& local, Color color) const {
    if (color.a <= 0.0f) return;
    // FillRect is given no angle, so a turned fill goes through the texture path instead.
    if (IsTurned(at)) {
        DrawTexture(textures_.Get(WhiteTexel()), std::nullopt, at, local, color);
    } else {
        backend().FillRect(PixelRect(at, local), color);
    }
}

void CanvasDraw::DrawSprite(const Sprite& sprite, const Rect& texels, const RectTransform::Placement& at,
                            const Rect& local, Color tint) const {
    if (tint.a <= 0.0f) return;
    DrawTexture(textures_.Get(sprite.texture()), texels, at, local, tint);
}

void CanvasDraw::DrawTexture(const TextureHandle& texture, const std::optional<Rect>& texels,
                             const RectTransform::Placement& at, const Rect& local, Color tint) const {
    const Rect destination = PixelRect(at, local);
    // Returning here also protects the pivot below, which divides by the width and height.
    if (destination.empty()) return;
    // The element turns about its own origin, which the pivot gives as a fraction of the
    // destination: an origin at pixel 150 in a rectangle from 100, 200 wide, gives 0.25.
    const Vector2 origin = space_.ToPixel(at.origin);
    // The destination has lost the sign of the scale, so mirroring is passed on as flags; a
    // negative scale on both axes sets both.
    const int flip = (at.scale.x < 0.0f ? static_cast<int>(TextureFlip::Horizontal) : 0) |
                     (at.scale.y < 0.0f ? static_cast<int>(TextureFlip::Vertical) : 0);
    backend().DrawTexture(texture, {.destination = destination,
                                    .source = texels,
                                    // Clockwise on the output, where y runs down.
                                    .rotation = -at.rotation,
                                    .pivot = {(origin.x - destination.x) / destination.width,
                                              (origin.y - destination.y) / destination.height},
                                    .tint = tint,
                                    .flip = static_cast<TextureFlip>(flip)});
}

}  // namespace engine
