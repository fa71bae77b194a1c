// One song played from the command line: in a window, or headless on the manual clock with a JSON result.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game/ReplayScript.h"

namespace game {

class BattleSession {
public:
    struct Options {
        // A song folder holding "<Title>_Inst.ogg" and its charts; empty plays the built-in "Starlight".
        std::filesystem::path songFolder;
        std::string difficulty = "normal";
        bool headless = false;
        bool autoplay = false;
        std::optional<ReplayScript> input;
        // Song-clock milliseconds and the PNG to save the frame drawn then.
        std::vector<std::pair<std::int64_t, std::filesystem::path>> screenshots;
        std::filesystem::path audioOut;
    };

    // Headless: the result as one JSON object (and 0), or a message on stderr and 1.
    // Window: plays until the window closes or the song ends.
    static int Run(const Options& options);
};

}  // namespace game
