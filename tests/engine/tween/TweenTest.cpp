// A float tween: start values, delays, callbacks, control and the time it runs on.
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

using engine::Ease;
using engine::LogCapture;
using engine::LogLevel;
using engine::Tween;
using engine::TweenManager;

namespace {

// Drives a tween manager by hand in steps of a quarter second, so the expected values can be
// worked out exactly. The tween reads and writes the fixture's float through two lambdas, and its
// callbacks append their names to a shared list, so a test can check both where the value stands
// and what was fired in which order. Nothing moves until a test advances the manager. The tests
// cover start values and delays, looping, pausing, restarting and completing, scaled against real
// time, handles whose tween is gone, and exceptions thrown from user code.
class TweenTest : public testing::Test {
protected:
    // Advances the manager by count steps, passing game time and real time separately. The default
    // of 0.25 has an exact binary form, so four steps add up to exactly one second without
    // rounding drift.
    void Frames(int count, float scaled = 0.25f, float unscaled = 0.25f) {
        for (int i = 0; i < count; ++i) {
            manager.Update(scaled, unscaled);
        }
    }
    // The lambdas capture the fixture, so the tween reads the live member when it needs a start
    // value and not a copy taken here.
    Tween Move(float endValue, float duration) {
        return manager.To([this] { return value; }, [this](float v) { value = v; }, endValue, duration);
    }
    // Records every callback of the tween under its name.
    Tween& Record(Tween& tween) {
        return tween.OnStart([this] { calls.push_back("start"); })
            .OnUpdate([this] { calls.push_back("update"); })
            .OnStepComplete([this] { calls.push_back("step"); })
            .OnComplete([this] { calls.push_back("complete"); })
            .OnKill([this] { calls.push_back("kill"); });
    }

