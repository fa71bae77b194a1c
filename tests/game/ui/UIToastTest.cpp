// Toast times per type, repeats, loading blocker, cross-fades, game-time auto-hide, the picture.
#include "game/ui/UIToast.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/ToastBuilder.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/support/UiState.h"
#include "tests/game/ui/TweenedGameTest.h"

using game::ToastType;
using game::UIAnimStatus;
using game::UIToast;

namespace {

// Shows toasts through the static UIToast calls and reads the effect on one banner that
// ToastBuilder makes for each fixture test. A call starts the slide-in at once, a wait that
// depends on the type follows, and then the banner slides out, so the tests step simulated time to
// points just before and after those moments. The status, the alpha of the contents and the
// blocker flag are checked separately because they change at different times. Two suites without
// the fixture cover a missing toast and a rendered frame.
class UIToastTest : public testing_support::TweenedGameTest {
protected:
    void SetUp() override {
        toast_ = &game::ToastBuilder::Build(engine::GameObject::Create("Canvas").transform());
        app().Step();
    }
    float Alpha() const { return toast_->contents->alpha(); }

    UIToast* toast_ = nullptr;
};

TEST_F(UIToastTest, EachKindStaysUpForItsTimeThenLeaves) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*show)();
        ToastType type;
        double seconds;
    };
    const Case cases[] = {
        {"notice", [] { UIToast::ShowNotice("Not enought coins to unlock!"); }, ToastType::Notification, 3.0},
        {"error", [] { UIToast::ShowError("No connection"); }, ToastType::Error, 5.0},
        {"loading", [] { UIToast::ShowLoading("Loading", 2.0f); }, ToastType::Loading, 2.0},
    };
    for (const Case& c : cases) {
        c.show();
        // Read before a frame has run: the call itself starts the slide-in, and the status becomes
        // IsShow only once that has finished.
        EXPECT_EQ(toast_->Status(), UIAnimStatus::IsAnimationShow) << c.name;
        StepSeconds(0.25);
        EXPECT_EQ(toast_->Status(), UIAnimStatus::IsShow) << c.name;
        EXPECT_EQ(toast_->toastType(), c.type) << c.name;
        EXPECT_FLOAT_EQ(Alpha(), 1.0f) << c.name;
        EXPECT_EQ(toast_->IsBlocking(), c.type == ToastType::Loading) << c.name;
        // Together with the 0.25 s above this lands a quarter second before the end: for the
        // notice 0.25 + 2.5 = 2.75 s of 3. The next step reaches 3.25 s, which also leaves room
        // for the slide-out.
        StepSeconds(c.seconds - 0.5);
        EXPECT_EQ(toast_->Status(), UIAnimStatus::IsShow) << c.name << " still up";
        StepSeconds(0.5);
        EXPECT_EQ(toast_->Status(), UIAnimStatus::IsHide) << c.name << " gone";
        EXPECT_FALSE(toast_->contentTransform->gameObject().activeSelf()) << c.name;
        EXPECT_FALSE(toast_->IsBlocking()) << c.name;
    }
    // Messages are recorded in the order shown, so index 1 is the error from the second row.
    ASSERT_EQ(UIToast::history.size(), 3u);
    EXPECT_EQ(UIToast::history[1].message, "No connection");
    EXPECT_EQ(UIToast::history[1].type, ToastType::Error);
}

TEST_F(UIToastTest, TheSameNoticeAgainOnlyExtendsTheTime) {
    UIToast::ShowNotice("Saved");
    StepSeconds(2.0);
    engine::LogCapture log;
    // The blanks around the text show that the comparison ignores them; otherwise this would count
    // as a new message and cross-fade.
    UIToast::ShowNotice(" Saved ");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Sample mes... return"));
    // 4.5 s after the first call and 2.5 s after the repeat, so the banner would be gone had the
    // repeat not restarted the 3 s. The last step brings it to 3.2 s after the repeat.
    StepSeconds(2.5);
    EXPECT_EQ(toast_->Status(), UIAnimStatus::IsShow) << "3 s counted from the repeat";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "no cross-fade for the same text";
    StepSeconds(0.7);
    EXPECT_EQ(toast_->Status(), UIAnimStatus::IsHide);
}

TEST_F(UIToastTest, ANoticeOverALoadingToastReplacesTextAndTypeAndTheBlockerGoesWithIt) {
    UIToast::ShowLoading("Loading song", 10.0f);
    StepSeconds(0.3);
    UIToast::ShowNotice("Ready");
    // Type and blocker switch inside the call, with no frame in between, whereas the text waits
    // for the old one to fade out.
    EXPECT_EQ(toast_->toastType(), ToastType::Notification);
    EXPECT_FALSE(toast_->IsBlocking());
    StepSeconds(0.1);
    EXPECT_LT(Alpha(), 1.0f) << "fading out the old text";
    // 0.4 s after the call both halves of the cross-fade are over, and the new notice is still
    // well within its own time.
    StepSeconds(0.3);
    EXPECT_EQ(toast_->message->text(), "Ready");
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(toast_->Status(), UIAnimStatus::IsShow);
}

