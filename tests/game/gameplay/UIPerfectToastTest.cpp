// The big centred text: missing parts, fade in and out over its time, waiting, the Scale kind.
#include "game/gameplay/UIPerfectToast.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/gameplay/HudTestScene.h"

using game::UIPerfectToast;

namespace {

// Shows texts on the fixture's toast and samples colour, scale and position at chosen moments of
// the animation. Time moves only through stepping, so the checks read as points on a timeline that
// starts at Show. The animation flags are static and outlive a single test, which is why SetUp
// clears them.
class UIPerfectToastTest : public gameplay_test::HudTest {
protected:
    void SetUp() override {
        // Set before the first frame, because the toast takes its default colour from the text
        // then.
        toast_->textMes->SetColor(engine::Color::yellow());
        app().Step();
        UIPerfectToast::isAnimation = false;
        UIPerfectToast::waitAnimationDone = false;
    }

    float Alpha() const { return toast_->textMes->color().a; }
};

TEST_F(UIPerfectToastTest, WithoutItsTextOrRectangleItLogsAndStaysOut) {
    struct Case {
        bool text;
        const char* error;
    };
    // The second case supplies the text, so the check gets past it and reports the missing
    // rectangle instead.
    for (const Case c : {Case{false, "[PerfectToast] textMes NULL"}, Case{true, "[PerfectToast] textMesRectTransform NULL"}}) {
        engine::LogCapture log;
        engine::GameObject& object = Element("Broken", canvas_->transform(), {10, 10});
        auto& broken = object.AddComponent<UIPerfectToast>();
        if (c.text) broken.textMes = &TextOf(object);
        app().Step();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        // A broken toast must not take the place of the working one as the shared instance.
        EXPECT_EQ(UIPerfectToast::instance, toast_);
    }
}

TEST_F(UIPerfectToastTest, ShowsInItsDefaultColourFadingInAQuarterAndOutAfterThreeQuarters) {
    EXPECT_EQ(UIPerfectToast::instance, toast_);
    EXPECT_EQ(toast_->textColor, engine::Color::yellow()) << "the text's own colour is the default";
    EXPECT_EQ(toast_->textMes->text(), "");
    // A clear colour stands for "use the default", so the text comes out yellow rather than
    // invisible.
    toast_->Show("GO", 1.0f, false, engine::Color::clear());
    EXPECT_EQ(toast_->textMes->text(), "GO");
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(toast_->textMes->color().WithAlpha(1.0f), engine::Color::yellow());
    // This reaches 0.95 s, still fully opaque; the next step reaches 1.25 s, when the one-second
    // text has faded out.
    StepSeconds(0.7);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(UIPerfectToast::isAnimation);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(UIPerfectToast::isAnimation);

    toast_->Show("Sick", 1.0f, false, engine::Color::red());
    EXPECT_EQ(toast_->textMes->color().WithAlpha(1.0f), engine::Color::red());
}

TEST_F(UIPerfectToastTest, AnAnimationThatAskedToBeWaitedForIgnoresNewTextsUntilItEnds) {
    toast_->Show("Wait", 1.0f, true, engine::Color::clear());
    StepSeconds(0.5);
    toast_->Show("Skipped");
    EXPECT_EQ(toast_->textMes->text(), "Wait");
    // At 0.5 + 0.8 = 1.3 s the waited-for text is over, so the next one is accepted.
    StepSeconds(0.8);
    toast_->Show("Next", 1.0f, false, engine::Color::clear());
    EXPECT_EQ(toast_->textMes->text(), "Next");
    StepSeconds(0.3);
    toast_->Show("Cut in");
    EXPECT_EQ(toast_->textMes->text(), "Cut in") << "an animation not waited for is cut short";
}

TEST_F(UIPerfectToastTest, TheScaleKindShrinksInAndRisesAway) {
    toast_->type = game::UIAnimType::Scale;
    toast_->Show("3", 1.0f, false, engine::Color::clear());
    EXPECT_FLOAT_EQ(toast_->textMes->transform().localScale().x, 1.0f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(toast_->textMes->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0.95f);
    StepSeconds(1.0);
    // The text has risen by 100 at the end, so the zero checked below proves that a new Show puts
    // it back.
    EXPECT_FLOAT_EQ(toast_->textMesRectTransform->anchoredPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);

    toast_->Show("2", 1.0f, false, engine::Color::clear());
    // Half a second in, "2" is still running, which makes "1" a cut-in that starts at 0.55 instead
    // of 1.
    StepSeconds(0.5);
    toast_->Show("1", 1.0f, false, engine::Color::clear());
    EXPECT_FLOAT_EQ(toast_->textMes->transform().localScale().x, 0.55f) << "a cut-in starts smaller";
    EXPECT_FLOAT_EQ(toast_->textMesRectTransform->anchoredPosition().y, 0.0f);
}

}  // namespace
