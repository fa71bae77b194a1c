// The result's hit-error histogram as built: its bars, its texts, the advice and the apply button
// that keeps the offered audio offset.
#include "game/screens/result/HitErrorHistogram.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/AppPaths.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "game/data/TimingOffsets.h"
#include "game/gameplay/HitErrorSummary.h"
#include "game/screens/result/ResultScreenBuilder.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/support/ResultState.h"
#include "tests/support/TempDir.h"

namespace {

using game::HitErrorHistogram;
using game::HitErrorSummary;

// The offered offset is kept in the preferences: in a folder of the test's own.
class HitErrorHistogramTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the screen already exists when the data
    // folder is switched. The reset comes after the switch, and the first frame runs with both in
    // place.
    HitErrorHistogramTest() {
        engine::AppPaths::SetDataFolder(data_.path());
        engine::Preferences::Reset();
        world_.app().Step();
    }
    // The body of a destructor runs before the members are destroyed, so the data folder is let go
    // while the temporary directory still exists.
    ~HitErrorHistogramTest() override {
        engine::Preferences::Reset();
        engine::AppPaths::SetDataFolder({});
    }

    HitErrorHistogram& histogram() { return *screen_.hitErrorHistogram; }
    std::string Text(const engine::ObjectRef<engine::Text>& label) { return label->text(); }
    // Reads the button's own flag, so a hidden parent would not make this false.
    bool ApplyShown() { return histogram().applyButton->gameObject().activeSelf(); }

    // The left and right edges of an element in its parent.
    static std::pair<float, float> Span(engine::Component& element) {
        const auto& rect = engine::RectTransform::Of(element.gameObject());
        // Takes half the width to each side of the position, which holds for a centred pivot: a
        // width of 100 at x 10 spans -40 to 60. Two spans compare only within the same parent.
        const float half = rect.sizeDelta().x / 2.0f;
        return {rect.anchoredPosition().x - half, rect.anchoredPosition().x + half};
    }

    testing_support::ForgottenState<testing_support::ForgetResultState> forgotten_;
    testing_support::TempDir data_;
    ui_test::UiWorld world_;
    // Must stay below world_: members are initialised in the order they are declared, and this one
    // needs the world's root.
    game::UIGameOver& screen_ = game::ResultScreenBuilder::Build(world_.root());
};

