// Charts of a song for easy, normal and hard, written through the chart records and checked by loading them back.
#pragma once

#include "game/gameplay/chart/Root.h"
#include "tools/songgen/Arrangement.h"

#include <string>

namespace game::songgen {

class ChartWriter {
public:
    // Difficulty indices, as the game numbers them.
    static constexpr int Easy = 0;
    static constexpr int Normal = 1;
    static constexpr int Hard = 2;

    // The chart file's name: the lower-cased title, "-easy" or "-hard" but nothing for normal, ".json".
    static std::string FileName(const std::string& title, int difficulty);

    // One section record per section, notes on the melody's rhythm thinned by difficulty,
    // lanes from the melody's contour, holds on long notes.
    static Zorvik::Json::Song::Root Build(const Arrangement& arrangement, int difficulty);

    // The chart text. Throws std::runtime_error unless the chart model reads it back with
    // every note scheduled (later than 3000 ms) and on a valid lane.
    static std::string Write(const Arrangement& arrangement, int difficulty);
};

}  // namespace game::songgen
