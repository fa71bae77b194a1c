// The mouse: window pixels (top-left) become screen pixels (bottom-left); buttons keep their edges.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/core/EngineFixture.h"

using engine::Input;
using engine::InputSystem;
using engine::PixelSize;
using engine::PlatformEventType;
using engine::Vector2;

namespace {

// Feeds mouse events to an InputSystem and reads them back through Input after a Step(). Platform
// positions count y from the top of the window and are turned over using the screen height, while
// injected positions are taken as they are. Button edges last one frame and wheel movement adds up
// within one.
class Pointer : public testing_support::EngineTest {
protected:
    InputSystem input_{app()};
};

// With a height of 960, y 20 from the top becomes 960 - 20 = 940 from the bottom.
TEST_F(Pointer, WindowPositionsAreFlippedToBottomLeft) {
    EXPECT_EQ(input_.screenSize(), (PixelSize{540, 960}));
    input_.Feed({.type = PlatformEventType::MouseMotion, .position = {10.0f, 20.0f}});
    app().Step();
    EXPECT_EQ(Input::mousePosition(), (Vector2{10.0f, 940.0f}));
}

TEST_F(Pointer, ResizeBeforeAnEventConvertsWithTheNewHeight) {
    input_.Feed({.type = PlatformEventType::MouseMotion, .position = {0.0f, 100.0f}});
    input_.Feed({.type = PlatformEventType::Resized, .size = {300, 400}});
    // The new size is visible as soon as it is fed, before any Step().
    EXPECT_EQ(input_.screenSize(), (PixelSize{300, 400}));
    // Converted with the new height, y is 400 - 100 = 300; the old height would give 860. The
    // press also carries the pointer position, so it replaces the one from the earlier motion.
    input_.Feed({.type = PlatformEventType::MouseButtonDown, .button = 1, .position = {5.0f, 100.0f}});
    app().Step();
    EXPECT_EQ(Input::mousePosition(), (Vector2{5.0f, 300.0f}));
}

// SDL counts left, middle, right as 1, 2, 3, while Input uses 0 for left, 1 for right and 2 for
// middle, so the last two swap places.
TEST_F(Pointer, SdlButtonNumbersMapToLeftRightMiddle) {
    struct Case {
        int sdlButton;
        int button;
    };
    for (const Case c : {Case{1, 0}, Case{3, 1}, Case{2, 2}}) {
        input_.Feed({.type = PlatformEventType::MouseButtonDown, .button = c.sdlButton});
        app().Step();
        for (int b = 0; b < 3; ++b) {
            EXPECT_EQ(Input::GetMouseButtonDown(b), b == c.button) << "SDL button " << c.sdlButton << ", button " << b;
        }
        // The release lets the next case start with no button down; otherwise a leftover press
        // could blur which button was mapped.
        input_.Feed({.type = PlatformEventType::MouseButtonUp, .button = c.sdlButton});
        app().Step();
        EXPECT_TRUE(Input::GetMouseButtonUp(c.button));
    }
    // A button index out of range reads as not pressed and does not throw.
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetMouseButton(3));
}

TEST_F(Pointer, InjectedPointerPressesMovesAndReleasesButtonZero) {
    input_.InjectPointer({100.0f, 200.0f}, true);
    app().Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{100.0f, 200.0f}));
    // Still pressed, so this is a move: the position changes but there is no second down edge.
    input_.InjectPointer({110.0f, 210.0f}, true);
    app().Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vector2{110.0f, 210.0f}));
    input_.InjectPointer({110.0f, 210.0f}, false);
    app().Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(Pointer, WheelSumsWithinAFrameAndResets) {
    input_.Feed({.type = PlatformEventType::MouseWheel, .wheel = {0.0f, 1.0f}});
    input_.Feed({.type = PlatformEventType::MouseWheel, .wheel = {0.0f, 0.5f}});
    app().Step();
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0.0f, 1.5f}));
    // A frame without wheel events reads zero; the sum of 1 + 0.5 is not carried over.
    app().Step();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
}

}  // namespace
