// The "song" object of a chart file: the chart proper.
#pragma once

#include "game/gameplay/chart/Note.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game::Zorvik::Json {

struct Song {
    // The top-level object of the file (Root.h).
    struct Root;

    Song() = default;
    Song(std::string player2, std::string player1, std::int64_t speed, bool needsVoices, std::string title,
         std::int64_t bpm);

    // Reads the file's whole text; throws std::runtime_error when it cannot be read or parsed.
    static Root LoadSong(const std::filesystem::path& filePath);

    std::optional<std::string> Player2;
    std::optional<std::string> Player1;
    std::int64_t Speed = 0;
    bool NeedsVoices = false;
    std::optional<std::vector<nlohmann::json>> SectionLengths;
    std::optional<std::string> SongSong;
    // A null element is a section written as null.
    std::optional<std::vector<std::shared_ptr<Note>>> Notes;
    std::int64_t Bpm = 0;
    std::int64_t Sections = 0;
};

}  // namespace game::Zorvik::Json
