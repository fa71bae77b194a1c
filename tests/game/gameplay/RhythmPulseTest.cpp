// Decorations on the rhythm signal: the speaker's slow breath and kick, the scaler's squeeze, and silence once disabled.
#include "game/gameplay/UIScaleWithRhyth.h"
#include "game/gameplay/UISpeaker.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/gameplay/SpectrumExtend.h"
#include "tests/game/support/GameplayState.h"
#include "tests/game/ui/TweenedGameTest.h"

namespace {

// Fixture on the tweened base, so the tests advance scale tweens by stepping seconds.
class RhythmPulseTest : public testing_support::TweenedGameTest {
    testing_support::ForgottenState<testing_support::ForgetGameplayState> forgotten_;

protected:
    // Reads x alone, standing for the whole scale.
    static float ScaleOf(const engine::Component& c) { return c.transform().localScale().x; }
    // Fires the static signal directly, so no spectrum component has to exist.
    static void Beat() { game::SpectrumExtend::OnRhythmHandle.Invoke(3.0f); }
};

TEST_F(RhythmPulseTest, TheSpeakerBreathesBetweenBeatsAndKicksOnEach) {
    auto& speaker = engine::GameObject::Create("Speaker").AddComponent<game::UISpeaker>();
    // One way of the breath takes 0.6 s, so 1 to 0.99 and back is 1.2 s.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(ScaleOf(speaker), 0.99f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(ScaleOf(speaker), 1.0f) << "back and forth";

    Beat();
    // Checked without a step: the kick sets the scale inside the signal call itself.
    EXPECT_FLOAT_EQ(ScaleOf(speaker), 0.95f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleOf(speaker), 1.0f);
    StepSeconds(0.6);
    EXPECT_NEAR(ScaleOf(speaker), 0.99f, 1e-4f) << "breathing again";

    speaker.SetEnabled(false);
    // This beat would start a new tween if the disabled speaker were still subscribed.
    Beat();
    EXPECT_FALSE(tweens().IsTweeningTarget(&speaker.transform()));
    EXPECT_TRUE(game::SpectrumExtend::OnRhythmHandle.empty());
}

TEST_F(RhythmPulseTest, TheScalerSqueezesOnEveryBeatAndSpringsBack) {
    auto& scaler = engine::GameObject::Create("Scaler").AddComponent<game::UIScaleWithRhyth>();
    Beat();
    EXPECT_FLOAT_EQ(ScaleOf(scaler), 0.95f);
    StepSeconds(0.1);
    Beat();
    // Exactly 0.95 again, although the first squeeze was still springing back: the squeeze does
    // not multiply the half-recovered scale.
    EXPECT_FLOAT_EQ(ScaleOf(scaler), 0.95f) << "a new beat starts over";
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(ScaleOf(scaler), 1.0f);
    scaler.SetEnabled(false);
    EXPECT_TRUE(game::SpectrumExtend::OnRhythmHandle.empty());
}

}  // namespace
