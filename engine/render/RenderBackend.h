// The drawing interface the engine renders through: textures, rectangles, text, clips, read-back.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/media/Texture.h"
#include "engine/render/FontCache.h"
#include "engine/render/PixelSize.h"
#include "engine/render/Rect.h"
#include "engine/render/TextDraw.h"
#include "engine/render/TextureDraw.h"
#include "engine/render/TextureHandle.h"

namespace engine {

// Coordinates are output pixels with the origin at the top-left. A frame is BeginFrame, draws,
// EndFrame; later draws cover earlier ones and blend by their alpha.
class RenderBackend {
public:
    // Portrait, like the phone the game was made for.
    static constexpr PixelSize kDefaultOutputSize{540, 960};

    RenderBackend();
    virtual ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    virtual PixelSize OutputSize() const = 0;
    // The texture may outlive this backend; it is then simply released.
    virtual std::shared_ptr<TextureHandle> CreateTexture(const Texture& image) = 0;

    // Clears the whole output, whatever clip was left from the last frame.
    void BeginFrame(Color clear);
    // A texture of another backend is refused with std::invalid_argument.
    virtual void DrawTexture(const TextureHandle& texture, const TextureDraw& draw) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    void DrawText(const TextDraw& text);
    Vector2 MeasureText(std::string_view font, int size, std::string_view text);
    // Drawing stays inside the intersection of all pushed rectangles (masks inside masks).
    void PushClip(const Rect& rect);
    // Popping more than was pushed is a caller's fault: std::logic_error.
    void PopClip();
    std::optional<Rect> currentClip() const;
    // Finishes the frame and shows it where there is something to show it on.
    void EndFrame();

    // RGBA8 copy of what has been drawn. A window may lose its picture once EndFrame presented
    // it, so read before EndFrame there; the headless output keeps it.
    virtual Texture ReadPixels() = 0;

    FontCache& fonts() { return fonts_; }

protected:
    virtual void Clear(Color color) = 0;
    // Empty: no clipping.
    virtual void ApplyClip(const std::optional<Rect>& clip) = 0;
    virtual void Present() = 0;

private:
    FontCache fonts_;
    std::vector<Rect> clips_;
};

}  // namespace engine
