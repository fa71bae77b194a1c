// The miss sounds: short, audible blips that differ, written where the battle reads them.
#include "tools/songgen/MissSounds.h"

#include "engine/media/OggDecoder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using game::songgen::MissSounds;

// The tests render each miss sound in memory and measure it, then write the set to a temporary
// folder and decode the files again. Peak gives the largest absolute sample in a half-open range,
// or 0 for an empty one, and serves both for the whole clip and for its tail. Variants are
// numbered from 1 to MissSounds::kCount.
float Peak(const float* first, const float* last) {
    float peak = 0.0f;
    for (; first != last; ++first) peak = std::max(peak, std::abs(*first));
    return peak;
}

TEST(MissSounds, EachVariantIsAShortAudibleBlipOfItsOwn) {
    for (int variant = 1; variant <= MissSounds::kCount; ++variant) {
        const engine::AudioClip clip = MissSounds::Render(variant);
        EXPECT_NEAR(clip.length(), 0.3, 0.01) << variant;
        const float* first = clip.data().data();
        const float* last = first + clip.data().size();
        EXPECT_GT(Peak(first, last), 0.2f) << variant;
        EXPECT_LE(Peak(first, last), 1.0f) << variant;
        // It dies away: the last hundredth of a second is near silence.
        EXPECT_LT(Peak(last - clip.frequency() / 100 * clip.channels(), last), 0.02f) << variant;
        // Variant 1 has no predecessor, and rendering 0 would throw. Each later one is compared
        // with its direct neighbour only.
        if (variant > 1) {
            EXPECT_NE(clip.data(), MissSounds::Render(variant - 1).data()) << variant;
        }
    }
    // Both ends of the range are tried, one step outside each.
    EXPECT_THROW(MissSounds::Render(0), std::invalid_argument);
    EXPECT_THROW(MissSounds::Render(MissSounds::kCount + 1), std::invalid_argument);
}

TEST(MissSounds, AreWrittenAsOggUnderSounds) {
    const testing_support::TempDir dir;
    const auto files = MissSounds::Write(dir.path(), 0.2f);
    // Must stop the test on a wrong count, because front() may not be called on an empty list.
    ASSERT_EQ(files.size(), static_cast<std::size_t>(MissSounds::kCount));
    EXPECT_EQ(files.front(), dir.path() / "sounds" / "miss1.ogg");
    for (const auto& file : files) EXPECT_NEAR(engine::OggDecoder::DecodeFile(file).length(), 0.3, 0.01) << file;
}

}  // namespace
