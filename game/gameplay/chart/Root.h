// The top-level object of a chart file.
#pragma once

#include "game/gameplay/chart/Note.h"
#include "game/gameplay/chart/Song.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace game::Zorvik::Json {

struct Song::Root {
    std::shared_ptr<Song> song;
    std::int32_t bpm = 0;
    std::int32_t sections = 0;
    std::optional<std::vector<std::shared_ptr<Note>>> notes;
};

}  // namespace game::Zorvik::Json
