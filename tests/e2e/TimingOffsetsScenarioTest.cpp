// Runs the real game binary on the settings' timing offsets: stepped in the settings, and the
// audio one measured by tapping along with the calibration's metronome.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/e2e/ScenarioFixture.h"

namespace {

using namespace scenario_test;

class TimingOffsetsScenarioTest : public GameScenarioTest {
protected:
    // The label of the first button whose label starts with `prefix`, or "".
    static std::string ButtonStarting(const json& dump, const std::string& prefix) {
        for (const json& label : dump["buttons"])
            if (label.get<std::string>().starts_with(prefix)) return label;
        return {};
    }
};

TEST_F(TimingOffsetsScenarioTest, TappingAlongLateProposesThatLatenessAsTheAudioOffset) {
    const Outcome run = Run(Fixture("timing_offsets.txt"));
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 6u);
    const json& settings = run.lines[0];
    EXPECT_TRUE(Has(settings["buttons"], "CALIBRATE")) << settings.dump();

    const json& escaped = run.lines[1];
    EXPECT_FALSE(Has(escaped["screens"], "PopupCalibration")) << "Escape closes the calibration: " << escaped.dump();
    EXPECT_TRUE(Has(escaped["screens"], "PopupSettings")) << "and only it: " << escaped.dump();

    const json& sevenTaps = run.lines[2];
    EXPECT_TRUE(Has(sevenTaps["screens"], "PopupCalibration")) << sevenTaps.dump();
    EXPECT_EQ(ButtonStarting(sevenTaps, "APPLY"), "") << "seven taps propose nothing: " << sevenTaps.dump();

    // Judged on the click track's position, the taps come 100 ms after each click, give or
    // take the frame the metronome starts on.
    const std::string apply = ButtonStarting(run.lines[3], "APPLY +");
    ASSERT_FALSE(apply.empty()) << run.lines[3].dump();
    const int proposed = std::stoi(apply.substr(std::string("APPLY +").size()));
    EXPECT_NEAR(proposed, 100, 17) << apply;
    EXPECT_EQ(apply, "APPLY +" + std::to_string(proposed) + " ms");

    const json& applied = run.lines[4];
    EXPECT_FALSE(Has(applied["screens"], "PopupCalibration")) << applied.dump();
    EXPECT_TRUE(Has(applied["screens"], "PopupSettings")) << "back in the settings: " << applied.dump();

    const json stored = StoredInts();
    EXPECT_EQ(stored["Audio Offset"], proposed - 5) << "applied, then stepped down once: " << stored.dump();
    EXPECT_EQ(stored["Visual Offset"], -5) << stored.dump();
}

}  // namespace
