// Presses carry the moment they happened, on the real-time clock, when the platform tells it.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/core/EngineFixture.h"

using engine::Input;
using engine::InputSystem;
using engine::PlatformEvent;
using engine::PlatformEventType;

namespace {

// Checks the press times that Input reports against the age the platform gives with an event.
// FrameWith() puts events in pending_, and the next Step() pulls them through the source set in
// the constructor, so they all land in one frame. The expected time is the real-time clock of that
// frame minus secondsAgo. Input that comes without an age must still register as a press, but with
// no time.
class EventTime : public testing_support::EngineTest {
protected:
    EventTime() {
        // The exchange empties pending_ as it hands the events over, so a later Step() does not
        // deliver them again.
        input_.SetEventSource([this] { return std::exchange(pending_, {}); });
        app().Step();
    }

    // Runs a frame whose Input phase pulls `events` from the platform.
    void FrameWith(std::vector<PlatformEvent> events) {
        pending_ = std::move(events);
        app().Step();
    }

    InputSystem input_{app()};
    std::vector<PlatformEvent> pending_;
};

TEST_F(EventTime, EachKindOfPressIsStampedWhenItHappened) {
    FrameWith({
        {.type = PlatformEventType::KeyDown, .key = "Left", .secondsAgo = 0.012},
        {.type = PlatformEventType::MouseButtonDown, .button = 1, .position = {10, 10}, .secondsAgo = 0.005},
        {.type = PlatformEventType::TouchDown, .fingerId = 7, .position = {20, 20}, .secondsAgo = 0.003},
    });
    // The comparisons to 1e-9 rely on the clock reading the same here as when the events were
    // taken in.
    const double frame = engine::Time::realtimeSinceStartup();
    // Fed as "Left" and asked for as "left": the lookup of times ignores letter case too.
    ASSERT_TRUE(Input::GetKeyDownTime("left").has_value());
    EXPECT_NEAR(*Input::GetKeyDownTime("left"), frame - 0.012, 1e-9);
    // Platform button 1 is button 0 for Input.
    ASSERT_TRUE(Input::GetMouseButtonDownTime(0).has_value());
    EXPECT_NEAR(*Input::GetMouseButtonDownTime(0), frame - 0.005, 1e-9);
    ASSERT_EQ(Input::touchCount(), 1);
    ASSERT_TRUE(Input::GetTouch(0).time.has_value());
    EXPECT_NEAR(*Input::GetTouch(0).time, frame - 0.003, 1e-9);

    // The edges' times last their frame, as the edges do.
    FrameWith({});
    EXPECT_FALSE(Input::GetKeyDownTime("Left").has_value());
    EXPECT_FALSE(Input::GetMouseButtonDownTime(0).has_value());
    // No release was sent, so the key is still held although its press time is gone.
    EXPECT_TRUE(Input::GetKey("Left"));
}

// Two presses share the frame, 10 ms and 4 ms ago. The later one must not overwrite the earlier.
TEST_F(EventTime, TheFirstPressOfAFrameKeepsItsTime) {
    FrameWith({
        {.type = PlatformEventType::KeyDown, .key = "A", .secondsAgo = 0.010},
        {.type = PlatformEventType::KeyUp, .key = "A", .secondsAgo = 0.008},
        {.type = PlatformEventType::KeyDown, .key = "A", .secondsAgo = 0.004},
    });
    ASSERT_TRUE(Input::GetKeyDownTime("A").has_value());
    EXPECT_NEAR(*Input::GetKeyDownTime("A"), engine::Time::realtimeSinceStartup() - 0.010, 1e-9);
}

TEST_F(EventTime, InputWithoutATimeHasNone) {
    // Injected, or from a platform that does not tell.
    input_.InjectKey("Up", true);
    // A pressed pointer counts as mouse button 0, which is read below.
    input_.InjectPointer({5, 5}, true);
    FrameWith({{.type = PlatformEventType::KeyDown, .key = "Down"}});
    EXPECT_TRUE(Input::GetKeyDown("Up"));
    EXPECT_FALSE(Input::GetKeyDownTime("Up").has_value());
    EXPECT_FALSE(Input::GetKeyDownTime("Down").has_value());
    EXPECT_FALSE(Input::GetMouseButtonDownTime(0).has_value());
    // A key that was not pressed gives the same empty result as a press without a time, so
    // GetKeyDown() is needed to tell them apart.
    EXPECT_FALSE(Input::GetKeyDownTime("Right").has_value()) << "not pressed at all";
}

}  // namespace