    TweenManager manager;
    float value = 0.0f;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(TweenTest, MovesAlongTheCurveAndDiesAtTheEnd) {
    // InQuad squares the progress: at 0.25 of the way the value is 8 * 0.0625 = 0.5, and at 0.5 it
    // is 8 * 0.25 = 2.
    Tween tween = Move(8.0f, 1.0f).SetEase(Ease::InQuad);
    const float expected[] = {0.5f, 2.0f, 4.5f, 8.0f};
    for (float v : expected) {
        Frames(1);
        EXPECT_FLOAT_EQ(value, v);
    }
    // The handle outlives the tween: reaching the end removes it from the manager, and the handle
    // then reports it as inactive.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(TweenTest, UnstatedEaseIsTheLibraryDefault) {
    // No ease is set here, so the halfway value must match the default curve, whichever one that
    // is.
    Move(1.0f, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, engine::Evaluate(engine::kDefaultEase, 0.5f));
}

TEST_F(TweenTest, DelayWaitsThenTheStartValueIsReadWhenItRuns) {
    Tween tween = Move(10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Record(tween);
    Frames(1);
    EXPECT_TRUE(calls.empty());
    value = 2.0f;  // changed during the delay: the tween starts from here
    // The delay is used up exactly at this step, so the tween starts with no time of its own and
    // its first update writes the start value, 2.
    Frames(1);
    EXPECT_EQ(calls, (Calls{"start", "update"}));
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Half of the one second has passed, so the value is 2 + (10 - 2) * 0.5 = 6. Elapsed leaves
    // the delay out: one second has gone by in total, but it reports 0.5.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
}

TEST_F(TweenTest, FromToWritesNothingBeforeItRuns) {
    value = -1.0f;
    // FromTo takes no getter because its start is given. That start must not be written early, so
    // the value keeps -1 through the delay, then becomes 5, and a quarter later 5 + 4 * 0.25 = 6.
    manager.FromTo([this](float v) { value = v; }, 5.0f, 9.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(1);
    EXPECT_FLOAT_EQ(value, -1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 6.0f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 3.0f;
    // With a relative end the 2 is added to the start value: 3 + 2 = 5.
    Move(2.0f, 0.5f).SetRelative();
    Frames(2);
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, EndValueIsHitExactly) {
    value = 0.1f;
    Move(0.3f, 0.75f).SetEase(Ease::InOutSine);
    Frames(3);
    // Compared without tolerance on purpose: start plus difference can miss the end by a rounding
    // step, so the last write has to be the end value itself.
    EXPECT_EQ(value, 0.3f);
}

TEST_F(TweenTest, CallbacksFireInOrderThroughEveryCycle) {
    Tween tween = Move(1.0f, 0.5f).SetLoops(2);
    Record(tween);
    Frames(4);
    // Each of the four frames gives one update. The first cycle ends in frame two, where the step
    // comes before that frame's update; in the last frame the update comes first, then step,
    // complete and kill.
    EXPECT_EQ(calls, (Calls{"start", "update", "step", "update", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, CompleteJumpsToTheEndWithoutAStart) {
    Tween tween = Move(4.0f, 2.0f).SetDelay(1.0f);
    Record(tween);
    Frames(1);
    // Called while 0.75 seconds of delay remain. The value still goes to the end and the closing
    // callbacks fire, but start does not, since the tween never began running.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(calls, (Calls{"update", "step", "complete", "kill"}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PauseHoldsTheValueAndPlayResumes) {
    Tween tween = Move(1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(1);
    tween.Pause();
    Frames(3);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Frames(1);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTest, KeptTweenCanBeRestartedAfterItCompletes) {
    value = 1.0f;
    Tween tween = Move(3.0f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false);
    Record(tween);
    // One frame more than the duration needs, to show that complete is not fired again while the
    // finished tween is kept.
    Frames(3);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "complete"), 1);

    calls.clear();
    tween.Restart();
    // Restart writes the first start value back at once, before any frame. It does not read the
    // current 3 as a new start, so one frame later the value is halfway from 1 to 3.
    EXPECT_FLOAT_EQ(value, 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(calls, (Calls{"start", "update"}));
}

TEST_F(TweenTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
    float real = 0.0f;
    Move(1.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on the second argument of Update, while the first tween
    // stays on the scaled one.
    manager.To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Frames(2, 0.0f, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    Frames(1, 0.125f, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.125f);
    EXPECT_FLOAT_EQ(real, 0.75f);
}

TEST_F(TweenTest, HandleOfAKilledTweenIsHarmless) {
    Tween tween = Move(1.0f, 1.0f);
    tween.Kill();
    Frames(1);
    // Settings and control calls on a dead handle must do nothing at all: the callback added here
    // is fired neither by Complete nor by Kill(true) below.
    tween.SetDelay(1.0f).SetLoops(3).OnComplete([this] { calls.push_back("complete"); });
    tween.Play();
    tween.Restart();
    tween.Complete();
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(tween.Elapsed(), 0.0f);
    EXPECT_FALSE(tween.Id().IsSet());
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(value, 0.0f);

    // A handle that never had a tween must accept the same calls.
    Tween empty;
    empty.Kill(true);
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(TweenTest, SeveralFloatsMoveTogether) {
    std::array<float, 3> position{1.0f, 2.0f, 3.0f};
    manager
        .ToValues<3>([&] { return position; }, [&](const std::array<float, 3>& v) { position = v; },
                     std::array<float, 3>{3.0f, 2.0f, -1.0f}, 1.0f)
        .SetEase(Ease::Linear);
    // Every component uses the same progress; halfway, 3 to -1 gives 1, and the middle one stays
    // at 2 because its start and end are equal.
    Frames(2);
    EXPECT_EQ(position, (std::array<float, 3>{2.0f, 2.0f, 1.0f}));

    std::array<float, 4> colour{};
    manager.FromToValues<4>([&](const std::array<float, 4>& v) { colour = v; }, {0, 0, 0, 1}, {1, 0.5f, 0, 0}, 0.5f);
    Frames(2);
    EXPECT_EQ(colour, (std::array<float, 4>{1, 0.5f, 0, 0}));
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndTheTweenGoesOn) {
    LogCapture log;
    // The throw comes in the first frame, yet the value must still reach its end in the second.
    Move(1.0f, 0.5f).OnStart([] { throw std::runtime_error("boom"); });
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Tween] Callback failed: boom"));
    EXPECT_FLOAT_EQ(value, 1.0f);
}

TEST_F(TweenTest, FailingSetterKillsOnlyItsTween) {
    LogCapture log;
    bool killed = false;
    // An exception from the setter ends this tween, but its kill callback still runs. The healthy
    // tween beside it finishes normally, so the manager ends up empty.
    manager.FromTo([](float) { throw std::runtime_error("gone"); }, 0.0f, 1.0f, 1.0f).OnKill([&] { killed = true; });
    Move(1.0f, 0.5f);
    Frames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Tween] Tween killed after an error: gone"));
    EXPECT_TRUE(killed);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(manager.Count(), 0);
}
