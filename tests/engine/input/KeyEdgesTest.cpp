// Keys: down and up edges last exactly one frame, held in between; the back key is Escape.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/engine/core/EngineFixture.h"

using engine::Input;
using engine::InputSystem;
using engine::PlatformEvent;
using engine::PlatformEventType;

namespace {

// Follows keys through the frames of an application, from queued events to the static reads on
// Input. Events given by Feed(), InjectKey() or the event source take effect in the Input phase of
// the next Step(), and the tests read the state after it. Down and up show for that one frame,
// while held lasts until the release. The tests at the end cover how long an InputSystem lives:
// how Input reads without one, that a second is refused, and that a destroyed one can be replaced.
class KeyEdges : public testing_support::EngineTest {
protected:
    // The three answers for one key at one moment, compared as a whole so that a wrong extra edge
    // fails as well as a missing one.
    struct Seen {
        bool down, held, up;
        bool operator==(const Seen&) const = default;
    };
    static Seen Read(std::string_view key) { return {Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key)}; }

    InputSystem input_{app()};
};

TEST_F(KeyEdges, PressHoldAndReleaseAcrossFrames) {
    input_.InjectKey("Left", true);
    // Applied only in the next Input phase.
    EXPECT_EQ(Read("Left"), (Seen{false, false, false}));
    app().Step();
    EXPECT_EQ(Read("Left"), (Seen{true, true, false}));
    app().Step();
    EXPECT_EQ(Read("Left"), (Seen{false, true, false}));
    input_.InjectKey("Left", false);
    app().Step();
    EXPECT_EQ(Read("Left"), (Seen{false, false, true}));
    app().Step();
    EXPECT_EQ(Read("Left"), (Seen{false, false, false}));
}

// Held tells the state after all the frame's events, so a quick tap reads down and up but not
// held. Code that polls only GetKey() would miss it.
TEST_F(KeyEdges, DownAndUpInOneFrameShowBothEdgesButNotHeld) {
    input_.InjectKey("Space", true);
    input_.InjectKey("Space", false);
    app().Step();
    EXPECT_EQ(Read("Space"), (Seen{true, false, true}));
}

TEST_F(KeyEdges, PlatformRepeatsAreNotNewPresses) {
    input_.Feed({.type = PlatformEventType::KeyDown, .key = "A"});
    app().Step();
    // The key stays held, but a repeat must not raise the down edge again.
    input_.Feed({.type = PlatformEventType::KeyDown, .key = "A", .repeat = true});
    app().Step();
    EXPECT_EQ(Read("A"), (Seen{false, true, false}));
    // A second down without an up is not a press either.
    input_.InjectKey("A", true);
    app().Step();
    EXPECT_EQ(Read("A"), (Seen{false, true, false}));
}

TEST_F(KeyEdges, NamesIgnoreLetterCaseAndKeysAreIndependent) {
    input_.Feed({.type = PlatformEventType::KeyDown, .key = "D"});
    app().Step();
    EXPECT_TRUE(Input::GetKey("d"));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_FALSE(Input::GetKey("Right"));
    // Only letter case is ignored: a trailing space makes it another key.
    EXPECT_FALSE(Input::GetKey("D "));
}

TEST_F(KeyEdges, BackKeyIsEscapeForOneFrame) {
    input_.Feed({.type = PlatformEventType::KeyDown, .key = "Escape"});
    app().Step();
    EXPECT_TRUE(Input::backKeyDown());
    // The key is still down in this frame; backKeyDown() follows the press edge, not the hold.
    app().Step();
    EXPECT_FALSE(Input::backKeyDown());
}

TEST_F(KeyEdges, EventSourceIsReadInTheSameInputPhase) {
    bool sent = false;
    // The source returns its event on the first call only. It holds a reference to sent, so it may
    // be called only while this test body runs.
    input_.SetEventSource([&sent] {
        std::vector<PlatformEvent> events;
        if (!sent) events.push_back({.type = PlatformEventType::KeyDown, .key = "Return"});
        sent = true;
        return events;
    });
    app().Step();
    EXPECT_TRUE(Input::GetKeyDown("Return"));
}

TEST_F(KeyEdges, TypedTextLastsOneFrame) {
    input_.Feed({.type = PlatformEventType::TextInput, .text = "h\xC3\xA9"});
    // Text from both routes joins in order of arrival, and the two UTF-8 bytes of the accented
    // letter pass through unchanged.
    input_.InjectText("!");
    app().Step();
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9!");
    app().Step();
    EXPECT_EQ(Input::inputString(), "");
}

// No fixture here, so no InputSystem exists. State reads fall back to false or zero, but asking
// for a touch by index still throws.
TEST(InputWithoutSystem, ReadsNothingHeld) {
    EXPECT_FALSE(Input::GetKey("Left"));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

// The fixture's input_ is already alive, so building another must throw.
TEST_F(KeyEdges, OnlyOneSystemAtATime) { EXPECT_THROW(InputSystem{app()}, std::logic_error); }

TEST(InputSystemLifetime, AGoneSystemLeavesNoHookAndMakesRoomForANewOne) {
    engine::Application app(std::make_unique<engine::ManualClock>());
    {
        InputSystem first(app);
        // This event is still queued when the system is destroyed; the Step() below must neither
        // call into the dead system nor apply the press.
        first.InjectKey("A", true);
    }
    app.Step();
    EXPECT_FALSE(Input::GetKey("A"));
    InputSystem second(app);
    second.InjectKey("B", true);
    app.Step();
    EXPECT_TRUE(Input::GetKey("B"));
}

}  // namespace
