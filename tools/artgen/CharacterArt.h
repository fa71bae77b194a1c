// The singers: cartoon figures in every pose the battle shows, their health-bar icons and skins.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/artgen/ArtJob.h"
#include "tools/artgen/CharacterLook.h"
#include "tools/artgen/Raster.h"

namespace game::artgen {

class CharacterArt {
public:
    static constexpr int kWidth = 360;
    static constexpr int kHeight = 440;
    // Where the feet stand, from the top.
    static constexpr int kGround = 420;
    static constexpr int kIconSize = 150;
    static constexpr int kPortraitSize = 320;
    static constexpr int kFramesPerPose = 2;
    // What the character shop calls the default look.
    static constexpr std::string_view kDefaultSkinName = "Classic";

    // File stems in the order the game's poses are numbered.
    static const std::vector<std::string>& PoseNames();

    // Pose by index of PoseNames(); frame 0 is the strike, 1 the hold (or the idle bob).
    static Raster Frame(const CharacterLook& look, int pose, int frame);
    // The head alone; losing frowns.
    static Raster Icon(const CharacterLook& look, bool losing);
    // Head and shoulders filling a square, for the song cards.
    static Raster Portrait(const CharacterLook& look);

    struct Cast {
        std::string name;
        std::string skin;  // empty for the default look
        CharacterLook look;
        std::string avatar;  // the song cards' name for the singer; empty for none
    };
    // Everyone the songs and the character shop name, with their skins.
    static const std::vector<Cast>& Everyone();

    // characters/<name>/[<skin>/]<pose>_<frame>.png, icons/<name>[_lose].png, the shop's
    // thumbnails/<name>-<skin>.png (the idle figure) and avatars/<avatar>.png.
    static void AddJobs(std::vector<ArtJob>& jobs);
};

}  // namespace game::artgen
