// One folder of the player's own songs, read for what a song needs to be played.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "game/data/OwnSongProblem.h"

namespace game {

// The layout is that of a song folder given on the command line: "<Title>_Inst.ogg", optional
// "<Title>_Voices.ogg", charts "<title>.json", "<title>-easy.json", "<title>-hard.json".
struct OwnSongFolder {
    static constexpr std::string_view kInstrumental = "_Inst.ogg";
    static constexpr std::string_view kVoices = "_Voices.ogg";

    // The folder's own name inside the songs folder.
    std::string name;
    // From the instrumental's file name.
    std::string title;
    // Easy, normal, hard: the charts present.
    std::array<bool, 3> charts{};
    // The singers the charts name, lower case (the normal chart's when there is one).
    std::string playerName;
    std::string enemyName;
    // Why the folder cannot be played, short enough for a song card; empty when it can.
    OwnSongProblem problem;

    bool playable() const { return problem.empty(); }

    // Links and anything else that is not a plain file or folder are refused, so nothing read
    // through the folder lies outside the songs folder.
    static OwnSongFolder Read(const std::filesystem::path& songsFolder, const std::string& name);
    // "<title>.json", "<title>-easy.json" or "<title>-hard.json", the title lower-cased.
    static std::string ChartFile(std::string_view title, std::size_t difficulty);
};

}  // namespace game
