// Draws into an off-screen surface with SDL's software renderer: no display needed, same pixels every run.
#include "engine/render/HeadlessBackend.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/media/PngCodec.h"

namespace engine {

SdlRenderBackend::Target HeadlessBackend::OffscreenTarget(PixelSize size) {
    if (size.width < 1 || size.height < 1) {
        throw std::invalid_argument("[Render] A headless output needs a positive size, got " + std::to_string(size.width) +
                                    "x" + std::to_string(size.height));
    }
    // No alpha channel, like a window's: SDL's blending would leave an opaque scene at alpha 254,
    // and screenshots would come out see-through.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888);
    if (!surface) Fail("Cannot create an off-screen surface");
    std::shared_ptr<SDL_Surface> owner(surface, SDL_FreeSurface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) Fail("Cannot create a software renderer");
    return {std::move(owner), std::shared_ptr<SDL_Renderer>(renderer, SDL_DestroyRenderer)};
}

HeadlessBackend::HeadlessBackend(PixelSize size) : SdlRenderBackend(OffscreenTarget(size)) {}

void HeadlessBackend::SavePng(const std::filesystem::path& file) { PngCodec::SaveFile(ReadPixels(), file); }

}  // namespace engine
