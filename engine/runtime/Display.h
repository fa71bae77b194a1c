// Wires an application to a screen: the drawing backend, input fed from the window, the draw pass.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/graphics/Renderer2D.h"
#include "engine/input/InputSystem.h"
#include "engine/media/Texture.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/PlatformEvent.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlWindowBackend.h"
#include "engine/runtime/DisplayKind.h"

namespace engine {

// Each frame's Input phase reads the window's events: a close request quits the application,
// focus changes reach OnApplicationFocus, minimising (or going to the background) pauses it
// and coming back resumes it, and everything else goes on to the input system, which follows
// resizes. A headless display has no events; tests inject input instead.
class Display {
public:
    // A window is resizable and portrait by default; std::runtime_error when none can be opened.
    Display(Application& app, DisplayKind kind, const std::string& title,
            PixelSize size = RenderBackend::kDefaultOutputSize);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    DisplayKind kind() const { return kind_; }
    RenderBackend& backend() { return *backend_; }
    InputSystem& input() { return input_; }
    Renderer2D& renderer() { return renderer_; }
    // Null when headless.
    SdlWindowBackend* window() { return window_; }

    // What the window reacts to itself; the window's events pass through here first.
    void Handle(const PlatformEvent& event);

    // The last frame drawn. A window may have lost it once shown; headless keeps it.
    Texture Screenshot();
    void SaveScreenshot(const std::filesystem::path& file);

private:
    static std::unique_ptr<RenderBackend> MakeBackend(DisplayKind kind, const std::string& title, PixelSize size);
    std::vector<PlatformEvent> Pump();

    Application& app_;
    DisplayKind kind_;
    std::unique_ptr<RenderBackend> backend_;
    SdlWindowBackend* window_;
    InputSystem input_;
    Renderer2D renderer_;
};

}  // namespace engine
