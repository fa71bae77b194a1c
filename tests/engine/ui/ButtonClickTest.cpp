// Buttons click on a press and release over them, by mouse or finger, only while usable, and tint by state.
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Button;
using engine::Color;
using engine::TouchPhase;
using engine::Vector2;
using ui_test::UiTest;

namespace {

// Sends mouse and touch input to one button in the middle of the canvas and counts the clicks its
// listener receives. Positions are written in canvas units and go through the fixture, or through
// ScreenPoint for injected input, before they reach the event system. Input is queued first and
// takes effect when the app steps, so a test has to step between injecting and checking. The later
// tests read the image's tint to follow the button's state, and add and remove listeners.
constexpr Vector2 kInside{540, 960};
constexpr Vector2 kAlsoInside{600, 1000};
constexpr Vector2 kOutside{100, 100};

// The button is 300 by 200 around (540, 960), so it covers x from 390 to 690 and y from 860 to
// 1060. The first two points above fall within it, the third well outside.
class ButtonClickTest : public UiTest {
protected:
    ButtonClickTest() {
        image_ = &AddImage("Button", root(), {.sizeDelta = {300, 200}}, Color::white());
        button_ = &image_->gameObject().AddComponent<Button>();
        button_->onClick().AddListener(this, [this] { ++clicks_; });
        // Runs one frame before the test body, so the tests begin with the button already laid out
        // and in its normal state.
        app().Step();
    }

    engine::Image* image_ = nullptr;
    Button* button_ = nullptr;
    int clicks_ = 0;
};

}  // namespace

TEST_F(ButtonClickTest, MouseClickNeedsDownAndUpOverTheSameUsableButton) {
    struct Case {
        std::string name;
        std::function<void(Button&)> prepare;
        Vector2 down, up;
        int clicks;
    };
    // The last four cases press and release at the same good point, so the missing click can come
    // only from what the prepare step changed.
    const Case cases[] = {
        {"down and up inside", {}, kInside, kAlsoInside, 1},
        {"down inside, up outside", {}, kInside, kOutside, 0},
        {"down outside, up inside", {}, kOutside, kInside, 0},
        {"not interactable", [](Button& b) { b.SetInteractable(false); }, kInside, kInside, 0},
        {"group forbids interaction",
         [](Button& b) { b.gameObject().AddComponent<engine::CanvasGroup>().SetInteractable(false); },
         kInside, kInside, 0},
        {"button component disabled", [](Button& b) { b.SetEnabled(false); }, kInside, kInside, 0},
        {"object inactive", [](Button& b) { b.gameObject().SetActive(false); }, kInside, kInside, 0},
    };
    for (const Case& c : cases) {
        // Cases without a prepare step hold an empty function, and calling that would throw.
        if (c.prepare) c.prepare(*button_);
        clicks_ = 0;
        Drag(c.down, c.up);
        EXPECT_EQ(clicks_, c.clicks) << c.name;
        // Undo whatever the case changed.
        image_->gameObject().SetActive(true);
        // The cases share one button, so each flag has to go back to true or the following cases
        // would fail for the wrong reason.
        button_->SetEnabled(true);
        button_->SetInteractable(true);
        // The group is destroyed immediately, so that it no longer forbids interaction when the
        // next case runs.
        if (auto* group = image_->GetComponent<engine::CanvasGroup>()) engine::Object::DestroyImmediate(*group);
    }
}

