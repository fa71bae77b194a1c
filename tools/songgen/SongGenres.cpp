// The genres' chords and one-bar grooves.
#include "tools/songgen/SongGenres.h"

namespace game::songgen::genres {

const SongStyle::Genre& Ballad() {
    static const SongStyle::Genre genre = [] {
        SongStyle::Genre g;
        g.chords = {{{0, 4, 5, 3}, {3, 0, 4, 5}, {5, 3, 0, 4}}};
        g.energy = 0.3;
        g.grooves[0] = {"x.........x.....", "....o.......o...", "o.o.o.o.o.o.o.o.", "................",
                        "r-------f-------", 2, 0.9F};
        g.grooves[1] = {"x.....x.x.......", "....x.......x...", "x.o.x.o.x.o.x.o.", "..............o.",
                        "r-----r-o-----f-", 2, 1.0F};
        g.grooves[2] = {"x...............", "................", "o...o...o...o...", "................",
                        "r---------------", 4, 1.0F};
        return g;
    }();
    return genre;
}

const SongStyle::Genre& Dance() {
    static const SongStyle::Genre genre = [] {
        SongStyle::Genre g;
        g.chords = {{{0, 5, 2, 6}, {5, 6, 4, 0}, {3, 4, 5, 6}}};
        g.energy = 0.9;
        g.grooves[0] = {"x...x...x...x...", "....x.......x...", "..x...x...x...x.", "................",
                        "r.o.r.o.r.o.r.o.", 2, 0.7F};
        g.grooves[1] = {"x...x...x...x...", "....x.......x...", "x.o.x.o.x.o.x.o.", "..x...x...x...x.",
                        "r-ror-ror-ror-ro", 1, 0.8F};
        g.grooves[2] = {"................", "................", "o.o.o.o.o.o.o.o.", "................",
                        "r-------r-------", 1, 1.0F};
        return g;
    }();
    return genre;
}

const SongStyle::Genre& Synthwave() {
    static const SongStyle::Genre genre = [] {
        SongStyle::Genre g;
        g.chords = {{{0, 5, 2, 6}, {5, 2, 6, 0}, {3, 0, 5, 6}}};
        g.energy = 0.6;
        g.grooves[0] = {"x.......x.x.....", "....x.......x...", "o.o.o.o.o.o.o.o.", "................",
                        "r.r.r.r.r.r.r.r.", 2, 0.8F};
        g.grooves[1] = {"x..x....x..x....", "....x.......x...", "xoxoxoxoxoxoxoxo", "..............x.",
                        "r.rrr.rrr.rrr.ro", 2, 0.9F};
        g.grooves[2] = {"x...............", "............x...", "o...o...o...o...", "................",
                        "r-------f-------", 1, 1.0F};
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
                        "r-------f-------", 2, 1.0F};
        g.grooves[1] = {"x.....x.x.......", "....x.......x...", "x.o.x.o.x.o.x.o.", "..............o.",
                        "r-----r-o-----f-", 2, 1.0F};
        g.grooves[2] = g.grooves[0];
        return g;
    }();
    return genre;
}

}  // namespace game::songgen::genres
