// The loading screen's bar: targets, the one step a frame, the texts and the roll-back.
#include "game/ui/UILoadGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "tests/game/ui/TweenedGameTest.h"

using game::UILoadGame;

namespace {

// Exercises the loading screen's progress bar on a hand-built view: two labels, a slider and an
// animated panel placed under the screen object. Progress is static in UILoadGame, so the tests
// set it directly, call Process, Init or DoRollBack, and read the result from that value and from
// the labels. Frames matter as much as calls, because a step without a target is taken at most
// once a frame.
class UILoadGameTest : public testing_support::TweenedGameTest {
protected:
    void SetUp() override {
        engine::GameObject& object = engine::GameObject::Create("UILoadGame");
        screen_ = &object.AddComponent<UILoadGame>();
        screen_->statusLabel = &Child("Status").AddComponent<engine::Text>();
        screen_->percentLabel = &Child("Percent").AddComponent<engine::Text>();
        screen_->processSlider = &Child("Slider").AddComponent<engine::Slider>();
        screen_->anim = &Child("Panel").AddComponent<game::UIAnimation>();
        app().Step();
    }

    engine::GameObject& Child(const char* name) {
        engine::GameObject& child = engine::GameObject::Create(name);
        engine::RectTransform::Of(child);
        child.transform().SetParent(&screen_->transform());
        return child;
    }

    std::string Percent() const { return screen_->percentLabel->text(); }
    std::string Status() const { return screen_->statusLabel->text(); }

    UILoadGame* screen_ = nullptr;
};

TEST_F(UILoadGameTest, ProcessShowsTheTargetOrOneStep) {
    struct Case {
        float before, start, end, process;
        std::string status;
        float after;
        std::string percent, shownStatus;
    };
    // A target is placed between start and end: 0.2 + (0.6 - 0.2) * 0.5 = 0.4. A process of -1
    // means no target and adds kStep to the current value instead. The rows share one screen and
    // must stay in this order, as the last two expect texts left by earlier rows.
    const std::vector<Case> cases = {
        {0.0f, 0.0f, 1.0f, 0.5f, "half", 0.5f, "50", "half"},
        {0.0f, 0.2f, 0.6f, 0.5f, "", 0.4f, "40", std::string(UILoadGame::kDefaultStatus)},
        {0.5f, 0.0f, 1.0f, -1.0f, "step", 0.5f + UILoadGame::kStep, "53", "step"},
        // From 100 on the percentage keeps its last text.
        {0.995f, 0.0f, 1.0f, -1.0f, "full", 0.995f + UILoadGame::kStep, "53", "full"},
        // Below zero nothing is shown.
        {0.5f, 0.0f, 1.0f, -0.5f, "never", -0.5f, "53", "full"},
    };
    for (const Case& c : cases) {
        UILoadGame::currentProcess = c.before;
        // A new frame for each row, or a second step in the same frame would be ignored.
        app().Step();
        screen_->Process(c.start, c.end, c.process, c.status);
        EXPECT_FLOAT_EQ(UILoadGame::currentProcess, c.after) << c.status;
        EXPECT_FLOAT_EQ(UILoadGame::lastProcess, c.before) << c.status;
        EXPECT_EQ(Percent(), c.percent) << c.status;
        EXPECT_EQ(Status(), c.shownStatus) << c.status;
    }
}

TEST_F(UILoadGameTest, StepsWithNoTargetAdvanceOnceAFrameWhoeverCalls) {
    UILoadGame::currentProcess = 0.0f;
    const int fullBar = static_cast<int>(std::lround(1.0f / UILoadGame::kStep));
    for (int frame = 0; frame < fullBar; ++frame) {
        app().Step();
        screen_->Process(0.0f, 1.0f, -1.0f, "");
        // The second call must add nothing. Progress is not capped at 1, as the 0.995 row above
        // shows, so counting both calls would end near 2.
        screen_->Process(0.0f, 1.0f, -1.0f, "");
    }
    EXPECT_NEAR(UILoadGame::currentProcess, 1.0f, 1e-5f);
    EXPECT_NEAR(screen_->processSlider->value(), 1.0f, 1e-5f);
}

TEST_F(UILoadGameTest, InitShowsAResetViewAndRollBackEndsHidden) {
    UILoadGame::currentProcess = 0.7f;
    bool shown = false;
    screen_->Init(true, [&shown] { shown = true; });
    // Read before any frame passes: Init clears the old 0.7 from the view at once, not when the
    // show ends.
    EXPECT_EQ(Percent(), "0");
    EXPECT_EQ(Status(), "");
    StepSeconds(0.5);
    EXPECT_TRUE(shown);
    // This is the screen's animation status; the fixture's own Status() returns the label's text.
    EXPECT_EQ(screen_->Status(), game::UIAnimStatus::IsShow);

    UILoadGame::currentProcess = 0.5f;
    bool done = false;
    screen_->StartCoroutine(screen_->DoRollBack([&done] { done = true; }, true, "Oops"));
    StepSeconds(2.0);
    EXPECT_TRUE(done);
    // Not an exact zero, since the last step back may go below it.
    EXPECT_LE(UILoadGame::currentProcess, 0.0f);
    EXPECT_EQ(Status(), "Oops");
    EXPECT_EQ(screen_->Status(), game::UIAnimStatus::IsHide);
}

}  // namespace
