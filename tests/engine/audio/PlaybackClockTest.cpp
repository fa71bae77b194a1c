// The song clock steered by the heard audio position: smooth, forward only, without drift.
#include "engine/audio/PlaybackClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

using engine::PlaybackClock;

constexpr double kFrameMs = 1000.0 / 60.0;

struct Trace {
    double maxError = 0.0;     // from the heard position, once settled
    double minStep = 1e9;      // the clock's own frame steps
    double maxStep = 0.0;
    bool backwards = false;
    double last = 0.0;
};

// Steps `frames` frames of wall time; heard(ms of wall) gives what the audio reports then.
Trace Play(int frames, const std::function<std::optional<double>(double)>& heard, int settle = 120) {
    PlaybackClock clock;
    Trace run;
    double previous = clock.Advance(0.0, heard(0.0));
    for (int i = 1; i <= frames; ++i) {
        const double wall = i * kFrameMs;
        const std::optional<double> audio = heard(wall);
        const double now = clock.Advance(wall, audio);
        run.backwards = run.backwards || now < previous;
        run.minStep = std::min(run.minStep, now - previous);
        run.maxStep = std::max(run.maxStep, now - previous);
        if (i > settle && audio) run.maxError = std::max(run.maxError, std::fabs(now - *audio));
        previous = now;
    }
    run.last = previous;
    return run;
}

TEST(PlaybackClockTest, FollowsTheAudioSmoothlyAndForwardOnly) {
    struct Case {
        std::string name;
        std::function<std::optional<double>(double)> heard;
        double maxError;
    };
    const Case cases[] = {
        {"exact", [](double wall) { return wall; }, 1e-9},
        // The mixer reports its position in 10 ms periods.
        {"mixer periods", [](double wall) { return std::floor(wall / 10.0) * 10.0; }, 10.0},
        // The device runs 0.2 % fast: ten minutes would drift 1.2 s on a wall clock.
        {"fast device", [](double wall) { return wall * 1.002; }, 2.0},
        {"slow device", [](double wall) { return wall * 0.998; }, 2.0},
        // Nothing is heard for the first 40 ms of output latency.
        {"output latency", [](double wall) { return std::max(0.0, wall - 40.0); }, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Trace run = Play(36000, c.heard);
        EXPECT_FALSE(run.backwards);
        EXPECT_LE(run.maxError, c.maxError);
        EXPECT_GE(run.minStep, 0.5 * kFrameMs - 1e-9);
        EXPECT_LE(run.maxStep, 1.5 * kFrameMs + 1e-9);
    }
}

TEST(PlaybackClockTest, JumpsForwardToASeekAndWaitsOutAStall) {
    // The audio skips a second ahead at 2 s.
    const Trace seek = Play(300, [](double wall) { return wall < 2000.0 ? wall : wall + 1000.0; });
    EXPECT_FALSE(seek.backwards);
    EXPECT_NEAR(seek.last, 300 * kFrameMs + 1000.0, 1e-6);

    // The audio stops moving for half a second at 2 s, then goes on from where it stood.
    PlaybackClock clock;
    double previous = clock.Advance(0.0, 0.0);
    double atResume = 0.0;
    for (int i = 1; i <= 300; ++i) {
        const double wall = i * kFrameMs;
        const double heard = wall < 2000.0 ? wall : wall < 2500.0 ? 2000.0 : wall - 500.0;
        const double now = clock.Advance(wall, heard);
        ASSERT_GE(now, previous);
        if (wall >= 2500.0 && atResume == 0.0) atResume = now;
        previous = now;
    }
    // It never ran more than the snap distance ahead of the stalled audio.
    EXPECT_LE(atResume, 2000.0 + PlaybackClock::kSnapMs + kFrameMs);
    EXPECT_NEAR(previous, 300 * kFrameMs - 500.0, 1.0);
}

TEST(PlaybackClockTest, RunsOnTheWallWithoutAudioAndHoldsWhilePaused) {
    PlaybackClock clock;
    clock.Advance(0.0, std::nullopt);
    EXPECT_DOUBLE_EQ(clock.Advance(500.0, std::nullopt), 500.0);
    // Paused: neither the wall timer nor the audio moves, and neither does the clock.
    EXPECT_DOUBLE_EQ(clock.Advance(500.0, 540.0), 500.0);
    EXPECT_DOUBLE_EQ(clock.Advance(500.0, 540.0), 500.0);

    clock.Reset();
    EXPECT_DOUBLE_EQ(clock.Advance(9000.0, 120.0), 120.0);
    EXPECT_NEAR(clock.Advance(9000.0 + kFrameMs, 120.0 + kFrameMs), 120.0 + kFrameMs, 1e-9);
}

}  // namespace
