// The frame's draw pass: world drawables through the main camera, then screen-space overlays.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Color.h"
#include "engine/core/ObjectSet.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/TextureCache.h"
#include "engine/render/RenderBackend.h"

namespace engine {

struct OverlayToken {
    std::uint64_t id = 0;
    friend bool operator==(const OverlayToken&, const OverlayToken&) = default;
};

// In the Render phase: clear with the main camera's background colour (clearColor without a
// camera), draw the registered world drawables sorted (see Drawable) through Camera::main()
// (none without a camera), then the overlays by order (equal orders as added), then end the
// frame. Nothing is drawn while the output has no area (a minimised window).
// An exception from one drawable or overlay is logged and the rest of the frame is drawn.
class Renderer2D {
public:
    // Registers the Render hook and takes in the sprite renderers and particle effects already enabled.
    // Throws std::logic_error while another renderer is current.
    Renderer2D(Application& app, RenderBackend& backend);
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    static Renderer2D* current();

    // Registering twice keeps one entry; unregistering an unknown drawable does nothing.
    void Register(Drawable& drawable);
    void Unregister(Drawable& drawable);
    bool IsRegistered(const Drawable& drawable) const;
    std::size_t drawableCount() const { return drawables_.size(); }

    // Screen-space passes in output pixels, after the world.
    OverlayToken AddOverlay(std::function<void(RenderBackend&)> draw, int order);
    bool RemoveOverlay(OverlayToken token);

    RenderBackend& backend() { return backend_; }
    TextureCache& textures() { return textures_; }
    // One frame, as the Render hook draws it.
    void Render();
    // Off: the Render hook draws nothing and callers draw the frames they need with Render()
    // (a headless run that only keeps a few screenshots). Drawing changes no game state.
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    bool drawsEveryFrame() const { return drawEveryFrame_; }
    long long framesRendered() const { return framesRendered_; }

    Color clearColor = Color::black();

private:
    struct Overlay {
        std::uint64_t id;
        int order;
        std::function<void(RenderBackend&)> draw;
    };

    void DrawWorld(const OrthographicCamera& view);
    void DrawOverlays();

    Application& app_;
    RenderBackend& backend_;
    TextureCache textures_;
    FrameHookToken hook_;
    // In registration order, which breaks ties in the sort.
    ObjectSet<Drawable*> drawables_;
    std::uint64_t changes_ = 0;
    std::vector<Overlay> overlays_;
    std::uint64_t lastOverlayId_ = 0;
    long long framesRendered_ = 0;
    bool drawEveryFrame_ = true;
};

}  // namespace engine
