// What a calibration run's taps propose: nothing before eight, then their median in whole ms,
// kept within the offsets' range.
#include "game/screens/calibration/CalibrationTaps.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using game::CalibrationTaps;

// Feeds lists of tap errors, in ms with early ones negative, to a fresh CalibrationTaps and checks
// the offset it proposes. Each case gets its own collector, so no tap leaks into the next.
CalibrationTaps Tapped(const std::vector<double>& errors) {
    CalibrationTaps taps;
    for (double error : errors) taps.Add(error);
    return taps;
}

TEST(CalibrationTapsTest, TheMedianOfEightOrMoreTapsIsProposed) {
    struct Case {
        const char* what;
        std::vector<double> errors;
        // Empty means no proposal, which differs from proposing 0 ms.
        std::optional<int> proposed;
    };
    const Case cases[] = {
        {"no taps", {}, std::nullopt},
        {"seven taps", {40, 40, 40, 40, 40, 40, 40}, std::nullopt},
        {"eight taps: between the two middle ones", {10, 80, 30, 20, 70, 40, 60, 50}, 45},
        {"nine taps: the middle one", {90, 10, 80, 30, 20, 70, 40, 60, 50}, 50},
        {"in any order", {50, 60, 40, 70, 20, 30, 80, 10, 90}, 50},
        {"early taps", {-35, -42, -38, -40, -41, -39, -37, -36, -34}, -38},
        {"stray taps a beat's half away move nothing",
         {32, 30, 290, 31, 29, -280, 33, 28, 30}, 30},
        {"a half ms rounds away from zero", {10, 11, 10, 11, 10, 11, 10, 11}, 11},
        {"a half ms early rounds away from zero", {-10, -11, -10, -11, -10, -11, -10, -11}, -11},
        {"fractions round to the nearest ms", {12.4, 12.4, 12.4, 12.4, 12.4, 12.4, 12.4, 12.4}, 12},
        {"past the range: its late end", {900, 900, 900, 900, 900, 900, 900, 900}, 500},
        {"past the range: its early end", {-2000, -2000, -2000, -2000, -2000, -2000, -2000, -2000}, -500},
    };
    // For the stray taps, the sorted errors run -280, 28, 29, 30, 30, 31, 32, 33, 290 and the
    // fifth is 30, where a mean would give about 25. Alternating 10 and 11 has a median of 10.5,
    // which becomes 11.
    for (const Case& c : cases) EXPECT_EQ(Tapped(c.errors).ProposedAudioMs(), c.proposed) << c.what;
}

}  // namespace
