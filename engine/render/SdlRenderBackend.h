// Drawing through an SDL renderer, shared by the window and the headless backends.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class SdlRenderBackend : public RenderBackend {
public:
    ~SdlRenderBackend() override;

    PixelSize OutputSize() const override;
    std::shared_ptr<TextureHandle> CreateTexture(const Texture& image) override;
    void DrawTexture(const TextureHandle& texture, const TextureDraw& draw) override;
    void FillRect(const Rect& rect, Color color) override;
    Texture ReadPixels() override;

protected:
    // What the renderer draws into (a window, a surface) and the renderer itself; the target is
    // released after the renderer.
    struct Target {
        std::shared_ptr<void> owner;
        std::shared_ptr<SDL_Renderer> renderer;
    };

    explicit SdlRenderBackend(Target target);
    // std::runtime_error with SDL's own reason appended.
    [[noreturn]] static void Fail(const std::string& what);
    SDL_Renderer* renderer() const { return renderer_.get(); }

    void Clear(Color color) override;
    void ApplyClip(const std::optional<Rect>& clip) override;
    void Present() override;

private:
    std::shared_ptr<void> target_;
    std::shared_ptr<SDL_Renderer> renderer_;
    // An empty clip must hide everything; SDL would treat a zero-sized one as no clip.
    bool clippedAway_ = false;
};

}  // namespace engine
