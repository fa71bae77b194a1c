// The three built-in songs.
#include "tools/songgen/SongStyle.h"

#include <stdexcept>

namespace game::songgen {

SongStyle::SectionKind SongStyle::KindOf(char letter) {
    switch (letter) {
        case 'V': return SectionKind::Verse;
        case 'C': return SectionKind::Chorus;
        case 'B': return SectionKind::Bridge;
        default: throw std::invalid_argument(std::string("unknown section letter ") + letter);
    }
}

namespace {

SongStyle Starlight() {
    SongStyle style;
    style.title = "Starlight";
    style.opponent = "luna";
    style.bpm = 100;
    style.seed = 0x51A7116E;
    style.tonic = 62;
    style.minor = false;
    style.chords = {{{0, 4, 5, 3}, {3, 0, 4, 5}, {5, 3, 0, 4}}};
    style.form = "VVVVCCCC";
    style.energy = 0.25;
    style.grooves[0] = {"x.........x.....", "....o.......o...", "o.o.o.o.o.o.o.o.", "................",
                        "r-------f-------", 2, 0.9F};
    style.grooves[1] = {"x.....x.x.......", "....x.......x...", "x.o.x.o.x.o.x.o.", "..............o.",
                        "r-----r-o-----f-", 2, 1.0F};
    style.grooves[2] = style.grooves[0];
    return style;
}

SongStyle NeonRush() {
    SongStyle style;
    style.title = "Neon Rush";
    style.opponent = "volt";
    style.bpm = 140;
    style.seed = 0x4E0A5805;
    style.tonic = 60;
    style.minor = true;
    style.chords = {{{0, 5, 2, 6}, {5, 6, 4, 0}, {3, 4, 5, 6}}};
    style.form = "VVCCVVCCBBCC";
    style.energy = 0.9;
    style.grooves[0] = {"x...x...x...x...", "....x.......x...", "..x...x...x...x.", "................",
                        "r.o.r.o.r.o.r.o.", 2, 0.7F};
    style.grooves[1] = {"x...x...x...x...", "....x.......x...", "x.o.x.o.x.o.x.o.", "..x...x...x...x.",
                        "r-ror-ror-ror-ro", 1, 0.8F};
    style.grooves[2] = {"x.......x.......", "........x.......", "o.o.o.o.o.o.o.o.", "................",
                        "r-------r-------", 1, 1.0F};
    return style;
}

SongStyle MidnightDrive() {
    SongStyle style;
    style.title = "Midnight Drive";
    style.opponent = "nitro";
    style.bpm = 120;
    style.seed = 0x3D417E00;
    style.tonic = 64;
    style.minor = true;
    style.chords = {{{0, 5, 2, 6}, {5, 2, 6, 0}, {3, 0, 5, 6}}};
    style.form = "VVCCVVBBCC";
    style.energy = 0.6;
    style.grooves[0] = {"x.......x.x.....", "....x.......x...", "o.o.o.o.o.o.o.o.", "................",
                        "r.r.r.r.r.r.r.r.", 2, 0.8F};
    style.grooves[1] = {"x..x....x..x....", "....x.......x...", "xoxoxoxoxoxoxoxo", "..............x.",
                        "r.rrr.rrr.rrr.ro", 2, 0.9F};
    style.grooves[2] = {"x...............", "............x...", "o...o...o...o...", "................",
                        "r-------f-------", 1, 1.0F};
    return style;
}

}  // namespace

const std::vector<SongStyle>& SongStyle::Catalogue() {
    static const std::vector<SongStyle> catalogue = {Starlight(), NeonRush(), MidnightDrive()};
    return catalogue;
}

}  // namespace game::songgen