TEST_F(ButtonClickTest, DownAndUpInOneFrameStillClicksOnce) {
    Press(kInside);
    Release(kInside);
    // Press and release are both queued before any frame runs. The extra frames give them time to
    // be handled and show that the click does not repeat.
    app().Step(3);
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonClickTest, FingersClickLikeTheMouseButCancelledTouchesDoNot) {
    // Touches are injected in screen pixels, so the canvas point is converted first.
    const Vector2 at = ScreenPoint(kInside);
    input().InjectTouch(0, at, TouchPhase::Began);
    app().Step();
    input().InjectTouch(0, at, TouchPhase::Ended);
    app().Step();
    EXPECT_EQ(clicks_, 1);

    input().InjectTouch(0, at, TouchPhase::Began);
    app().Step();
    // The finger is still over the button, so the phase alone decides that this is no click; the
    // count stays at 1.
    input().InjectTouch(0, at, TouchPhase::Canceled);
    app().Step();
    EXPECT_EQ(clicks_, 1) << "a cancelled touch";

    // A tap that begins and ends between two frames is seen over two frames, and still clicks.
    input().InjectTouch(1, at, TouchPhase::Began);
    input().InjectTouch(1, at, TouchPhase::Ended);
    app().Step(2);
    EXPECT_EQ(clicks_, 2);

    // While a finger is down the mouse is left alone.
    input().InjectTouch(2, ScreenPoint(kOutside), TouchPhase::Began);
    app().Step();
    // Finger 2 is still down outside the button, so a full mouse click over the button must leave
    // the count at 2.
    Press(kInside);
    Release(kInside);
    app().Step();
    EXPECT_EQ(clicks_, 2);
}

TEST_F(ButtonClickTest, TwoFingersClickTwoButtons) {
    // Placed 400 units from the first button and only 200 high, so the two do not overlap.
    auto& otherImage = AddImage("Other", root(), {.anchoredPosition = {0, 400}, .sizeDelta = {300, 200}},
                                Color::white());
    int otherClicks = 0;
    // The counter is a local captured by reference, so this button must not be clicked after the
    // test body returns.
    otherImage.gameObject().AddComponent<Button>().onClick().AddListener(nullptr, [&otherClicks] { ++otherClicks; });
    app().Step();
    const Vector2 first = ScreenPoint(kInside);
    const Vector2 second = ScreenPoint(kInside + Vector2{0, 400});
    input().InjectTouch(0, first, TouchPhase::Began);
    input().InjectTouch(1, second, TouchPhase::Began);
    app().Step();
    // The second finger lifts first. Its click must go to its own button while the first button is
    // still held, which shows that presses are kept per finger.
    input().InjectTouch(1, second, TouchPhase::Ended);
    app().Step();
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks_, 0);
    input().InjectTouch(0, first, TouchPhase::Ended);
    app().Step();
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ButtonClickTest, TintFollowsHoverPressAndDisabledStates) {
    // Expected colours are taken from the button, so the test does not depend on the default
    // palette.
    const engine::ColorBlock colors = button_->colors();
    EXPECT_EQ(image_->tint(), colors.normalColor);
    // The second argument says whether the mouse button is held; false makes this a plain hover.
    input().InjectPointer(ScreenPoint(kInside), false);
    app().Step();
    EXPECT_EQ(image_->tint(), colors.highlightedColor);
    Press(kInside);
    app().Step();
    EXPECT_EQ(image_->tint(), colors.pressedColor);
    // Dragged off while held: no longer pressed-looking.
    input().InjectPointer(ScreenPoint(kOutside), true);
    app().Step();
    EXPECT_EQ(image_->tint(), colors.normalColor);
    Release(kOutside);
    app().Step();

    // The button's own flag is left alone: a group that forbids interaction is enough to show the
    // disabled colour.
    image_->gameObject().AddComponent<engine::CanvasGroup>().SetInteractable(false);
    app().Step();
    EXPECT_EQ(image_->tint(), colors.disabledColor);
    // The tint multiplies the colour the game set; it does not replace it.
    EXPECT_EQ(image_->color(), Color::white());
}

TEST_F(ButtonClickTest, ListenersCanBeRemovedByTheirOwner) {
    int other = 0;
    // The listener is kept in a variable because the same object is needed again to remove it.
    const auto listener = engine::UIEvent<>::Listener(&other, [&other] { ++other; });
    button_->onClick().AddListener(listener);
    Tap(kInside);
    button_->onClick().RemoveListener(listener);
    // The first tap reached both listeners and this one only the fixture's, hence 1 and 2.
    Tap(kInside);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(clicks_, 2);
}