TEST_F(UIToastTest, AnEmptyMessageKeepsTheBannerTransparent) {
    UIToast::ShowLoading("", 1.0f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Blocking does not depend on the banner being visible: an empty loading toast covers the game
    // without drawing a message.
    EXPECT_TRUE(toast_->IsBlocking());
    EXPECT_FALSE(toast_->layout->enabled());
}

TEST_F(UIToastTest, AutoHideCountsGameTimeSoAPausedGameKeepsTheToast) {
    engine::Time::SetTimeScale(0.0f);
    UIToast::ShowNotice("Paused");
    // Twice the 3 s of a notice, so a wait on real time would have ended long ago.
    StepSeconds(6.0);
    EXPECT_EQ(toast_->Status(), UIAnimStatus::IsShow) << "slides in on real time, waits on game time";
    // Resuming starts the full wait of 3 s, and 3.3 s covers it and the slide-out.
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(3.3);
    EXPECT_EQ(toast_->Status(), UIAnimStatus::IsHide);
}

TEST_F(UIToastTest, AMessageWhileTheBannerLeavesBringsItBack) {
    UIToast::ShowNotice("First");
    // Just past the 3 s, so the banner has begun to leave but its object is still active. The
    // assertion below guards that premise, without which the test would only cover a fresh show.
    StepSeconds(3.05);
    ASSERT_TRUE(toast_->contentTransform->gameObject().activeSelf());
    UIToast::ShowNotice("Second");
    StepSeconds(0.5);
    EXPECT_EQ(toast_->Status(), UIAnimStatus::IsShow);
    EXPECT_TRUE(toast_->contentTransform->gameObject().activeSelf());
    EXPECT_EQ(toast_->message->text(), "Second");
    // The interrupted slide-out must not leave the banner part of the way off its resting
    // position.
    EXPECT_EQ(toast_->contentTransform->anchoredPosition(), engine::Vector2::zero());
}

TEST_F(UIToastTest, TheCloseButtonEndsTheWaitAndCloseSparesLoading) {
    UIToast::ShowLoading("Loading", 10.0f);
    StepSeconds(0.3);
    // Close leaves a loading toast alone, while the button further down ends it at about 0.6 s of
    // its 10 s.
    toast_->Close();
    StepSeconds(0.3);
    EXPECT_EQ(toast_->Status(), UIAnimStatus::IsShow);
    toast_->closeButton->onClick().Invoke();
    StepSeconds(0.3);
    EXPECT_EQ(toast_->Status(), UIAnimStatus::IsHide);
}

TEST(UIToastWithout, NoToastLogsTheTextAndShowsNothing) {
    // The case depends on no toast being registered and on an empty history, so state left by
    // earlier tests has to go first.
    testing_support::ForgottenState<testing_support::ForgetUiState> forgotten;
    engine::LogCapture log;
    UIToast::ShowError("Could not read GameData.gd");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[UIToast]"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[UIToast] Could not read GameData.gd"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[UIToast]  instance NULL"));
    EXPECT_TRUE(UIToast::history.empty());
}

TEST(UIToastPicture, ANoticeOverACanvasLooksFinished) {
    testing_support::ForgottenState<testing_support::ForgetUiState> forgotten;
    ui_test::UiWorld world;
    engine::TweenManager tweens;
    // This test has no tween fixture, so it advances its own manager each frame; without the hook
    // the banner would not slide in. The hook refers to a local, so no frame may run after the
    // test's scope ends.
    world.app().AddFrameHook(engine::FramePhase::Tweens, [&tweens] {
        tweens.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    });
    ui_test::UiWorld::AddImage("Backdrop", world.root(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {}},
                               engine::Color::FromBytes(30, 80, 110));
    ui_test::UiWorld::AddImage("Card", world.root(), {.sizeDelta = {700, 500}}, engine::Color::FromBytes(210, 210, 220));
    game::ToastBuilder::Build(engine::GameObject::Create("Toasts").transform());
    world.app().Step();
    UIToast::ShowNotice("Not enought coins to unlock!");
    world.app().Step(30);
    // To look at it: TOAST_SCREENSHOT=/tmp/toast.png game_ui_tests
    if (const char* shot = std::getenv("TOAST_SCREENSHOT")) world.backend().SavePng(shot);
    const engine::Texture frame = world.backend().ReadPixels();
    // The banner sits at the top: a pixel inside it differs from the backdrop.
    const auto at = render_test::PixelAt(frame, 270, 60);
    EXPECT_FALSE(at.Near({30, 80, 110, 255}, 8)) << at;
}

}  // namespace
