// A resizable desktop window drawn by an SDL renderer, with its window and input events.
#pragma once

#include <string>
#include <vector>

#include "engine/render/PlatformEvent.h"
#include "engine/render/SdlRenderBackend.h"

struct SDL_Window;

namespace engine {

class SdlWindowBackend : public SdlRenderBackend {
public:
    // Tries a hardware renderer first and falls back to the software one; never waits for vsync.
    // Throws std::runtime_error when no window can be opened.
    explicit SdlWindowBackend(const std::string& title, PixelSize size = kDefaultOutputSize);

    // Everything that arrived since the last call, in order.
    std::vector<PlatformEvent> PollEvents();
    // Moves what the system has into SDL's queue, stamped with the time now.
    void PumpEvents();
    // SDL's name of the renderer in use, such as "software" or "opengl".
    std::string rendererName() const;
    // For what only the window can do (title, size, full screen).
    SDL_Window* sdlWindow() const { return window_; }

private:
    static Target OpenWindow(const std::string& title, PixelSize size);

    SDL_Window* window_;
    bool paused_ = false;
    bool quitSent_ = false;
};

}  // namespace engine
