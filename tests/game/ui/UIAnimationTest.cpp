// Show/hide status cycle, callbacks, queued hides, slides with playback, child cascade.
#include "game/ui/UIAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ui/TweenedGameTest.h"

using game::UIAnimation;
using game::UIAnimStatus;

namespace {

// Drives UIAnimation components through shows, hides and slides on the manual clock, checking
// status, activity, opacity, position and callback order. Each element is built under one canvas
// and reports its status changes into a shared list, while the tests' callbacks append letters to
// a shared string, so both record order as well as occurrence. Frames are stepped by hand, and the
// inherited tween manager advances the animations in them. Most tests step once before showing
// anything, because the hide at start happens in that first frame.
class UIAnimationTest : public testing_support::TweenedGameTest {
protected:
    void SetUp() override {
        canvas_ = &engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
        UIAnimation::hooks = UIAnimation::DefaultHooks();
    }
    // The hooks are static and a test may install lambdas that refer to its own local variables,
    // so they must be replaced before another test can call them.
    void TearDown() override { UIAnimation::hooks = UIAnimation::DefaultHooks(); }

    // Without a parent the element goes directly under the canvas, which gives slides a screen
    // size to measure against.
    UIAnimation& Element(const std::string& name, engine::Transform* parent = nullptr) {
        auto& object = engine::GameObject::Create(name, parent ? *parent : canvas_->transform());
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.SetSizeDelta({200.0f, 100.0f});
        auto& anim = object.AddComponent<UIAnimation>();
        // Entries read name:number. In these tests 1 is IsAnimationShow, 3 is IsShow and 0 is
        // IsHide, with 2 reported while a hide is running, so a full cycle gives 1, 3, 2, 0.
        anim.OnStatusChanged.Add({this, [this, &anim](UIAnimStatus s) {
                                      statuses_.push_back(anim.name() + ":" + std::to_string(static_cast<int>(s)));
                                  }});
        return anim;
    }

