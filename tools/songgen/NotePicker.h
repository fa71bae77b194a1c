// Which of a singer's notes a difficulty plays, which of them are held, and which are doubled into jumps.
#pragma once

#include "tools/songgen/Arrangement.h"

#include <vector>

namespace game::songgen {

struct ChartNote {
    int step = 0;
    // Steps the note is held; 0 for a tap.
    int hold = 0;
    int midi = 60;
    // Pressed on two lanes at once, where the music accents it.
    bool jump = false;
};

class NotePicker {
public:
    // Difficulty indices, as the game numbers them.
    static constexpr int Easy = 0;
    static constexpr int Normal = 1;
    static constexpr int Hard = 2;

    // Hard plays every note the singer sings; normal and easy keep about 2.4 and 1.2 notes a second
    // of the strongest ones (downbeats, long notes, a phrase's first and last), each a subset of the next.
    static std::vector<ChartNote> Pick(const Arrangement& arrangement, const Arrangement::Section& section,
                                       int difficulty);
};

}  // namespace game::songgen
