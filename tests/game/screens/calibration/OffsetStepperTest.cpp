// The settings' offset control: a press steps 5 ms, a held button repeats without an extra step
// on release, and the label shows the stored value, wherever it was stored from.
#include "game/screens/calibration/OffsetStepper.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "tests/game/support/LocalizationState.h"
#include "tests/game/ui/TweenedGameTest.h"

namespace {

using game::OffsetStepper;

class OffsetStepperTest : public testing_support::TweenedGameTest {
    testing_support::ForgottenState<testing_support::ForgetLocalizationState> forgotten_;

protected:
    OffsetStepperTest() {
        engine::GameObject& row = engine::GameObject::Create("AudioOffset");
        stepper_ = &row.AddComponent<OffsetStepper>();
        minus_ = &engine::GameObject::Create("Minus", row.transform()).AddComponent<engine::Button>();
        plus_ = &engine::GameObject::Create("Plus", row.transform()).AddComponent<engine::Button>();
        label_ = &engine::GameObject::Create("Value", row.transform()).AddComponent<engine::Text>();
        stepper_->minusButton.Reset(minus_);
        stepper_->plusButton.Reset(plus_);
        stepper_->valueText.Reset(label_);
        stepper_->read = [this] { return stored_; };
        stepper_->write = [this](int ms) { stored_ = std::clamp(ms, -500, 500); };
        app().Step();
    }

    // Pressed and released over the button, `frames` apart.
    void Press(engine::Button& button, int frames) {
        engine::PointerEventData pointer;
        button.OnPointerEnter(pointer);
        button.OnPointerDown(pointer);
        app().Step(frames);
        button.OnPointerUp(pointer);
        button.OnPointerClick(pointer);
        app().Step();
    }

    OffsetStepper* stepper_ = nullptr;
    engine::Button* minus_ = nullptr;
    engine::Button* plus_ = nullptr;
    engine::Text* label_ = nullptr;
    int stored_ = 0;
};

TEST_F(OffsetStepperTest, APressStepsFiveMsAndTheLabelSignsIt) {
    EXPECT_EQ(label_->text(), "0 ms");
    Press(*plus_, 1);
    Press(*plus_, 1);
    EXPECT_EQ(stored_, 10);
    EXPECT_EQ(label_->text(), "+10 ms");
    Press(*minus_, 1);
    Press(*minus_, 1);
    Press(*minus_, 1);
    EXPECT_EQ(stored_, -5);
    EXPECT_EQ(label_->text(), "-5 ms");

    stored_ = 498;
    Press(*plus_, 1);
    Press(*plus_, 1);
    EXPECT_EQ(stored_, 500) << "the write keeps it in range";
    EXPECT_EQ(label_->text(), "+500 ms");
}

TEST_F(OffsetStepperTest, AHeldButtonRepeatsAndItsReleaseAddsNoStep) {
    // Held 1 s: the first repeat at 0.45 s, then one every 0.06 s up to 1 s.
    const int repeats = 1 + static_cast<int>((1.0f - OffsetStepper::kRepeatDelay) / OffsetStepper::kRepeatInterval);
    Press(*plus_, 60);
    EXPECT_EQ(stored_, repeats * OffsetStepper::kStepMs);

    stored_ = 0;
    Press(*plus_, 20);
    EXPECT_EQ(stored_, 5) << "a press shorter than the delay is one step, on release";

    // Dragged off the button, the hold waits; released off it, nothing is clicked.
    stored_ = 0;
    engine::PointerEventData pointer;
    minus_->OnPointerEnter(pointer);
    minus_->OnPointerDown(pointer);
    minus_->OnPointerExit(pointer);
    app().Step(60);
    minus_->OnPointerUp(pointer);
    app().Step();
    EXPECT_EQ(stored_, 0);
    Press(*minus_, 1);
    EXPECT_EQ(stored_, -5) << "the next press starts afresh";
}

TEST_F(OffsetStepperTest, TheLabelFollowsAValueStoredElsewhere) {
    stored_ = 35;
    app().Step();
    EXPECT_EQ(label_->text(), "+35 ms");
}

}  // namespace
