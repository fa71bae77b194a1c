// Wires an application to a screen: the drawing backend, input fed from the window, the draw pass.
#include "engine/runtime/Display.h"

#include "engine/media/PngCodec.h"

namespace engine {

std::unique_ptr<RenderBackend> Display::MakeBackend(DisplayKind kind, const std::string& title, PixelSize size) {
    if (kind == DisplayKind::Window) return std::make_unique<SdlWindowBackend>(title, size);
    return std::make_unique<HeadlessBackend>(size);
}

Display::Display(Application& app, DisplayKind kind, const std::string& title, PixelSize size)
    : app_(app),
      kind_(kind),
      backend_(MakeBackend(kind, title, size)),
      window_(dynamic_cast<SdlWindowBackend*>(backend_.get())),
      input_(app),
      renderer_(app, *backend_) {
    input_.SetScreenSize(backend_->OutputSize());
    if (!window_) return;
    input_.SetEventSource([this] { return Pump(); });
    // Events are stamped when SDL takes them in: pumping while the loop waits for the next
    // frame stamps a press within a millisecond of when it happened.
    app_.SetIdleWork([this] { window_->PumpEvents(); });
}

Display::~Display() {
    if (window_) app_.SetIdleWork({});
}

std::vector<PlatformEvent> Display::Pump() {
    std::vector<PlatformEvent> events = window_->PollEvents();
    for (const PlatformEvent& event : events) Handle(event);
    return events;
}

void Display::Handle(const PlatformEvent& event) {
    switch (event.type) {
        case PlatformEventType::Quit:
            app_.Quit();
            break;
        case PlatformEventType::FocusGained:
        case PlatformEventType::FocusLost:
            app_.SetFocus(event.type == PlatformEventType::FocusGained);
            break;
        case PlatformEventType::Paused:
        case PlatformEventType::Resumed:
            app_.SetPaused(event.type == PlatformEventType::Paused);
            break;
        default:
            break;
    }
}

Texture Display::Screenshot() { return backend_->ReadPixels(); }

void Display::SaveScreenshot(const std::filesystem::path& file) { PngCodec::SaveFile(Screenshot(), file); }

}  // namespace engine
