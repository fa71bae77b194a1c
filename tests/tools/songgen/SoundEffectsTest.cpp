// The sound effects: short, audible, dying away, the miss variants distinct, written where the game reads them.
#include "tools/songgen/SoundEffects.h"

#include "engine/media/OggDecoder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using game::songgen::SoundEffects;

// The effects are looked up by name: the tests go through Names, render each entry and measure its
// length, loudness and ending with Peak. Another test compares the list with the names written out
// here, and the last one decodes the written files and checks them against fresh renders.
float Peak(const float* first, const float* last) {
    float peak = 0.0f;
    for (; first != last; ++first) peak = std::max(peak, std::abs(*first));
    return peak;
}

TEST(SoundEffects, EachIsAShortAudibleSoundThatDiesAway) {
    for (const std::string& name : SoundEffects::Names()) {
        const engine::AudioClip clip = SoundEffects::Render(name);
        EXPECT_GT(clip.length(), 0.04) << name;
        EXPECT_LT(clip.length(), 1.0) << name;
        const float* first = clip.data().data();
        const float* last = first + clip.data().size();
        EXPECT_GT(Peak(first, last), 0.15f) << name;
        EXPECT_LE(Peak(first, last), 1.0f) << name;
        // The tail is the last two-hundredth of a second, 5 ms. The division comes first, so whole
        // frames are taken: 44100 / 200 is 220 frames, or 440 samples in stereo.
        EXPECT_LT(Peak(last - clip.frequency() / 200 * clip.channels(), last), 0.02f) << name << " ends in silence";
    }
    EXPECT_NE(SoundEffects::Render("miss1").data(), SoundEffects::Render("miss2").data());
    // An unknown name must throw and not return an empty clip.
    EXPECT_THROW(SoundEffects::Render("miss4"), std::invalid_argument);
}

TEST(SoundEffects, TheGameFindsEveryNameItPlays) {
    // Kept as literal text, so renaming or dropping an effect in the generator fails here.
    for (const char* name : {"miss1", "miss2", "miss3", "intro3", "intro2", "intro1", "introGo", "countIn", "sfx_intro", "sfx_click",
                             "sfx_gameOver-0", "sfx_game-completed-1", "sfx_type", "sfx_timer_0", "sfx_timer_1", "sfx_unlock",
                             "sfx_score_count", "sfx_score_loop", "sfx_score_stop", "sfx_score_complete", "sfx_score_best"})
        EXPECT_NE(std::find(SoundEffects::Names().begin(), SoundEffects::Names().end(), name), SoundEffects::Names().end()) << name;
}

TEST(SoundEffects, AreWrittenAsOggUnderSounds) {
    const testing_support::TempDir dir;
    const auto files = SoundEffects::Write(dir.path(), 0.2f);
    ASSERT_EQ(files.size(), SoundEffects::Names().size());
    for (const auto& file : files) {
        EXPECT_EQ(file.parent_path(), dir.path() / "Sounds");
        // The file name without its extension is the effect's name, so miss1.ogg is compared with
        // Render("miss1"). The tolerance leaves room for small length changes in encoding.
        EXPECT_NEAR(engine::OggDecoder::DecodeFile(file).length(), SoundEffects::Render(file.stem().string()).length(), 0.01) << file;
    }
}

}  // namespace
