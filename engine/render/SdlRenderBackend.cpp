// Drawing through an SDL renderer, shared by the window and the headless backends.
#include "engine/render/SdlRenderBackend.h"

#include <SDL.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

// Clamped first, as a channel outside 0 to 1 would wrap around in the cast; 0.5 becomes 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }

// Edges rounded on their own, so neighbouring rectangles share their border pixel row exactly.
SDL_Rect ToPixels(const Rect& rect) {
    // A rectangle at 0.4 with width 10.2 ends at 10.6 and covers pixels 0 to 10; its neighbour
    // starting at 10.6 begins at 11. Rounding the width by itself would give 10 and leave a gap.
    const auto left = static_cast<int>(std::lround(rect.x));
    const auto top = static_cast<int>(std::lround(rect.y));
    return {left, top, static_cast<int>(std::lround(rect.xMax())) - left,
            static_cast<int>(std::lround(rect.yMax())) - top};
}

}  // namespace

// Call it straight after the SDL call that failed, because SDL_GetError reports the latest error.
// It throws, so callers need no path for going on afterwards.
void SdlRenderBackend::Fail(const std::string& what) {
    throw std::runtime_error("[Render] " + what + ": " + SDL_GetError());
}

SdlRenderBackend::SdlRenderBackend(Target target)
    : target_(std::move(target.owner)), renderer_(std::move(target.renderer)) {
    // SDL's default for filled shapes is no blending, which would make FillRect overwrite what
    // lies beneath instead of mixing by alpha. Textures have a mode of their own, set in
    // CreateTexture.
    if (SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND) != 0) Fail("Cannot set the blend mode");
}

SdlRenderBackend::~SdlRenderBackend() = default;

PixelSize SdlRenderBackend::OutputSize() const {
    PixelSize size;
    // Asked anew on each call, so a resized output is seen at once.
    if (SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height) != 0) Fail("Cannot read the output size");
    return size;
}

std::shared_ptr<TextureHandle> SdlRenderBackend::CreateTexture(const Texture& image) {
    if (image.width() < 1 || image.height() < 1) throw std::invalid_argument("[Render] Cannot make a texture of no pixels");
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!texture) Fail("Cannot create a " + std::to_string(image.width()) + "x" + std::to_string(image.height()) + " texture");
    // Nothing in this method destroys the texture, so it is handed to the handle before the
    // upload, which may throw.
    auto handle = std::make_shared<TextureHandle>(renderer_, texture, image.width(), image.height());
    // The last argument is the bytes per row: the image's rows must be tightly packed, four bytes
    // to a pixel.
    if (SDL_UpdateTexture(texture, nullptr, image.pixels().data(), image.width() * 4) != 0) Fail("Cannot fill a texture");
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return handle;
}

void SdlRenderBackend::DrawTexture(const TextureHandle& texture, const TextureDraw& draw) {
    // Checked before the early return, so a foreign texture is refused even when nothing would be
    // drawn.
    if (!texture.BelongsTo(renderer_.get())) {
        throw std::invalid_argument("[Render] The texture was made by another backend");
    }
    if (clippedAway_ || draw.destination.empty()) return;
    SDL_Texture* sdlTexture = texture.sdlTexture();
    // The tint stays on the SDL texture after the draw, and cached text lines are shared between
    // draws, so colour and alpha are both set every time.
    SDL_SetTextureColorMod(sdlTexture, ToByte(draw.tint.r), ToByte(draw.tint.g), ToByte(draw.tint.b));
    SDL_SetTextureAlphaMod(sdlTexture, ToByte(draw.tint.a));

    // Without a source the whole texture is drawn. The optional is a named local because SDL gets
    // a pointer into it below.
    const std::optional<SDL_Rect> source = draw.source ? std::optional(ToPixels(*draw.source)) : std::nullopt;
    const SDL_FRect destination{draw.destination.x, draw.destination.y, draw.destination.width, draw.destination.height};
    // The pivot comes as a fraction of the destination, while SDL wants pixels from its top-left
    // corner: 0.5 of a width of 80 is 40.
    const SDL_FPoint pivot{draw.pivot.x * draw.destination.width, draw.pivot.y * draw.destination.height};
    // The flip is cast straight through, so its values must match SDL's flip flags; the rotation
    // is in degrees, clockwise.
    if (SDL_RenderCopyExF(renderer_.get(), sdlTexture, source ? &*source : nullptr, &destination, draw.rotation, &pivot,
                          static_cast<SDL_RendererFlip>(draw.flip)) != 0) {
        Fail("Cannot draw a texture");
    }
}

void SdlRenderBackend::FillRect(const Rect& rect, Color color) {
    if (clippedAway_ || rect.empty()) return;
    SDL_SetRenderDrawColor(renderer_.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    const SDL_FRect area{rect.x, rect.y, rect.width, rect.height};
    if (SDL_RenderFillRectF(renderer_.get(), &area) != 0) Fail("Cannot fill a rectangle");
}

Texture SdlRenderBackend::ReadPixels() {
    const PixelSize size = OutputSize();
    // Widened before multiplying, so the byte count is not computed in int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), size.width * 4) != 0) {
        Fail("Cannot read the output back");
    }
    return Texture(size.width, size.height, std::move(pixels));
}

void SdlRenderBackend::Clear(Color color) {
    // The draw colour is renderer state shared with FillRect, so each sets its own before drawing.
    SDL_SetRenderDrawColor(renderer_.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    if (SDL_RenderClear(renderer_.get()) != 0) Fail("Cannot clear the output");
}

void SdlRenderBackend::ApplyClip(const std::optional<Rect>& clip) {
    if (!clip) {
        // Without this reset, draws would stay suppressed after an empty clip was popped.
        clippedAway_ = false;
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        return;
    }
    const SDL_Rect pixels = ToPixels(*clip);
    // A clip that rounds to no pixels, such as one 0.4 wide at x 10, is not passed to SDL, whose
    // clip then keeps its previous value. Every drawing method must therefore test clippedAway_
    // itself, as DrawTexture and FillRect do.
    clippedAway_ = pixels.w <= 0 || pixels.h <= 0;
    if (!clippedAway_) SDL_RenderSetClipRect(renderer_.get(), &pixels);
}

// SDL_RenderPresent returns no status, so there is nothing to hand to Fail.
void SdlRenderBackend::Present() { SDL_RenderPresent(renderer_.get()); }

}  // namespace engine
