// The genres' chords and one-bar grooves.
#include "tools/songgen/SongGenres.h"

namespace game::songgen::genres {

// Hands out fixed musical data, one genre per function, built on the first call and shared by
// reference until the program ends; static initialisation lets that first call come from several
// threads. SongStyle picks row 1 of the chords and grooves for choruses and endings, row 2 for
// breaks and row 0 for other parts. SongRenderer then reads a groove as strings of sixteen steps
// for kick, snare, closed hat, open hat and bass, followed by arpeggio spacing, pad level, comp
// and shaker. In the drum rows x is a full hit, o one at 0.55 and a dot a rest.
const SongStyle::Genre& Ballad() {
    static const SongStyle::Genre genre = [] {
        SongStyle::Genre g;
        // Zero-based scale degrees, so 0 is the chord on the tonic; four per row match the
        // renderer's octave pickup, which comes every fourth bar.
        g.chords = {{{0, 4, 5, 3}, {3, 0, 4, 5}, {5, 3, 0, 4}}};
        g.energy = 0.3;
        // In the bass row r is the root, f a fifth above, o an octave above, and each dash holds
        // the note one step longer. Here that makes two notes of eight steps, but every fourth bar
        // has steps 12 to 15 overwritten with "o-o-", which cuts the fifth to four.
        g.grooves[0] = {"x.........x.....", "....o.......o...", "o.o.o.o.o.o.o.o.", "................",
                        "r-------f-------", 2, 0.9F, "", ""};
        g.grooves[1] = {"x.....x.x.......", "....x.......x...", "x.o.x.o.x.o.x.o.", "..............o.",
                        "r-----r-o-----f-", 2, 1.0F, "", ""};
        g.grooves[2] = {"x...............", "................", "o...o...o...o...", "................",
                        "r---------------", 4, 1.0F, "", ""};
        return g;
    }();
    return genre;
}

const SongStyle::Genre& Dance() {
    static const SongStyle::Genre genre = [] {
        SongStyle::Genre g;
        g.chords = {{{0, 5, 2, 6}, {5, 6, 4, 0}, {3, 4, 5, 6}}};
        // From 0.5 up the renderer draws busy fills instead of gentle ones. A Synth bass also
        // brightens with it: 0.3 + 0.5 * 0.9 = 0.75, and 0.9 in a chorus.
        g.energy = 0.9;
        g.grooves[0] = {"x...x...x...x...", "....x.......x...", "..x...x...x...x.", "................",
                        "r.o.r.o.r.o.r.o.", 2, 0.7F, "", ""};
        // An arpeggio spacing of 1 puts a note on each step, sixteen to the bar, against eight
        // with the 2 above.
        g.grooves[1] = {"x...x...x...x...", "....x.......x...", "x.o.x.o.x.o.x.o.", "..x...x...x...x.",
                        "r-ror-ror-ror-ro", 1, 0.8F, "", ""};
        // The snare rests here, yet a break's last bar still rolls, because the renderer swaps
        // this row for its build-up there.
        g.grooves[2] = {"................", "................", "o.o.o.o.o.o.o.o.", "................",
                        "r-------r-------", 1, 1.0F, "", ""};
        return g;
    }();
    return genre;
}

const SongStyle::Genre& Synthwave() {
    static const SongStyle::Genre genre = [] {
        SongStyle::Genre g;
        g.chords = {{{0, 5, 2, 6}, {5, 2, 6, 0}, {3, 0, 5, 6}}};
        g.energy = 0.6;
        // Without dashes each bass note lasts one step and is followed by a rest, which keeps the
        // eighths detached.
        g.grooves[0] = {"x.......x.x.....", "....x.......x...", "o.o.o.o.o.o.o.o.", "................",
                        "r.r.r.r.r.r.r.r.", 2, 0.8F, "", ""};
        g.grooves[1] = {"x..x....x..x....", "....x.......x...", "xoxoxoxoxoxoxoxo", "..............x.",
                        "r.rrr.rrr.rrr.ro", 2, 0.9F, "", ""};
        g.grooves[2] = {"x...............", "............x...", "o...o...o...o...", "................",
                        "r-------f-------", 1, 1.0F, "", ""};
        return g;
    }();
    return genre;
}

const SongStyle::Genre& Lounge() {
    static const SongStyle::Genre genre = [] {
        SongStyle::Genre g;
        g.chords = {{{0, 5, 3, 4}, {3, 4, 0, 5}, {5, 3, 4, 0}}};
        g.energy = 0.35;
        g.grooves[0] = {"x.......x.......", "....o.......o...", "o.o.o.o.o.o.o.o.", "................",
                        "r-------f-------", 2, 1.0F, "", ""};
        g.grooves[1] = {"x.....x.x.......", "....x.......x...", "x.o.x.o.x.o.x.o.", "..............o.",
                        "r-----r-o-----f-", 2, 1.0F, "", ""};
        // Breaks keep the full beat of row 0. The copy is taken here, so row 0 must be filled
        // first.
        g.grooves[2] = g.grooves[0];
        return g;
    }();
    return genre;
}

const SongStyle::Genre& Tropical() {
    static const SongStyle::Genre genre = [] {
        SongStyle::Genre g;
        g.chords = {{{0, 3, 4, 3}, {5, 3, 0, 4}, {3, 4, 5, 4}}};
        g.energy = 0.6;
        g.kit = SongStyle::Kit::Electronic;
        g.lead = SongStyle::Lead::Marimba;
        // Names only the instrument; when it plays comes from the comp row of each groove, so the
        // two have to be set together.
        g.comp = SongStyle::Comp::Stabs;
        g.bassLevel = 0.85F;
        // The snare has soft hits on steps 3 and 11 and full ones on 6 and 14, while the kick
        // holds 0, 4, 8 and 12.
        g.grooves[0] = {"x...x...x...x...", "...o..x....o..x.", "................", "................",
                        "r..r..r.r..r..f.", 4, 0.45F, "..x...x...x...x.", "xoooxoooxoooxooo"};
        g.grooves[1] = {"x...x...x...x...", "...x..x....x..x.", "..o...o...o...o.", "................",
                        "r..r..o.r..r..f.", 2, 0.5F, "..x...x...x...x.", "xoxoxoxoxoxoxoxo"};
        g.grooves[2] = {"x.......x.......", "................", "................", "................",
                        "r-------r-------", 4, 0.8F, "..o...o...o...o.", "o.o.o.o.o.o.o.o."};
        return g;
    }();
    return genre;
}

const SongStyle::Genre& FolkHop() {
    static const SongStyle::Genre genre = [] {
        // A copy by value, so the changes below leave the shared Lounge genre as it is.
        SongStyle::Genre g = Lounge();
        g.chords = {{{1, 4, 0, 5}, {3, 4, 2, 5}, {3, 2, 1, 4}}};
        g.energy = 0.3;
        g.kit = SongStyle::Kit::Brushed;
        g.bass = SongStyle::BassTone::Round;
        g.lead = SongStyle::Lead::String;
        g.comp = SongStyle::Comp::Keys;
        // A fraction of a step by which odd steps are delayed: step 7 sounds at 7.33. Note ends
        // are not delayed, so the bass note held from 7 to 10 below loses a third of a step.
        g.swing = 0.33;
        g.bassLevel = 0.8F;
        g.grooves[0] = {"x.......x.x.....", "....x.......x..o", "x.oox.o.x.oox.o.", "................",
                        "r-----.r--.f----", 2, 0.35F, "x-------x-----o-", ""};
        g.grooves[1] = {"x......x..x.....", "....x.......x...", "x.oox.oox.oox.oo", "................",
                        "r-----.r--.f--o-", 2, 0.4F, "x-------x-------", ""};
        g.grooves[2] = {"x...............", "................", "o...o...o...o...", "................",
                        "r---------------", 2, 0.6F, "x---------------", ""};
        return g;
    }();
    return genre;
}

const SongStyle::Genre& Rock() {
    static const SongStyle::Genre genre = [] {
        SongStyle::Genre g;
        g.chords = {{{0, 5, 2, 6}, {5, 6, 0, 0}, {3, 5, 6, 4}}};
        g.energy = 0.95;
        g.kit = SongStyle::Kit::Acoustic;
        g.bass = SongStyle::BassTone::Picked;
        g.comp = SongStyle::Comp::PowerChords;
        g.bassLevel = 0.6F;
        // In the comp row o is a muted stroke and x an open one. The spacing of 0 turns the
        // arpeggio off, leaving the room to the guitar-like chords until the break.
        g.grooves[0] = {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "................",
                        "r.r.r.r.r.r.r.r.", 0, 0.25F, "o.o.o.o.o.o.o.o.", ""};
        g.grooves[1] = {"x.x.....x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "................",
                        "r.r.r.r.r.r.r.o.", 0, 0.3F, "x-------x---x---", ""};
        g.grooves[2] = {"x...............", "................", "x...x...x...x...", "................",
                        "r-------r-------", 4, 0.7F, "x---------------", ""};
        return g;
    }();
    return genre;
}

const SongStyle::Genre& DrumAndBass() {
    static const SongStyle::Genre genre = [] {
        SongStyle::Genre g;
        g.chords = {{{0, 3, 5, 4}, {5, 3, 0, 6}, {3, 5, 6, 4}}};
        g.energy = 0.85;
        g.kit = SongStyle::Kit::Breakbeat;
        g.bass = SongStyle::BassTone::Sub;
        g.lead = SongStyle::Lead::Bell;
        g.bassLevel = 0.7F;
        // Full snares on steps 4 and 12 carry the backbeat; the o hits on 7 and 9 are ghost notes
        // between them.
        g.grooves[0] = {"x.........x.....", "....x..o.o..x...", "x.x.x.x.x.x.x.x.", "..............x.",
                        "r-------r---f---", 4, 0.9F, "", ""};
        g.grooves[1] = {"x.x.......x.....", "....x..o.o..x..o", "xoxoxoxoxoxoxoxo", "..x.............",
                        "r-----r-o---f---", 2, 1.0F, "", ""};
        g.grooves[2] = {"................", "................", "o...o...o...o...", "................",
                        "r---------------", 4, 1.0F, "", ""};
        return g;
    }();
    return genre;
}

}  // namespace game::songgen::genres
