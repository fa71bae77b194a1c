// How busy one side of a chart feels: notes a second while it plays, its longest wait, its jumps.
#pragma once

#include <cstdint>
#include <vector>

namespace chartcheck {

struct TimedNote {
    // Milliseconds.
    double time = 0.0;
    double hold = 0.0;
};

// A section's stretch of the song, in milliseconds.
struct Span {
    double start = 0.0;
    double end = 0.0;
};

struct Pace {
    // The side's notes over the length of the sections that hold any of them.
    double notesPerSecond = 0.0;
    // The longest time from the end of one of the side's notes to the start of its next,
    // leaving out breaks (sections without a note of either side); 0 with fewer than two notes.
    double longestGapSeconds = 0.0;
    // Moments with presses on two or more lanes at once.
    std::int64_t jumps = 0;
};

// notes: the side's notes in any order; playing: the sections holding one of them; breaks: the
// sections holding none of either side.
Pace MeasurePace(std::vector<TimedNote> notes, const std::vector<Span>& playing, const std::vector<Span>& breaks);

}  // namespace chartcheck
