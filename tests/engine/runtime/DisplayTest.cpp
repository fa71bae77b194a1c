// A display wires backend, input and draw pass to the application; the window's events reach both.
#include "engine/runtime/Display.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteFactory.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/media/PngCodec.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/engine/render/Pixels.h"
#include "tests/support/TempDir.h"

using engine::Display;
using engine::DisplayKind;
using engine::PixelSize;
using engine::PlatformEventType;
using testing_support::HookRecorder;

namespace {

// Test fixture for a display without a window. The Display is a member, so it is built after the
// EngineTest base and app() is ready when its initialiser runs; each test gets a fresh display of
// 90 by 160.
class HeadlessDisplay : public testing_support::EngineTest {
protected:
    Display display_{app(), DisplayKind::Headless, "unused", {90, 160}};
};

TEST_F(HeadlessDisplay, DrawsEachFrameOffScreenAtItsSize) {
    EXPECT_EQ(display_.window(), nullptr);
    EXPECT_EQ(display_.backend().OutputSize(), (PixelSize{90, 160}));
    EXPECT_EQ(display_.input().screenSize(), (PixelSize{90, 160}));
    // Constructing the display is enough to make its renderer the current one; no frame has run
    // yet at this point.
    EXPECT_EQ(engine::Renderer2D::current(), &display_.renderer());

    // A blue background and one red 20 by 20 square left at its default position give two colours
    // that can be told apart in the picture: red in the middle, blue in the corners.
    engine::GameObject::Create("Camera").AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::blue());
    engine::GameObject::Create("Dot").AddComponent<engine::SpriteRenderer>(
        engine::SpriteFactory::ToSprite(engine::SpriteFactory::RoundedRect(20, 20, 0, {.fill = engine::Color::red()})));
    // One step must draw exactly one frame, and the screenshot has to come after it. In a 90 by
    // 160 picture the centre is (45, 80), so that pixel lies on the square, while (2, 2) lies
    // outside it.
    app().Step();
    EXPECT_EQ(display_.renderer().framesRendered(), 1);
    const engine::Texture frame = display_.Screenshot();
    EXPECT_EQ(render_test::PixelAt(frame, 45, 80), (render_test::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(render_test::PixelAt(frame, 2, 2), (render_test::Rgba{0, 0, 255, 255}));

    testing_support::TempDir folder;
    display_.SaveScreenshot(folder.path() / "frame.png");
    const engine::Texture saved = engine::PngCodec::LoadFile(folder.path() / "frame.png");
    // PNG is lossless, so after saving and loading the pixels must be equal one for one.
    EXPECT_EQ(saved.pixels(), frame.pixels());
}

TEST_F(HeadlessDisplay, WindowLevelEventsReachTheApplication) {
    engine::GameObject::Create("Listener").AddComponent<HookRecorder>(journal_, "L");
    // Take empties the journal. Dropping what the listener recorded while it was added leaves
    // exactly the four entries compared below.
    journal_.Take();
    // Handle is called directly, so neither SDL's queue nor a Step is involved and the hooks must
    // have run by the time it returns.
    display_.Handle({.type = PlatformEventType::FocusLost});
    display_.Handle({.type = PlatformEventType::Paused});
    display_.Handle({.type = PlatformEventType::Resumed});
    display_.Handle({.type = PlatformEventType::FocusGained});
    EXPECT_EQ(journal_.Take(), (std::vector<std::string>{"L.Focus(false)", "L.Pause(true)", "L.Pause(false)",
                                                          "L.Focus(true)"}));
    display_.Handle({.type = PlatformEventType::Quit});
    EXPECT_TRUE(app().hasQuit());
    // Just the first entry is checked, so other hooks may follow the quit notice without failing
    // the test.
    EXPECT_EQ(journal_.Take().front(), "L.OnApplicationQuit");
}

// Test fixture for a real SDL window. The display is held by pointer because its construction can
// fail on a machine without a screen, and that must happen inside SetUp, where it can be turned
// into a skip.
class WindowDisplay : public testing_support::EngineTest {
protected:
    // A skip here keeps the test body from running, so the tests may use display_ without a null
    // check. The closing Step empties the queue, so a test sees its own events and not those of
    // the opening window.
    void SetUp() override {
        try {
            display_ = std::make_unique<Display>(app(), DisplayKind::Window, "Rhythm display test");
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no window here: " << error.what();
        }
        app().Step();  // whatever opening the window queued
    }

    // Queues an event addressed to the test's window by its ID; nothing reacts until the next
    // Step. SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
    // negative number on error.
    void PushWindowEvent(Uint8 which) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = which;
        event.window.windowID = SDL_GetWindowID(display_->window()->sdlWindow());
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    std::unique_ptr<Display> display_;
};

TEST_F(WindowDisplay, OpensAResizablePortraitWindow) {
    ASSERT_NE(display_->window(), nullptr);
    // SetUp passes no size, so 540 by 960 is the display's default.
    EXPECT_EQ(display_->backend().OutputSize(), (PixelSize{540, 960}));
    EXPECT_STREQ(SDL_GetWindowTitle(display_->window()->sdlWindow()), "Rhythm display test");
    EXPECT_EQ(SDL_GetWindowFlags(display_->window()->sdlWindow()) & SDL_WINDOW_RESIZABLE, SDL_WINDOW_RESIZABLE);
}

TEST_F(WindowDisplay, KeysAndPointerFromTheWindowArriveInTheSameFrame) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    // Both events are queued before the single Step, so that one frame has to deliver the key and
    // the pointer together.
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 60;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    app().Step();
    EXPECT_TRUE(engine::Input::GetKeyDown("Left"));
    // SDL counts y down from the top while the engine counts up from the bottom: in a window 960
    // high, y 60 becomes 960 - 60 = 900. x stays 10.
    EXPECT_EQ(engine::Input::mousePosition(), (engine::Vector2{10, 900}));
}

TEST_F(WindowDisplay, MinimiseFocusAndCloseReachTheApplication) {
    engine::GameObject::Create("Listener").AddComponent<HookRecorder>(journal_, "L");
    app().Step();
    journal_.Take();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    app().Step();
    // Both queued events must have taken effect in one Step, and pause and focus are kept as
    // separate states.
    EXPECT_TRUE(app().isPaused());
    EXPECT_FALSE(app().isFocused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    app().Step();
    EXPECT_FALSE(app().isPaused());

    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    app().Step();
    EXPECT_TRUE(app().hasQuit());
}

TEST_F(WindowDisplay, ResizeChangesTheScreenSizeInputConvertsWith) {
    SDL_SetWindowSize(display_->window()->sdlWindow(), 300, 500);
    // The pushed event has zeros in its size fields, so the expected 300 by 500 cannot come from
    // it.
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    app().Step();
    EXPECT_EQ(display_->input().screenSize(), display_->backend().OutputSize());
    EXPECT_EQ(display_->input().screenSize(), (PixelSize{300, 500}));
}

}  // namespace
