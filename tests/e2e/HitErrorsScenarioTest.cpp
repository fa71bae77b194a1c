// Runs the real game binary on a song played off the beat from a script made of its own chart,
// and reads where the result says the hits fell: in its JSON, on its screen and in the offset kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/media/PngCodec.h"
#include "tests/e2e/ScenarioFixture.h"
#include "tests/engine/render/Pixels.h"
#include "tests/support/Subprocess.h"

namespace {

using namespace scenario_test;

// Late, later, late, early: a mean near +30 ms.
constexpr int kPattern[] = {40, 60, 40, -20};
// The Sick colour of the histogram's bars, where all of these hits fall.
constexpr render_test::Rgba kSickBar{120, 255, 255, 255};

class HitErrorsScenarioTest : public GameScenarioTest {
protected:
    // The first song of the menu, easy: each of the player's notes pressed off its time by the
    // pattern in turn, and released at the end of its hold. Returns the errors in the order of
    // the presses.
    std::vector<int> WriteReplay() const {
        const json chart = json::parse(testing_support::ReadFile(BuiltAssets() / "songs/Starlight/starlight-easy.json"));
        std::vector<std::tuple<int, int, int>> notes;  // time, lane, hold
        for (const json& section : chart["song"]["notes"])
            for (const json& note : section["sectionNotes"])
                if (section["mustHitSection"].get<bool>() != (note[1].get<int>() > 3))
                    notes.emplace_back(note[0].get<int>(), note[1].get<int>() % 4, note[2].get<int>());
        std::sort(notes.begin(), notes.end());
        struct Event {
            int ms;
            int lane;
            bool down;
            int error;
        };
        std::vector<Event> events;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            const auto& [time, lane, hold] = notes[i];
            const int error = kPattern[i % std::size(kPattern)];
            events.push_back({time + error, lane, true, error});
            events.push_back({time + error + std::max(hold, 50), lane, false, error});
        }
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.ms < b.ms; });
        std::string script;
        std::vector<int> pressed;
        for (const Event& event : events) {
            script += std::to_string(event.ms) + " " + std::to_string(event.lane) + (event.down ? " down\n" : " up\n");
            if (event.down) pressed.push_back(event.error);
        }
        testing_support::WriteFile(dir_.path() / "hit_errors_replay.txt", script);
        return pressed;
    }
};

struct Bar {
    int left = 0;
    int right = 0;
    int height = 0;
};

// The runs of columns holding a vertical stretch of `colour` at least `least` pixels tall, left
// to right, each with its tallest stretch: the bars of that colour, and not the letters.
std::vector<Bar> BarsOf(const engine::Texture& picture, render_test::Rgba colour, int least) {
    std::vector<Bar> bars;
    for (int x = 0; x < picture.width(); ++x) {
        int tallest = 0;
        for (int y = 0, run = 0; y < picture.height(); ++y) {
            run = render_test::PixelAt(picture, x, y) == colour ? run + 1 : 0;
            tallest = std::max(tallest, run);
        }
        if (tallest < least) continue;
        if (!bars.empty() && bars.back().right == x - 1) {
            bars.back().right = x;
            bars.back().height = std::max(bars.back().height, tallest);
        } else {
            bars.push_back({x, x, tallest});
        }
    }
    return bars;
}

TEST_F(HitErrorsScenarioTest, AnOffBeatSongIsDrawnByItsErrorsAndOffersTheOffsetThatCentresThem) {
    const std::vector<int> intended = WriteReplay();
    const Outcome run = Run(InRunFolder("hit_errors.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);

    const json& shown = run.lines[0];
    const json& result = shown["lastResult"];
    ASSERT_TRUE(result.is_object()) << shown.dump();
    EXPECT_EQ(result["won"], true) << result.dump();
    ASSERT_EQ(result["hitErrors"].size(), intended.size()) << result.dump();
    for (std::size_t i = 0; i < intended.size(); ++i)
        EXPECT_NEAR(result["hitErrors"][i].get<double>(), intended[i], 0.5) << "hit " << i;
    EXPECT_TRUE(Has(shown["buttons"], "APPLY")) << shown.dump();

    // One early bar left of the middle; two late ones right of it, the first twice as tall.
    const engine::Texture picture = engine::PngCodec::LoadFile(dir_.path() / "hit_errors.png");
    const std::vector<Bar> bars = BarsOf(picture, kSickBar, 16);
    ASSERT_EQ(bars.size(), 3u) << "the bars of -30, +50 and +70 ms";
    const int middle = picture.width() / 2;
    EXPECT_LT(bars[0].right, middle);
    EXPECT_GT(bars[1].left, middle);
    EXPECT_GT(bars[2].left, bars[1].right);
    EXPECT_NEAR(bars[1].height, 2 * bars[0].height, 2);
    EXPECT_NEAR(bars[1].height, 2 * bars[2].height, 2);

    EXPECT_FALSE(Has(run.lines[1]["buttons"], "APPLY")) << "applied once: " << run.lines[1].dump();
    const double mean = std::accumulate(intended.begin(), intended.end(), 0.0) / static_cast<double>(intended.size());
    EXPECT_NEAR(StoredInts()["Audio Offset"].get<double>(), mean, 1.0) << "the offset that centres the hits";
}

}  // namespace
