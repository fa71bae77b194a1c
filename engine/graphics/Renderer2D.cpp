// The frame's draw pass: world drawables through the main camera, then screen-space overlays.
#include "engine/graphics/Renderer2D.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine {

namespace {

// Drawables register themselves with the one current renderer, held in this pointer, and the
// Render hook draws them once per frame unless drawEveryFrame_ is off. Render clears, draws the
// world from a sorted copy of the set, runs the overlays from another copy, and ends the frame.
// The copies let callbacks register, remove or add entries while drawing; removed ones are skipped
// and added ones wait for the next frame.
Renderer2D* currentRenderer = nullptr;

template <class Fn>
void Guarded(const char* what, Fn&& fn) {
    // Anything thrown that does not derive from std::exception passes through and leaves Render
    // before EndFrame.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("[Renderer2D] ") + what + " threw: " + e.what());
    }
}

}  // namespace

Renderer2D::Renderer2D(Application& app, RenderBackend& backend) : app_(app), backend_(backend), textures_(backend) {
    // Thrown before the hook is added and the pointer is set, so a failed construction leaves the
    // running renderer untouched.
    if (currentRenderer) throw std::logic_error("[Renderer2D] Another renderer is running");
    currentRenderer = this;
    hook_ = app_.AddFrameHook(FramePhase::Render, [this] {
        if (drawEveryFrame_) Render();
    });
    // Components enabled before this renderer existed found no current one in OnEnable, so they
    // are collected here.
    for (SpriteRenderer* sprite : Object::FindObjectsOfType<SpriteRenderer>())
        if (sprite->isActiveAndEnabled()) Register(*sprite);
    for (ParticleSystem* particles : Object::FindObjectsOfType<ParticleSystem>())
        if (particles->isActiveAndEnabled()) Register(*particles);
}

Renderer2D::~Renderer2D() {
    // Compares addresses only, so app_ is not used once it has stopped being the current
    // application.
    if (Application::current() == &app_) app_.RemoveFrameHook(hook_);
    if (currentRenderer == this) currentRenderer = nullptr;
}

Renderer2D* Renderer2D::current() { return currentRenderer; }

void Renderer2D::Register(Drawable& drawable) {
    if (drawables_.push_back(&drawable)) ++changes_;
}

void Renderer2D::Unregister(Drawable& drawable) {
    if (drawables_.erase(&drawable)) ++changes_;
}

bool Renderer2D::IsRegistered(const Drawable& drawable) const { return drawables_.contains(&drawable); }

OverlayToken Renderer2D::AddOverlay(std::function<void(RenderBackend&)> draw, int order) {
    // Ids start at 1, so a default token, with id 0, matches no overlay.
    const OverlayToken token{++lastOverlayId_};
    overlays_.push_back({token.id, order, std::move(draw)});
    // Stable, so equal orders stay in the order they were added.
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
    return token;
}

bool Renderer2D::RemoveOverlay(OverlayToken token) {
    return std::erase_if(overlays_, [token](const Overlay& o) { return o.id == token.id; }) > 0;
}

void Renderer2D::Render() {
    const PixelSize output = backend_.OutputSize();
    // Returning here also skips the texture pruning and the frame count.
    if (output.width <= 0 || output.height <= 0) return;
    const Camera* camera = Camera::main();
    backend_.BeginFrame(camera ? camera->backgroundColor() : clearColor);
    if (camera) DrawWorld(camera->view());
    DrawOverlays();
    backend_.EndFrame();
    textures_.Prune();
    ++framesRendered_;
}

void Renderer2D::DrawWorld(const OrthographicCamera& view) {
    std::vector<Drawable*> sorted(drawables_.begin(), drawables_.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const Drawable* a, const Drawable* b) {
        // Compared field by field: layer 0 with order 5 is drawn before layer 1 with order 0.
        return std::tuple(a->sortingLayer(), a->sortingOrder(), a->creationOrder()) <
               std::tuple(b->sortingLayer(), b->sortingOrder(), b->creationOrder());
    });
    const std::uint64_t changesBefore = changes_;
    for (Drawable* drawable : sorted) {
        // One drawn earlier may have switched a later one off.
        if (changes_ != changesBefore && !IsRegistered(*drawable)) continue;
        Guarded("A drawable", [&] { drawable->Draw(backend_, view); });
    }
}

void Renderer2D::DrawOverlays() {
    // Copied: an overlay may add or remove overlays.
    const std::vector<Overlay> overlays = overlays_;
    for (const Overlay& overlay : overlays) {
        const bool live = std::any_of(overlays_.begin(), overlays_.end(), [&](const Overlay& o) { return o.id == overlay.id; });
        if (live) Guarded("An overlay", [&] { overlay.draw(backend_); });
    }
}

}  // namespace engine
