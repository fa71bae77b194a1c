// Charts of a song for easy, normal and hard, written through the chart records and checked by loading them back.
#pragma once

#include "game/gameplay/chart/Root.h"
#include "tools/songgen/Arrangement.h"
#include "tools/songgen/NotePicker.h"

#include <string>

namespace game::songgen {

class ChartWriter {
public:
    // Difficulty indices, as the game numbers them.
    static constexpr int Easy = NotePicker::Easy;
    static constexpr int Normal = NotePicker::Normal;
    static constexpr int Hard = NotePicker::Hard;

    // The chart file's name: the lower-cased title, "-easy" or "-hard" but nothing for normal, ".json".
    static std::string FileName(const std::string& title, int difficulty);

    // One section record per section of the arrangement (the instrumental ones empty), the
    // singer's notes as NotePicker chooses them, lanes from the melody's contour.
    static Zorvik::Json::Song::Root Build(const Arrangement& arrangement, int difficulty);

    // The chart text. Throws std::runtime_error unless the chart model reads it back with
    // every note scheduled (later than 3000 ms) and on a valid lane.
    static std::string Write(const Arrangement& arrangement, int difficulty);
};

}  // namespace game::songgen
