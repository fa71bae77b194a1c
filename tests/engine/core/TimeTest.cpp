// Frame time on the manual clock: scaled and capped delta, real time, frame count, stopwatch.
#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "tests/engine/core/EngineFixture.h"

using engine::Stopwatch;
using engine::Time;
using testing_support::EngineTest;

// Drives the engine clock by hand and checks what Time and Stopwatch report. Step moves the manual
// clock by one sixtieth of a second and runs a frame, while clock().Advance adds time outside a
// frame, imitating a slow one. Most tests compare game time, which is scaled and capped, with real
// time, which is neither.
TEST_F(EngineTest, ManualClockStepsExactlyOneSixtiethPerFrame) {
    EXPECT_EQ(Time::frameCount(), 0);
    app().Step(60);
    EXPECT_EQ(Time::frameCount(), 60);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 1.0);
    EXPECT_NEAR(Time::time(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60);
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(EngineTest, TimeScaleScalesGameTimeOnly) {
    Time::SetTimeScale(0.5f);
    app().Step(60);
    EXPECT_NEAR(Time::time(), 0.5, 1e-9);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 60);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);

    // Scale 0 freezes game time at 0.5 while real time reaches 2.0 after 120 frames.
    Time::SetTimeScale(0);
    app().Step(60);
    EXPECT_NEAR(Time::time(), 0.5, 1e-9);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0);
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), 2.0);

    engine::LogCapture log;
    Time::SetTimeScale(-1);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Time] timeScale must be 0 or more"));
}

TEST_F(EngineTest, LongFrameIsCappedInGameTimeButNotInRealTime) {
    app().Step();
    // The second frame really lasts 2 + 1/60 seconds, but its game delta stops at 1/3. Real time
    // sums both frames: 1/60 + 2 + 1/60.
    clock().Advance(2.0);
    app().Step();
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 2.0 + 1.0 / 60, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0 + 2.0 / 60, 1e-9);
}

TEST_F(EngineTest, RealtimeSinceStartupMovesWithinAFrame) {
    app().Step();
    const double frameStart = Time::unscaledTime();
    clock().Advance(0.25);
    // unscaledTime keeps the value taken for the frame; realtimeSinceStartup reads the clock as it
    // moves.
    EXPECT_DOUBLE_EQ(Time::unscaledTime(), frameStart);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), frameStart + 0.25);
}

TEST_F(EngineTest, StopwatchReadsTheApplicationClock) {
    Stopwatch watch = Stopwatch::StartNew();
    app().Step(60);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1000);
    watch.Stop();
    app().Step(30);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1000);
    EXPECT_FALSE(watch.IsRunning());
    // Start resumes without clearing: 1000 ms plus 3 frames of 50 ms in total, the 30 stopped
    // frames left out.
    watch.Start();
    app().Step(3);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1050);
    EXPECT_DOUBLE_EQ(watch.Elapsed(), 1050.0);
    // 0.4 ms shows only in Elapsed; whole milliseconds round down.
    clock().Advance(0.0004);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1050);
    EXPECT_NEAR(watch.Elapsed(), 1050.4, 1e-6);

    watch.Restart();
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
    EXPECT_TRUE(watch.IsRunning());
    watch.Reset();
    app().Step(10);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 0);
    EXPECT_FALSE(watch.IsRunning());
}

TEST(Time, ReadsNeutralValuesWhenNoApplicationRuns) {
    EXPECT_EQ(Time::deltaTime(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::frameCount(), 0);
    // Without an application the setter has no effect and the scale still reads 1.
    Time::SetTimeScale(3);
    EXPECT_EQ(Time::timeScale(), 1);
}
