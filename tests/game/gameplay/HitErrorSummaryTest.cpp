// The summary of the player's hit errors the result screen draws and suggests an offset from.
#include "game/gameplay/HitErrorSummary.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using game::HitErrorSummary;

struct Case {
    std::string name;
    std::vector<float> errors;
    int currentAudioMs;
    double mean;
    int early;
    int late;
    // Bin index -> count; every other bin is empty.
    std::map<int, int> bins;
    std::optional<int> suggested;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class HitErrorSummaryTest : public ::testing::TestWithParam<Case> {};

TEST_P(HitErrorSummaryTest, CountsBinsAndSuggestsAnOffset) {
    const Case& c = GetParam();
    const HitErrorSummary summary(c.errors);
    EXPECT_EQ(summary.count(), static_cast<int>(c.errors.size()));
    EXPECT_NEAR(summary.meanMs(), c.mean, 1e-4);
    EXPECT_EQ(summary.early(), c.early);
    EXPECT_EQ(summary.late(), c.late);
    for (int bin = 0; bin < HitErrorSummary::kBins; ++bin) {
        const auto expected = c.bins.find(bin);
        EXPECT_EQ(summary.bins()[static_cast<std::size_t>(bin)], expected == c.bins.end() ? 0 : expected->second)
            << "bin " << bin;
    }
    EXPECT_EQ(summary.SuggestedAudioMs(c.currentAudioMs), c.suggested);
}

// Bin 10 holds -10..+10 ms, bin 0 everything below -190, bin 20 everything from +190 on.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitErrorSummaryTest,
    ::testing::Values(
        Case{"Empty", {}, 0, 0.0, 0, 0, {}, std::nullopt},
        Case{"AllEarly", {-30.0f, -50.0f, -40.0f}, 0, -40.0, 3, 0, {{8, 2}, {9, 1}}, -40},
        // A hit right on time is neither early nor late; -10 opens the middle bin, +10 the next.
        Case{"MixedAroundZero", {0.0f, -10.0f, 10.0f, 9.9f, -10.1f}, 0, -0.04, 2, 2, {{9, 1}, {10, 3}, {11, 1}},
             std::nullopt},
        Case{"MeanExactlyTenIsCentred", {5.0f, 15.0f}, 0, 10.0, 0, 2, {{10, 1}, {11, 1}}, std::nullopt},
        Case{"MeanJustPastTen", {-5.0f, -15.5f}, 0, -10.25, 2, 0, {{9, 1}, {10, 1}}, -10},
        Case{"OutliersClampIntoTheEdgeBins", {-900.0f, -190.1f, -190.0f, 189.9f, 190.0f, 210.0f, 5000.0f}, 0,
             (-900.0 - 190.1 - 190.0 + 189.9 + 190.0 + 210.0 + 5000.0) / 7.0, 3, 4, {{0, 2}, {1, 1}, {19, 1}, {20, 3}},
             500},
        // The suggestion moves the offset already in force and rounds half away from zero.
        Case{"FromTheCurrentOffset", {20.0f, 25.0f}, 30, 22.5, 0, 2, {{11, 2}}, 53},
        Case{"ClampedAtTheLimit", {60.0f}, 480, 60.0, 0, 1, {{13, 1}}, 500},
        Case{"NothingLeftToMoveAtTheLimit", {60.0f}, 500, 60.0, 0, 1, {{13, 1}}, std::nullopt},
        Case{"EarlyFromTheLowerLimit", {-70.0f}, -450, -70.0, 1, 0, {{7, 1}}, -500}),
    [](const auto& info) { return info.param.name; });

TEST(HitErrorSummaryBins, CentresSpanTheRangeSymmetrically) {
    EXPECT_FLOAT_EQ(HitErrorSummary::BinCentreMs(0), -200.0f);
    EXPECT_FLOAT_EQ(HitErrorSummary::BinCentreMs(HitErrorSummary::kBins / 2), 0.0f);
    EXPECT_FLOAT_EQ(HitErrorSummary::BinCentreMs(HitErrorSummary::kBins - 1), 200.0f);
    for (int bin = 0; bin < HitErrorSummary::kBins; ++bin)
        EXPECT_EQ(HitErrorSummary::BinOf(HitErrorSummary::BinCentreMs(bin)), bin);
}

TEST(HitErrorSummaryBins, TheTallestBinScalesTheBars) {
    EXPECT_EQ(HitErrorSummary({}).tallestBin(), 0);
    const std::vector<float> errors{1.0f, 2.0f, 3.0f, -50.0f, -55.0f};
    EXPECT_EQ(HitErrorSummary(errors).tallestBin(), 3);
}

}  // namespace
