// Scroll views move their content by drag, position and wheel within bounds, glide on, and clip what lies outside.
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Color;
using engine::ScrollRect;
using engine::Vector2;
using render_test::PixelAt;
using render_test::kBlack;
using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;
using render_test::Rgba;
using ui_test::UiTest;

namespace {

// A 400x400 view in the middle of the canvas (x 340..740, y 760..1160) over a 400x1200 column
// of three 400x400 cards, red, green and blue from the top, the green one a button.
class ScrollRectTest : public UiTest {
protected:
    // The tests start at the top of the list with clamped movement and no inertia, so that
    // positions follow exactly from the input; those about gliding and springing switch these
    // settings themselves.
    ScrollRectTest() {
        auto& view = AddImage("Scroll View", root(), {.sizeDelta = {400, 400}}, Color::clear());
        view.gameObject().AddComponent<engine::RectMask2D>();
        scroll_ = &view.gameObject().AddComponent<ScrollRect>();
        // Pinned by its top edge to the top of the view, so an anchored y of 0 shows the start of
        // the list. The value grows as the content moves up, to at most 1200 - 400 = 800.
        content_ = &AddElement("Content", view.transform(), {.anchorMin = {0, 1}, .anchorMax = {1, 1},
                                                             .pivot = {0.5f, 1}, .sizeDelta = {0, 1200}});
        auto& column = content_->gameObject().AddComponent<engine::VerticalLayoutGroup>();
        column.SetChildForceExpandHeight(false);
        column.SetChildForceExpandWidth(false);
        for (const Color colour : {Color::red(), Color::green(), Color::blue()})
            AddImage("Card", content_->transform(), {.sizeDelta = {400, 400}}, colour);
        // Child 1 is the green card, since the cards are added from top to bottom.
        content_->transform().GetChild(1).gameObject().AddComponent<engine::Button>().onClick().AddListener(
            this, [this] { ++clicks_; });
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
        scroll_->SetMovementType(ScrollRect::MovementType::Clamped);
        scroll_->SetInertia(false);
        scroll_->onValueChanged().AddListener(this, [this](Vector2 at) { lastValue_ = at; });
        // Lays out and draws once, so tests can read these pixels back or send input straight
        // away.
        Frame();
    }

    // A held pointer moved through canvas points, one frame each.
    void Hold(std::initializer_list<Vector2> points) {
        // Leaves the pointer down after the last point, so calls can be chained into one drag. The
        // test has to end it with Release.
        for (const Vector2 p : points) {
            input().InjectPointer(ScreenPoint(p), true);
            app().Step();
        }
    }

    ScrollRect* scroll_ = nullptr;
    engine::RectTransform* content_ = nullptr;
    int clicks_ = 0;
    // Starts outside the normalized range of 0 to 1, so a missing notice cannot pass for a real
    // value.
    Vector2 lastValue_{-1, -1};
};

}  // namespace

TEST_F(ScrollRectTest, NormalizedPositionRunsFromTheBottomToTheTop) {
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1.0f);
    // The normalized value runs against the anchored position: 1 is an offset of 0, and 0 is the
    // full 800.
    scroll_->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 800);
    scroll_->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 400);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0.5f);
    // The position can be read back at once, whereas the notice to the listener is checked after a
    // step.
    app().Step();
    EXPECT_FLOAT_EQ(lastValue_.y, 0.5f);
    // The middle card fills the view.
    EXPECT_EQ(PixelAt(Frame(), 270, 480), kGreen);
}

TEST_F(ScrollRectTest, ContentOutsideTheViewIsNeitherDrawnNorHit) {
    // Reads the frame drawn by the constructor. At half scale pixel y 400 is canvas y 1120, inside
    // the view, and pixel y 620 is canvas y 680, where the green card would lie (360..760).
    const auto frame = backend().ReadPixels();
    EXPECT_EQ(PixelAt(frame, 270, 400), kRed) << "inside the view";
    EXPECT_EQ(PixelAt(frame, 270, 620), kBlack) << "the green card below the view is clipped";
    // On the hidden part of the green button, so clipping has to block hits as well as drawing.
    Tap({540, 660});
    EXPECT_EQ(clicks_, 0);
}

