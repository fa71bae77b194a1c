// The battle stage: a backdrop per song in its bundle's scenery, the song cards' covers cut from
// it, and the speakers the partner sits on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "tools/artgen/ArtJob.h"
#include "tools/artgen/Raster.h"

namespace game::artgen {

enum class Scenery { Skyline, Beach, Forest, Arena, Space };

class StageArt {
public:
    // A portrait screen at 96 pixels per world unit: 11.25 x 20 units.
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;
    // Rows from the top where the floor begins: the singers stand on it.
    static constexpr int kFloorTop = 1330;
    static constexpr int kCoverSize = 320;

    // One song's stage. The sceneries read the colours each in their own way.
    struct Theme {
        std::string name;  // the song's slug
        Scenery scenery = Scenery::Skyline;
        engine::Color skyTop;
        engine::Color skyBottom;
        engine::Color land;   // buildings, sea, trees, crowd or planet
        engine::Color glow;   // windows, sun, fireflies, stage beams or nebula
        engine::Color lights;
        engine::Color floor;
        bool moon = false;
        unsigned seed = 1;
    };
    static const std::vector<Theme>& Themes();

    static Raster Backdrop(const Theme& theme);
    // The square behind a song card's portrait, cut from the song's backdrop.
    static Raster Cover(const Raster& backdrop, Scenery scenery);
    static Raster Speakers();

    // backgrounds/<song>.png, avatars/backdrop_<song>.png and stage/speakers.png.
    static void AddJobs(std::vector<ArtJob>& jobs);
};

}  // namespace game::artgen
