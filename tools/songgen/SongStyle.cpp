// The built-in songs, one line of data each.
#include "tools/songgen/SongStyle.h"

#include "tools/songgen/SongGenres.h"

namespace game::songgen {

namespace {

struct Entry {
    const char* title;
    const char* opponent;
    const SongStyle::Genre& (*genre)();
    std::int64_t bpm;
    int tonic;
    bool minor;
    std::uint64_t seed;
    double seconds;
};

// Keep the titles in step with SONGGEN_TITLES in tools/CMakeLists.txt.
const Entry kSongs[] = {
    {"Starlight", "luna", genres::Ballad, 100, 62, false, 0x51A7116E, 90.0},
    {"Neon Rush", "volt", genres::Dance, 140, 60, true, 0x4E0A5805, 95.0},
    {"Midnight Drive", "nitro", genres::Synthwave, 120, 64, true, 0x3D417E00, 92.0},
};

std::size_t GenreIndex(SongStyle::PartKind kind) {
    switch (kind) {
        case SongStyle::PartKind::Chorus:
        case SongStyle::PartKind::Ending: return 1;
        case SongStyle::PartKind::Break: return 2;
        default: return 0;
    }
}

}  // namespace

const std::vector<int>& SongStyle::ChordsOf(PartKind kind) const { return genre.chords[GenreIndex(kind)]; }

const SongStyle::Groove& SongStyle::GrooveOf(PartKind kind) const { return genre.grooves[GenreIndex(kind)]; }

const std::vector<SongStyle>& SongStyle::Catalogue() {
    static const std::vector<SongStyle> catalogue = [] {
        std::vector<SongStyle> songs;
        for (const Entry& entry : kSongs) {
            SongStyle style;
            style.title = entry.title;
            style.opponent = entry.opponent;
            style.genre = entry.genre();
            style.bpm = entry.bpm;
            style.tonic = entry.tonic;
            style.minor = entry.minor;
            style.seed = entry.seed;
            style.seconds = entry.seconds;
            songs.push_back(style);
        }
        return songs;
    }();
    return catalogue;
}

}  // namespace game::songgen
