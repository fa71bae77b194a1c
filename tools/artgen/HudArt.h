// The on-screen pieces: rating words, combo digits, health bar, buttons, panels and the tutorial hand.
#pragma once

#include <string_view>
#include <vector>

#include "tools/artgen/ArtJob.h"
#include "tools/artgen/Raster.h"
#include "tools/artgen/TextMask.h"

namespace game::artgen {

class HudArt {
public:
    // A word in a fat gradient with a dark outline and a drop shadow, slightly tilted.
    static Raster Word(TextMask& text, std::string_view word, int size, Color top, Color bottom, float tilt);
    static Raster Button(std::string_view icon, Color face);
    static Raster Panel(int width, int height);
    static Raster Bar(int width, int height, bool frame);
    static Raster Hand();
    // A pill with a word: the song-list badges.
    static Raster Tag(TextMask& text, std::string_view word, Color face);

    // ratings/*.png, ui/*.png and tags/*.png.
    static void AddJobs(std::vector<ArtJob>& jobs);
};

}  // namespace game::artgen