TEST_F(ScrollRectTest, DraggingMovesTheContentWithinItsBounds) {
    Press({540, 960});
    app().Step();
    // The drag begins past the threshold (10 pixels, 20 units), then follows the pointer.
    Hold({{540, 1000}, {540, 1100}});
    // Measured from 1000, where the drag began, not from the press at 960, which would give 140.
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 100);
    // The pointer is now 1000 units past the start of the drag, more than the 800 available. On
    // the way back to 0 it asks for -1000 and stops at the other bound.
    Hold({{540, 2000}});
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 800) << "clamped at the bottom";
    Hold({{540, 0}});
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 0) << "clamped at the top";
    Release({540, 0});
    app().Step();
}

TEST_F(ScrollRectTest, AScrollOverAButtonDoesNotClickIt) {
    // Half way down, the green button lies under the middle of the canvas. The plain tap first
    // shows that it can be clicked there.
    scroll_->SetVerticalNormalizedPosition(0.5f);
    app().Step();
    Tap({540, 960});
    EXPECT_EQ(clicks_, 1);

    Press({540, 960});
    app().Step();
    // Moves 50 units, past the drag threshold, and returns to the starting point. The release is
    // over the same button as the press, so the drag alone is what rules out a click.
    Hold({{540, 1010}, {540, 960}});
    Release({540, 960});
    app().Step();
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesOnAndSlowsDown) {
    scroll_->SetInertia(true);
    Press({540, 800});
    app().Step();
    // Steady upward movement of 30 units a frame, which gives the content a speed to carry on with
    // after the release.
    Hold({{540, 830}, {540, 860}, {540, 890}, {540, 920}});
    Release({540, 920});
    app().Step();
    const float released = content_->anchoredPosition().y;
    const float speed = scroll_->velocity().y;
    EXPECT_GT(speed, 0.0f);
    app().Step(30);
    EXPECT_GT(content_->anchoredPosition().y, released);
    EXPECT_LT(scroll_->velocity().y, speed);
    // Under one unit a second it stops: within five seconds from this speed.
    app().Step(300);
    // An exact zero: slowing down by a share each frame would merely approach it, so the speed has
    // to be cut off at the end.
    EXPECT_EQ(scroll_->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAfterAnOverDrag) {
    scroll_->SetMovementType(ScrollRect::MovementType::Elastic);
    Press({540, 960});
    app().Step();
    // Dragging down at the top of the list pulls the content below its bound, to a negative y. The
    // pointer travels 200 units from where the drag began at 900.
    Hold({{540, 900}, {540, 700}});
    const float over = content_->anchoredPosition().y;
    EXPECT_LT(over, 0.0f);
    EXPECT_GT(over, -200.0f) << "the rubber band gives less than the pointer moved";
    Release({540, 700});
    // With the pointer released, sixty steps have to bring the content back to within half a unit
    // of the bound.
    app().Step(60);
    EXPECT_NEAR(content_->anchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, TheWheelScrollsTheContentUnderThePointer) {
    scroll_->SetScrollSensitivity(50);
    // Places the pointer over the view without pressing, because the wheel acts on what lies under
    // it.
    input().InjectPointer(ScreenPoint({540, 960}), false);
    engine::PlatformEvent wheel{.type = engine::PlatformEventType::MouseWheel};
    // Two notches at a sensitivity of 50 move the content 100 units. A negative wheel value raises
    // the anchored y.
    wheel.wheel = {0, -2};
    input().Feed(wheel);
    app().Step();
    EXPECT_FLOAT_EQ(content_->anchoredPosition().y, 100) << "towards the user: further down the list";
}
