// The menu music the build generated into assets/tracks: where the music manager loads it, audible all through.
#include "tools/songgen/MenuTracks.h"

#include "engine/media/OggDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace {

using game::songgen::MenuTracks;

// Root mean square of every sample in [from, to) seconds.
double Rms(const engine::AudioClip& clip, double from, double to) {
    // The time is cut to a whole frame before it is multiplied by the channels, so a window starts
    // on the first channel. At 44100 Hz in stereo, 5 s gives index 441000.
    const auto first = static_cast<std::size_t>(from * clip.frequency()) * static_cast<std::size_t>(clip.channels());
    const auto last = static_cast<std::size_t>(to * clip.frequency()) * static_cast<std::size_t>(clip.channels());
    double sum = 0.0;
    // The second bound keeps a window that runs past the clip from reading beyond its data.
    for (std::size_t i = first; i < last && i < clip.data().size(); ++i) sum += clip.data()[i] * clip.data()[i];
    // An empty window gives 0 instead of a division by zero.
    return last > first ? std::sqrt(sum / static_cast<double>(last - first)) : 0.0;
}

TEST(MenuTracks, EachIsPackagedAsTracksIdAndPlaysAllThrough) {
    for (const auto& style : MenuTracks::Catalogue()) {
        const auto clip = engine::OggDecoder::DecodeFile(std::filesystem::path(GAME_ASSETS_DIR) / "tracks" / (style.title + ".ogg"));
        EXPECT_EQ(clip.channels(), 2) << style.title;
        EXPECT_GE(clip.length(), 20.0) << style.title;
        EXPECT_LE(clip.length(), 60.0) << style.title << " stays short: the menu loops it";
        // Windows of five seconds that leave out the last three, where the music may fade. A clip
        // of 30 s is checked from 0, 5, 10, 15 and 20; a window from 25 would end at 30, past the
        // limit of 27.
        for (double from = 0.0; from + 5.0 <= clip.length() - 3.0; from += 5.0)
            EXPECT_GT(Rms(clip, from, from + 5.0), 0.01) << style.title << " at " << from << " s";
    }
    EXPECT_NE(MenuTracks::Catalogue().front().title, "");
    EXPECT_THROW(MenuTracks::Render("nowhere"), std::invalid_argument);
}

}  // namespace
