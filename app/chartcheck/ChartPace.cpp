// Notes at one time count as one moment: a jump when there are several.
#include "app/chartcheck/ChartPace.h"

#include <algorithm>

namespace chartcheck {

namespace {

// Turns one side's notes into a pace: a rate over the playing spans, then a walk over the sorted
// notes, grouped by time, for jumps and waits. Overlap clips each break to a wait and adds up what
// remains, so that the caller can subtract it; spans that overlap each other would count twice.
double Overlap(double from, double to, const std::vector<Span>& spans) {
    double covered = 0.0;
    for (const Span& span : spans) covered += std::max(0.0, std::min(to, span.end) - std::max(from, span.start));
    return covered;
}

}  // namespace

Pace MeasurePace(std::vector<TimedNote> notes, const std::vector<Span>& playing, const std::vector<Span>& breaks) {
    Pace pace;
    double playingMs = 0.0;
    for (const Span& span : playing) playingMs += std::max(0.0, span.end - span.start);
    if (playingMs > 0.0) pace.notesPerSecond = static_cast<double>(notes.size()) / (playingMs / 1000.0);

    std::sort(notes.begin(), notes.end(), [](const TimedNote& a, const TimedNote& b) { return a.time < b.time; });
    double released = 0.0;
    for (std::size_t i = 0; i < notes.size();) {
        std::size_t end = i;
        double until = notes[i].time;
        while (end < notes.size() && notes[end].time == notes[i].time) until = std::max(until, notes[i].time + notes[end++].hold);
        if (end - i > 1) ++pace.jumps;
        if (i > 0) {
            // With a hold from 1000 to 1500, a next note at 4000 and a break from 2000 to 3000,
            // this gives 1500.
            const double wait = notes[i].time - released - Overlap(released, notes[i].time, breaks);
            pace.longestGapSeconds = std::max(pace.longestGapSeconds, wait / 1000.0);
        }
        // A long hold may outlast later notes, so the latest release is kept.
        released = std::max(released, until);
        i = end;
    }
    return pace;
}

}  // namespace chartcheck
