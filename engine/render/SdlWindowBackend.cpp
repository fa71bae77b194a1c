// A resizable desktop window drawn by an SDL renderer, with its window and input events.
#include "engine/render/SdlWindowBackend.h"

#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/GpuRasterizer.h"

namespace engine {

namespace {

Vector2 MousePoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// SDL stamps an event with its millisecond tick when it queues it; the unsigned difference
// also holds across the tick counter's wrap.
double SecondsAgo(Uint32 stamp) { return static_cast<double>(static_cast<Uint32>(SDL_GetTicks() - stamp)) / 1000.0; }

}  // namespace

SdlRenderBackend::Target SdlWindowBackend::OpenWindow(const std::string& title, PixelSize size) {
    // Without a GPU, GL would draw on the CPU through Mesa's llvmpipe: slower for 2D than SDL's
    // own software renderer, and tens of megabytes heavier. A renderer the user names is kept.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool named = driver && *driver;
    if (!named && !HasGpuDevice()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // A software renderer needs no OpenGL to show its picture either; without this SDL would
    // load a GL driver just for the window's surface.
    if (const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER); chosen && std::string_view(chosen) == "software")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start SDL video");
    // The window holds the video subsystem open; both go when the last owner lets go.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("[Render] Cannot open a window: " + error);
    }
    std::shared_ptr<SDL_Window> owner(window, [](SDL_Window* opened) {
        SDL_DestroyWindow(opened);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    });
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (const std::string gl = renderer ? CurrentGlRendererName() : std::string(); !named && IsSoftwareRasterizer(gl)) {
        Log::Info("[Render] " + gl + " draws GL on the CPU; the software renderer draws instead");
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) Fail("Cannot create a renderer for the window");
    return {std::move(owner), std::shared_ptr<SDL_Renderer>(renderer, SDL_DestroyRenderer)};
}

SdlWindowBackend::SdlWindowBackend(const std::string& title, PixelSize size)
    : SdlRenderBackend(OpenWindow(title, size)), window_(SDL_RenderGetWindow(renderer())) {
    Log::Info("[Render] Window " + std::to_string(size.width) + "x" + std::to_string(size.height) + " with the " +
              rendererName() + " renderer");
}

std::string SdlWindowBackend::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer(), &info) != 0 || !info.name) return "unknown";
    return info.name;
}

void SdlWindowBackend::PumpEvents() { SDL_PumpEvents(); }

std::vector<PlatformEvent> SdlWindowBackend::PollEvents() {
    std::vector<PlatformEvent> events;
    const auto push = [&events](PlatformEvent event) { events.push_back(std::move(event)); };
    // A close request can come as both a window close and a quit; the game hears it once.
    const auto quit = [&] {
        if (quitSent_) return;
        quitSent_ = true;
        push({.type = PlatformEventType::Quit});
    };
    const auto pause = [&](bool paused) {
        if (paused_ == paused) return;
        paused_ = paused;
        push({.type = paused ? PlatformEventType::Paused : PlatformEventType::Resumed});
    };
    const auto touchPoint = [this](float x, float y) {
        const PixelSize output = OutputSize();
        return Vector2{x * static_cast<float>(output.width), y * static_cast<float>(output.height)};
    };

    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                pause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                pause(false);
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        quit();
                        break;
                    // Comes for every size change; SDL_WINDOWEVENT_RESIZED would repeat the outside ones.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        push({.type = PlatformEventType::Resized, .size = OutputSize()});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        push({.type = PlatformEventType::FocusGained});
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        push({.type = PlatformEventType::FocusLost});
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        pause(true);
                        break;
                    // Also sent when a maximised window is restored; only un-minimising resumes.
                    case SDL_WINDOWEVENT_RESTORED:
                        pause(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                push({.type = event.type == SDL_KEYDOWN ? PlatformEventType::KeyDown : PlatformEventType::KeyUp,
                      .key = SDL_GetKeyName(event.key.keysym.sym),
                      .repeat = event.key.repeat != 0,
                      .secondsAgo = SecondsAgo(event.key.timestamp)});
                break;
            case SDL_TEXTINPUT:
                push({.type = PlatformEventType::TextInput, .text = event.text.text});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                push({.type = event.type == SDL_MOUSEBUTTONDOWN ? PlatformEventType::MouseButtonDown
                                                                : PlatformEventType::MouseButtonUp,
                      .button = event.button.button,
                      .fromTouch = event.button.which == SDL_TOUCH_MOUSEID,
                      .position = MousePoint(event.button.x, event.button.y),
                      .secondsAgo = SecondsAgo(event.button.timestamp)});
                break;
            case SDL_MOUSEMOTION:
                push({.type = PlatformEventType::MouseMotion,
                      .fromTouch = event.motion.which == SDL_TOUCH_MOUSEID,
                      .position = MousePoint(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEWHEEL:
                push({.type = PlatformEventType::MouseWheel,
                      .fromTouch = event.wheel.which == SDL_TOUCH_MOUSEID,
                      .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION:
                push({.type = event.type == SDL_FINGERDOWN ? PlatformEventType::TouchDown
                              : event.type == SDL_FINGERUP ? PlatformEventType::TouchUp
                                                           : PlatformEventType::TouchMotion,
                      .fingerId = event.tfinger.fingerId,
                      .position = touchPoint(event.tfinger.x, event.tfinger.y),
                      .secondsAgo = SecondsAgo(event.tfinger.timestamp)});
                break;
            default:
                break;
        }
    }
    return events;
}

}  // namespace engine
