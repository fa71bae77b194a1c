// The battle stage: a night skyline backdrop per song, the floor, and the speakers the partner sits on.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "tools/artgen/Raster.h"

namespace game::artgen {

class StageArt {
public:
    // A portrait screen at 96 pixels per world unit: 11.25 x 20 units.
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;
    // Rows from the top where the floor begins.
    static constexpr int kFloorTop = 1330;

    struct Theme {
        std::string name;
        engine::Color skyTop;
        engine::Color skyBottom;
        engine::Color city;
        engine::Color windows;
        engine::Color lights;
        engine::Color floor;
        bool moon = false;
        unsigned seed = 1;
    };
    static const std::vector<Theme>& Themes();

    static Raster Backdrop(const Theme& theme);
    static Raster Speakers();

    // backgrounds/<song>.png and stage/speakers.png.
    static void WriteAll(const std::filesystem::path& folder);
};

}  // namespace game::artgen
