// Touches: phases over frames, quick taps seen whole, small reused finger ids, bottom-left pixels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/core/EngineFixture.h"

using engine::Input;
using engine::InputSystem;
using engine::PlatformEventType;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Follows touches from the first contact to their removal, one Step() at a time. Finger() sends
// platform events with any id and top-left pixels, which the system turns into small ids and
// bottom-left pixels; InjectTouch() gives the id, position and phase directly. A touch that ended
// or was canceled stays readable for one frame and is then dropped.
class Touches : public testing_support::EngineTest {
protected:
    // Collects the touches in index order, which is the order of touching and not of finger id.
    static std::vector<Touch> All() {
        std::vector<Touch> all;
        for (int i = 0; i < Input::touchCount(); ++i) all.push_back(Input::GetTouch(i));
        return all;
    }
    void Finger(PlatformEventType type, std::int64_t sdlId, Vector2 topLeft) {
        input_.Feed({.type = type, .fingerId = sdlId, .position = topLeft});
    }

    InputSystem input_{app()};
};

TEST_F(Touches, PhasesFollowTheFingerFrameByFrame) {
    input_.InjectTouch(0, {50.0f, 60.0f}, TouchPhase::Began);
    app().Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // No event arrives in this frame, so the touch goes from Began to Stationary by itself.
    app().Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    input_.InjectTouch(0, {55.0f, 60.0f}, TouchPhase::Moved);
    app().Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{55.0f, 60.0f}));
    input_.InjectTouch(0, {55.0f, 60.0f}, TouchPhase::Ended);
    app().Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Ended was seen in one frame; this Step() removes the touch, and index 0 is then out of
    // range.
    app().Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

// A touch has only one phase per frame, so the end is held back a frame and the tap is not lost.
// Began already shows the last position: x 12 and y 960 - 10 = 950.
TEST_F(Touches, TapWithinOneFrameBeginsThenEndsNextFrame) {
    Finger(PlatformEventType::TouchDown, 77, {10.0f, 10.0f});
    Finger(PlatformEventType::TouchMotion, 77, {12.0f, 10.0f});
    Finger(PlatformEventType::TouchUp, 77, {12.0f, 10.0f});
    app().Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{12.0f, 950.0f}));
    app().Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    app().Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(Touches, PlatformFingersGetTheLowestFreeIdInOrderOfTouching) {
    Finger(PlatformEventType::TouchDown, 9001, {0.0f, 0.0f});
    Finger(PlatformEventType::TouchDown, 42, {100.0f, 0.0f});
    app().Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    Finger(PlatformEventType::TouchUp, 9001, {0.0f, 0.0f});
    app().Step();
    // The first Step() shows the touch as Ended and the second drops it, which frees id 0 for the
    // next finger.
    app().Step();
    Finger(PlatformEventType::TouchDown, 5, {200.0f, 0.0f});
    app().Step();
    const auto all = All();
    ASSERT_EQ(all.size(), 2u);
    // The older finger keeps id 1 and comes first; the new one takes the free id 0 but is listed
    // after it. An index must therefore not be used as a finger id.
    EXPECT_EQ(all[0].fingerId, 1);
    EXPECT_EQ(all[1].fingerId, 0);
    EXPECT_EQ(all[1].position.x, 200.0f);
}

// Only a down event starts a touch, so a motion or release without one creates nothing.
TEST_F(Touches, MotionOfAnUnknownFingerIsIgnored) {
    Finger(PlatformEventType::TouchMotion, 3, {1.0f, 1.0f});
    Finger(PlatformEventType::TouchUp, 3, {1.0f, 1.0f});
    app().Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(Touches, CanceledTouchReadsCanceledOnce) {
    input_.InjectTouch(2, {1.0f, 2.0f}, TouchPhase::Began);
    app().Step();
    input_.InjectTouch(2, {1.0f, 2.0f}, TouchPhase::Canceled);
    app().Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // An injected id is kept as given: 2 stays 2 although 0 and 1 are free.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    app().Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