TEST_F(HitErrorHistogramTest, EachBarIsFilledByItsShareOfTheTallestBin) {
    // +40 three times, -30 once, one far-off hit in the late edge bin, among 40 on time.
    std::vector<float> errors(40, 0.0f);
    errors.insert(errors.end(), {40.0f, 40.0f, 40.0f, -30.0f, 900.0f});
    histogram().Show(errors);
    // Stops the test here on a wrong count, because the lambda below indexes the bars without a
    // bounds check.
    ASSERT_EQ(histogram().bars.size(), static_cast<std::size_t>(HitErrorSummary::kBins));
    const auto fill = [&](float ms) {
        return histogram().bars[static_cast<std::size_t>(HitErrorSummary::BinOf(ms))]->fillAmount();
    };
    EXPECT_FLOAT_EQ(fill(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(fill(40.0f), 3.0f / 40.0f);
    // One hit against 40 would be 1/40 = 0.025, so the bar is raised to the least fill instead.
    EXPECT_FLOAT_EQ(fill(-30.0f), HitErrorHistogram::kLeastFill) << "a single hit still shows";
    // The 900 ms hit is counted in the same bin as the range limit, not dropped.
    EXPECT_FLOAT_EQ(fill(HitErrorSummary::kRangeMs), HitErrorHistogram::kLeastFill);
    // The least fill is for bins that hold a hit; an empty bin stays at zero.
    EXPECT_FLOAT_EQ(fill(-HitErrorSummary::kRangeMs), 0.0f);

    // A second run draws only its own hits.
    histogram().Show(std::vector<float>{-30.0f});
    // The lone hit is now the tallest bin, so its share is 1/1, and the bar at 0 ms has to fall
    // back from full to empty.
    EXPECT_FLOAT_EQ(fill(-30.0f), 1.0f);
    EXPECT_FLOAT_EQ(fill(0.0f), 0.0f);
}

struct AdviceCase {
    std::string name;
    // Signed milliseconds: below zero counts as early, above zero as late, and exactly zero as
    // neither.
    std::vector<float> errors;
    int audioMs;
    std::string mean;
    std::string early;
    std::string late;
    std::string advice;
    std::optional<int> offered;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AdviceCase; failures then print the case's name.
void PrintTo(const AdviceCase& c, std::ostream* out) { *out << c.name; }

// Takes the parameter interface alone, because the fixture already derives from Test and
// TestWithParam would bring in a second Test base.
class HitErrorAdviceTest : public HitErrorHistogramTest, public ::testing::WithParamInterface<AdviceCase> {};

TEST_P(HitErrorAdviceTest, TheTextsTellTheMeanTheCountsAndTheOffsetToTry) {
    const AdviceCase& c = GetParam();
    // Set before Show, since the offer is worked out from the offset in force.
    game::TimingOffsets::SetAudioMs(c.audioMs);
    histogram().Show(c.errors);
    EXPECT_EQ(Text(histogram().txtMean), c.mean);
    EXPECT_EQ(histogram().txtMean->gameObject().activeSelf(), !c.errors.empty()) << "no hits, no mean";
    EXPECT_EQ(Text(histogram().txtEarly), c.early);
    EXPECT_EQ(Text(histogram().txtLate), c.late);
    EXPECT_EQ(Text(histogram().txtAdvice), c.advice);
    EXPECT_EQ(histogram().offered(), c.offered);
    EXPECT_EQ(ApplyShown(), c.offered.has_value());
    // The advice keeps clear of the button, and takes the whole row without it.
    const auto advice = Span(*histogram().txtAdvice);
    const auto button = Span(*histogram().applyButton);
    if (c.offered)
        EXPECT_LE(advice.second, button.first);
    else
        EXPECT_GE(advice.second, button.second);
}

// The offer is the offset in force plus the mean. Late: (40 + 60 + 40 - 20) / 4 = 30, and 0 + 30
// gives 30. Centred: 30 / 4 = 7.5 is shown as +8 and is near enough to the beat for no offer. The
// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Runs, HitErrorAdviceTest,
    ::testing::Values(
        AdviceCase{"Late", {40.0f, 60.0f, 40.0f, -20.0f}, 0, "MEAN +30 ms", "EARLY 1", "LATE 3",
                   "You hit late: try audio offset +30 ms", 30},
        // From the offset in force: already 50 ms, hits 20 ms early want 30.
        AdviceCase{"EarlyFromAnOffset", {-20.0f, -25.0f, -15.0f}, 50, "MEAN -20 ms", "EARLY 3", "LATE 0",
                   "You hit early: try audio offset +30 ms", 30},
        AdviceCase{"Centred", {10.0f, -5.0f, 0.0f, 25.0f}, 0, "MEAN +8 ms", "EARLY 1", "LATE 2",
                   "Your hits are right on the beat", std::nullopt},
        AdviceCase{"AtTheLimit", {80.0f}, game::TimingOffsets::kLimitMs, "MEAN +80 ms", "EARLY 0", "LATE 1",
                   "The audio offset is already at its limit", std::nullopt},
        AdviceCase{"NoHits", {}, 0, "MEAN 0 ms", "EARLY 0", "LATE 0", "No hits to show", std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST_F(HitErrorHistogramTest, ApplyKeepsTheOfferedOffsetOnDiskAndOffersNoMore) {
    histogram().Show(std::vector<float>{40.0f, 60.0f, 40.0f, -20.0f});
    histogram().applyButton->onClick().Invoke();
    EXPECT_EQ(game::TimingOffsets::AudioMs(), 30);
    // Read from the file itself, so a value held only in memory would not pass.
    const auto stored = nlohmann::json::parse(testing_support::ReadFile(data_.path() / "preferences.json"));
    EXPECT_EQ(stored["ints"]["Audio Offset"], 30) << "kept at once, not only when the game quits";
    EXPECT_FALSE(ApplyShown());
    EXPECT_EQ(Text(histogram().txtAdvice), "Audio offset set to +30 ms");
    EXPECT_EQ(histogram().offered(), std::nullopt);

    // Calls the handler directly, as the button is hidden by now; with no offer left it has to
    // leave the offset alone.
    histogram().ApplyClick();
    EXPECT_EQ(game::TimingOffsets::AudioMs(), 30) << "nothing is offered twice";
}

}  // namespace
