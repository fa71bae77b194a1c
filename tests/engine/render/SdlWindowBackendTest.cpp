// The window backend opens under SDL's dummy video driver, draws, and turns SDL events into platform events.
#include "engine/render/SdlWindowBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/HeadlessBackend.h"
#include "tests/engine/render/Pixels.h"

using engine::Color;
using engine::PixelSize;
using engine::PlatformEvent;
using engine::PlatformEventType;
using engine::SdlWindowBackend;
using engine::Vector2;

namespace {

class SdlWindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Where no window can be opened the constructor throws. GTEST_SKIP then leaves SetUp and
        // the test body does not run, so the tests can use window_ without checking it for null.
        try {
            window_ = std::make_unique<SdlWindowBackend>("Rhythm test");
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no window here: " << error.what();
        }
        window_->PollEvents();  // whatever opening the window queued
    }

    // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it. SDL
    // copies the event into its queue, so callers may change theirs and push it again.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    void PushWindowEvent(Uint8 which) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = which;
        // Window events name their window by id, so the event is addressed to the window this
        // fixture opened.
        event.window.windowID = SDL_GetWindowID(window_->sdlWindow());
        Push(event);
    }

    std::unique_ptr<SdlWindowBackend> window_;
};

TEST_F(SdlWindowBackendTest, OpensPortraitAndDraws) {
    EXPECT_EQ(window_->OutputSize(), (PixelSize{540, 960}));
    EXPECT_FALSE(window_->rendererName().empty());
    EXPECT_EQ(SDL_GetWindowFlags(window_->sdlWindow()) & SDL_WINDOW_RESIZABLE, SDL_WINDOW_RESIZABLE);
    EXPECT_STREQ(SDL_GetWindowTitle(window_->sdlWindow()), "Rhythm test");

    window_->BeginFrame(Color::black());
    window_->FillRect({100, 200, 50, 50}, Color::red());
    window_->DrawText({.text = "3", .position = {270, 480}, .anchor = engine::TextAnchor::MiddleCenter});
    // Read before EndFrame, because SDL does not promise that the back buffer keeps its contents
    // once a frame has been presented.
    const auto image = window_->ReadPixels();
    window_->EndFrame();
    EXPECT_EQ(render_test::PixelAt(image, 120, 220), (render_test::Rgba{255, 0, 0, 255}));
    EXPECT_FALSE(render_test::PixelAt(image, 10, 10).r > 0);
}

// Headless screenshots are only worth having if they show what a window would.
TEST_F(SdlWindowBackendTest, SoftwareWindowMatchesHeadlessPixels) {
    // Other renderers may round blends and cover edges differently, so equality to the byte is
    // asked only of the software one.
    if (window_->rendererName() != "software") GTEST_SKIP() << "renderer " << window_->rendererName();
    // Default size, 540x960, the same as the fixture's window; the pixel arrays could not be equal
    // otherwise.
    engine::HeadlessBackend headless;
    // The casts give both entries the same pointer type, which the braced list needs. Both
    // backends then run the very same drawing code through the base class.
    for (engine::RenderBackend* backend : {static_cast<engine::RenderBackend*>(window_.get()),
                                           static_cast<engine::RenderBackend*>(&headless)}) {
        const auto texture = backend->CreateTexture(render_test::MakeImage(8, 8, [](int x, int y) {
            return render_test::Rgba{x * 30, y * 30, 200, 100 + x * 20};
        }));
        backend->BeginFrame(Color::FromBytes(30, 10, 60));
        backend->FillRect({20, 20, 300, 40}, Color(0.9f, 0.4f, 0.1f, 0.6f));
        backend->DrawTexture(*texture, {.destination = {100, 300, 128, 96}, .rotation = 20, .tint = Color(1, 1, 0.5f)});
        backend->DrawText({.text = "02:35", .position = {270, 600}, .size = 40, .anchor = engine::TextAnchor::MiddleCenter});
    }
    // Both frames are still open here, so neither image depends on what is left after presenting.
    EXPECT_EQ(window_->ReadPixels().pixels(), headless.ReadPixels().pixels());
    window_->EndFrame();
}

TEST_F(SdlWindowBackendTest, ResizeIsReportedWithTheNewOutputSize) {
    SDL_SetWindowSize(window_->sdlWindow(), 600, 800);
    const auto events = window_->PollEvents();
    ASSERT_FALSE(events.empty());
    // Only the last event is checked, since a resize may queue others before it. It must carry the
    // new size, and OutputSize must agree with it.
    EXPECT_EQ(events.back().type, PlatformEventType::Resized);
    EXPECT_EQ(events.back().size, (PixelSize{600, 800}));
    EXPECT_EQ(window_->OutputSize(), (PixelSize{600, 800}));
    window_->BeginFrame(Color::green());
    // The frame itself must follow the resize too, not only the reported size.
    EXPECT_EQ(window_->ReadPixels().width(), 600);
    window_->EndFrame();
}