    engine::Canvas* canvas_ = nullptr;
    std::vector<std::string> statuses_;
    std::string calls_;
};

TEST_F(UIAnimationTest, FadeInRunsInRealTimeThroughTheStatusesWithCallbacksInOrder) {
    UIAnimation& panel = Element("panel");
    panel.OnStart = {[this] { calls_ += "S"; }};
    panel.OnShowCompleted = {[this] { calls_ += "C"; }};
    app().Step();
    ASSERT_FALSE(panel.gameObject().activeSelf()) << "hidden at start";
    // With game time stopped, the fade can finish only if it runs on unscaled time.
    engine::Time::SetTimeScale(0);

    panel.Show([this] { calls_ += "s"; }, [this] { calls_ += "c"; }, false);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(panel.Status(), UIAnimStatus::IsAnimationShow);
    EXPECT_FLOAT_EQ(panel.GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    // This is 15 frames, since 0.25 * 60 + 0.5 is cut down to 15.
    StepSeconds(0.25);
    EXPECT_EQ(panel.Status(), UIAnimStatus::IsShow);
    EXPECT_FLOAT_EQ(panel.GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    // At each end the callback passed to Show runs before the element's own: s then S at the
    // start, c then C on completion.
    EXPECT_EQ(calls_, "sScC");
    EXPECT_EQ(statuses_, (std::vector<std::string>{"panel:1", "panel:3"}));

    calls_.clear();
    panel.Show([this] { calls_ += "s"; }, [this] { calls_ += "c"; }, false);
    app().Step(30);
    EXPECT_EQ(calls_, "") << "showing a shown element does nothing";
}

// A hide asked for during the show is kept, not dropped. The show reaches IsShow first, then the
// hide runs by itself without a second call.
TEST_F(UIAnimationTest, HideDuringShowWaitsForTheShowThenRunsTheOneShotCallback) {
    UIAnimation& panel = Element("panel");
    app().Step();
    // The third callback is kept for the end of the next hide and runs after the one given to
    // Hide, hence "honce".
    panel.Show(nullptr, nullptr, [this] { calls_ += "once"; }, false);
    app().Step(3);
    panel.Hide([this] { calls_ += "h"; });
    app().Step(3);
    EXPECT_EQ(panel.Status(), UIAnimStatus::IsAnimationShow);
    // 36 frames leave room for the rest of the show and the whole of the queued hide.
    StepSeconds(0.6);
    EXPECT_EQ(panel.Status(), UIAnimStatus::IsHide);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_EQ(calls_, "honce");
    EXPECT_EQ(statuses_, (std::vector<std::string>{"panel:1", "panel:3", "panel:2", "panel:0"}));

    calls_.clear();
    // A second full cycle with no callbacks would expose a one-shot callback that had been kept
    // after its first run.
    panel.Show();
    StepSeconds(0.3);
    panel.Hide();
    StepSeconds(0.3);
    EXPECT_EQ(calls_, "") << "the one-shot callback ran once";
}

TEST_F(UIAnimationTest, WithoutHideAtEndTheElementStaysActiveAndTransparent) {
    UIAnimation& panel = Element("panel");
    // Only the deactivation is switched off: the status still ends at IsHide and the fade still
    // reaches zero.
    panel.hideAtEnd = false;
    app().Step();
    panel.Show();
    StepSeconds(0.3);
    panel.Hide();
    StepSeconds(0.3);
    EXPECT_EQ(panel.Status(), UIAnimStatus::IsHide);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(panel.GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
}

TEST_F(UIAnimationTest, ShowAskedBeforeTheFirstFrameIsNotUndoneByHideAtStart) {
    UIAnimation& panel = Element("panel");
    // No frame is stepped before this call, so the element's start-up runs with a show already
    // under way and must not deactivate it.
    panel.Show();
    StepSeconds(0.3);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(panel.Status(), UIAnimStatus::IsShow);
}

TEST_F(UIAnimationTest, SlidesStartAndEndAtTheChosenEdgesWithPlayback) {
    // Element 200x100 with a centred pivot: half the canvas plus half the element.
    const engine::Vector2 screen = canvas_->size();
    // At this height the element is just out of view: its centre lies 50 above the canvas edge and
    // its half height is 50, so its lower edge touches that edge.
    const float top = screen.y / 2 + 50.0f;
    const float right = screen.x / 2 + 100.0f;
    struct Case {
        const char* name;
        bool in;
        bool playback;
        engine::Vector2 expected;
    };
    // Playback swaps the edges. A slide in normally begins at startPos and a slide out ends at
    // endPos; with playback the slide in begins at endPos and the slide out ends at startPos.
    const Case cases[] = {
        {"slide in from startPos", true, false, {0.0f, top}},
        {"slide in with playback from endPos", true, true, {right, 0.0f}},
        {"slide out to endPos", false, false, {right, 0.0f}},
        {"slide out with playback to startPos", false, true, {0.0f, top}},
    };
    for (const Case& c : cases) {
        UIAnimation& panel = Element(c.name);
        panel.animationIn = UIAnimation::Type::SlideIn;
        panel.animationOut = UIAnimation::Type::SlideOut;
        panel.startPos = UIAnimation::MovePosition::TopScreenEdge;
        panel.endPos = UIAnimation::MovePosition::RightScreenEdge;
        // Keeps the element active after a slide out, so only its position is under test.
        panel.hideAtEnd = false;
        auto& rect = *panel.GetComponent<engine::RectTransform>();
        if (c.in) {
            panel.Play(UIAnimation::Type::SlideIn, c.playback, nullptr, nullptr, nullptr);
            // Checked before any frame is stepped: Play itself must put the element at the edge,
            // or it would be seen at its resting place first.
            EXPECT_EQ(rect.anchoredPosition(), c.expected) << c.name << " (start)";
            StepSeconds(0.3);
            EXPECT_EQ(rect.anchoredPosition(), engine::Vector2::zero()) << c.name << " (end)";
        } else {
            panel.Play(UIAnimation::Type::SlideOut, c.playback, nullptr, nullptr, nullptr);
            StepSeconds(0.3);
            EXPECT_EQ(rect.anchoredPosition(), c.expected) << c.name;
        }
    }
}

TEST_F(UIAnimationTest, ChildrenShowAfterTheParentExceptThoseThatDoNotPlayWithIt) {
    UIAnimation& parent = Element("parent");
    UIAnimation& child = Element("child", &parent.transform());
    UIAnimation& loner = Element("loner", &parent.transform());
    loner.dontPlayWithParent = true;
    app().Step();
    parent.Show(nullptr, [this] { calls_ += "done"; }, false);
    // Long enough for the parent's own fade, but its completion callback is still held back
    // because the child has yet to show.
    StepSeconds(0.25);
    EXPECT_EQ(child.Status(), UIAnimStatus::IsHide) << "children start when the parent has finished";
    EXPECT_EQ(calls_, "");
    StepSeconds(0.3);
    EXPECT_EQ(calls_, "done");
    EXPECT_EQ(parent.Status(), UIAnimStatus::IsShow);
    EXPECT_EQ(child.Status(), UIAnimStatus::IsShow);
    EXPECT_TRUE(child.gameObject().activeInHierarchy());
    EXPECT_EQ(loner.Status(), UIAnimStatus::IsHide);
    EXPECT_FALSE(loner.gameObject().activeSelf());
}

TEST_F(UIAnimationTest, ShowIsDroppedWhileAnotherOfItsNavigationTypeIsAnimatingIn) {
    UIAnimation& popup = Element("popup");
    popup.navigation = UIAnimation::NavigationType::Popup;
    std::vector<UIAnimation*> registered;
    // Both lambdas refer to the local list above, so they are valid only during this test;
    // TearDown replaces them.
    UIAnimation::hooks.registerPopup = [&registered](UIAnimation& anim) { registered.push_back(&anim); };
    UIAnimation::hooks.isPopupShowing = [&registered](UIAnimation::NavigationType type) {
        // Only a show still in progress blocks another; a registered popup that has reached IsShow
        // does not count.
        for (UIAnimation* anim : registered)
            if (anim->Navigation() == type && anim->Status() == UIAnimStatus::IsAnimationShow) return true;
        return false;
    };
    UIAnimation& other = Element("other");
    other.navigation = UIAnimation::NavigationType::Popup;
    app().Step();

    popup.Show();
    // Called in the same frame, when the first popup is already in IsAnimationShow. The request is
    // dropped and not queued: once the first has finished, this one is still hidden and was never
    // registered.
    other.Show();
    StepSeconds(0.3);
    EXPECT_EQ(popup.Status(), UIAnimStatus::IsShow);
    EXPECT_EQ(other.Status(), UIAnimStatus::IsHide);
    EXPECT_EQ(registered, (std::vector<UIAnimation*>{&popup}));
}

}  // namespace
