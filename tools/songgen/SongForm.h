// The form of a song: intro, verses and choruses, a break and an ending, sized to its tempo and length.
#pragma once

#include "tools/songgen/SongStyle.h"

#include <optional>
#include <vector>

namespace game::songgen {

struct SongPart {
    SongStyle::PartKind kind = SongStyle::PartKind::Verse;
    int firstBar = 0;
    int bars = 0;
    // How many parts of this kind came before: later choruses vary the first.
    int occurrence = 0;
};

class SongForm {
public:
    // Verses and choruses, each a two-singer exchange.
    static constexpr int SungBars = 8;
    // Whole parts until the style's length is reached; with maxSeconds, only the parts that fit
    // (the intro, at least one sung part, and the ending).
    static std::vector<SongPart> Plan(const SongStyle& style, std::optional<double> maxSeconds);

    // Bars one singer keeps before the other answers: as many as fit in about five seconds,
    // so that the player never waits long for their next note.
    static int BarsPerExchange(std::int64_t bpm);
    static double BarSeconds(std::int64_t bpm) { return 240.0 / static_cast<double>(bpm); }
};

}  // namespace game::songgen