TEST_F(SdlWindowBackendTest, InputEventsArrivePlainInOrder) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    // The same struct is pushed again, so only the fields that differ are set. Repeat is now 1,
    // which is how the second key event ends up marked as a repeat and the first does not.
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_d;
    key.key.repeat = 1;
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "é", sizeof text.text.text);
    Push(text);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.x = 10;
    button.button.y = 20;
    Push(button);
    button.type = SDL_MOUSEBUTTONUP;
    // SDL gives this id to mouse events it makes up from touches, and fromTouch reports it. The
    // button and position carry over from the press above.
    button.button.which = SDL_TOUCH_MOUSEID;
    Push(button);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = 40;
    Push(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is set and the whole-number one stays 0, so the -1.5 expected below
    // can come only from here.
    wheel.wheel.preciseY = -1.5f;
    Push(wheel);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, and the backend turns them into
    // pixels: 0.5 * 540 = 270 and 0.25 * 960 = 240. After the move to 0.25 the x is 135.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    finger.type = SDL_FINGERMOTION;
    finger.tfinger.x = 0.25f;
    Push(finger);
    finger.type = SDL_FINGERUP;
    Push(finger);

    const auto events = window_->PollEvents();
    struct Expected {
        PlatformEventType type;
        const char* key;
        Vector2 position;
    };
    // Key names are expected only for key events and positions only for mouse buttons, motion and
    // touches; the other events must leave them empty and zero. The remaining fields are checked
    // one by one after the loop.
    const Expected expected[] = {
        {PlatformEventType::KeyDown, "Escape", {}},
        {PlatformEventType::KeyUp, "D", {}},
        {PlatformEventType::TextInput, "", {}},
        {PlatformEventType::MouseButtonDown, "", {10, 20}},
        {PlatformEventType::MouseButtonUp, "", {10, 20}},
        {PlatformEventType::MouseMotion, "", {30, 40}},
        {PlatformEventType::MouseWheel, "", {}},
        {PlatformEventType::TouchDown, "", {270, 240}},
        {PlatformEventType::TouchMotion, "", {135, 240}},
        {PlatformEventType::TouchUp, "", {135, 240}},
    };
    // An assertion rather than an expectation, because the loop below uses the same index for both
    // lists and would run past the shorter one.
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i].type) << i;
        EXPECT_EQ(events[i].key, expected[i].key) << i;
        EXPECT_EQ(events[i].position, expected[i].position) << i;
    }
    EXPECT_FALSE(events[0].repeat);
    EXPECT_TRUE(events[1].repeat);
    EXPECT_EQ(events[2].text, "é");
    EXPECT_EQ(events[3].button, 1);
    EXPECT_FALSE(events[3].fromTouch);
    EXPECT_TRUE(events[4].fromTouch);
    EXPECT_EQ(events[6].wheel, (Vector2{0, -1.5f}));
    EXPECT_EQ(events[7].fingerId, 7);
}

TEST_F(SdlWindowBackendTest, WindowEventsBecomeFocusPauseAndOneQuit) {
    // Seven window events and a quit come out as five platform events. The second minimise and the
    // second restore change nothing and vanish, and the close and the SDL quit together give a
    // single Quit.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);  // un-maximising: no second resume
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);

    std::vector<PlatformEventType> types;
    for (const auto& event : window_->PollEvents()) types.push_back(event.type);
    EXPECT_EQ(types, (std::vector<PlatformEventType>{PlatformEventType::FocusLost, PlatformEventType::Paused,
                                                     PlatformEventType::Resumed, PlatformEventType::FocusGained,
                                                     PlatformEventType::Quit}));
    // Quit is reported once in the life of the backend, not once per poll: another request in a
    // later poll yields nothing.
    Push(quit);
    EXPECT_TRUE(window_->PollEvents().empty());
}

TEST(SdlWindowBackend, SaysWhichRendererItGot) {
    // Capturing starts before the window is made, because the line is logged while it opens.
    engine::LogCapture log;
    std::unique_ptr<SdlWindowBackend> window;
    try {
        // A size unlike the default 540x960 shows that the logged numbers come from the window
        // asked for.
        window = std::make_unique<SdlWindowBackend>("Rhythm test", PixelSize{300, 400});
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "no window here: " << error.what();
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Render] Window 300x400 with the " + window->rendererName() +
                                                         " renderer"));
}

}  // namespace
