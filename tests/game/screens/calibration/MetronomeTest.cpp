// The click track at 100 bpm: one click at the start of each 0.6 s beat, and the signed distance
// of a point of the looped track to the nearest click.
#include "game/screens/calibration/Metronome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using game::Metronome;

// Checks the metronome's two halves separately: the arithmetic that turns a track position into a
// signed error, and the samples of the looped clip. Both rest on the same beat length, since the
// clip has to repeat exactly where the arithmetic expects the next click.
TEST(MetronomeTest, APointIsMeasuredFromTheNearestClickLatePositiveEarlyNegative) {
    struct Case {
        const char* what;
        double position;
        double errorMs;
    };
    const Case cases[] = {
        {"on the first click", 0.0, 0.0},
        {"just after it", 0.025, 25.0},
        {"just before the next one", 0.58, -20.0},
        {"the last moment nearer the click behind", 0.299, 299.0},
        {"the first moment nearer the click ahead", 0.301, -299.0},
        {"a later beat of the loop", 3.0 + 0.04, 40.0},
        {"read past the loop's end, before its start comes round", 0.6 + 0.01, 10.0},
        {"before the track starts", -0.05, -50.0},
    };
    // A beat lasts 60 / 100 = 0.6 s, so 0.58 s is 20 ms before the second click. The cases stay 1
    // ms clear of 0.3 s, where both clicks are equally near.
    const Metronome metronome(100.0);
    for (const Case& c : cases) EXPECT_NEAR(metronome.ErrorMs(c.position), c.errorMs, 1e-6) << c.what;
}

TEST(MetronomeTest, TheLoopIsOneBeatLongWithTheClickAtItsStartAndSilenceAfter) {
    const Metronome metronome(100.0);
    EXPECT_DOUBLE_EQ(metronome.BeatSeconds(), 0.6);
    const engine::PcmClip clip = metronome.Clip(48000);
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_EQ(clip.frequency(), 48000);
    // 0.6 s at 48000 samples a second.
    ASSERT_EQ(clip.samples(), 28800) << "a loop of any other length would drift off the beat";
    const auto& data = clip.data();
    const auto loudest = [&](std::size_t from, std::size_t to) {
        int peak = 0;
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(data[i])));
        return peak;
    };
    EXPECT_GT(loudest(0, 48), 10000) << "the click is heard within its first millisecond";
    // 48000 / 20 is 2400 samples, or 50 ms; from there to the end each sample must be exactly
    // zero.
    EXPECT_EQ(loudest(48000 / 20, data.size()), 0) << "nothing sounds after the click until the loop comes round";
}

}  // namespace
