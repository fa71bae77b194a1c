// The built-in songs, one line of data each.
#include "tools/songgen/SongStyle.h"

#include "tools/songgen/SongGenres.h"

namespace game::songgen {

namespace {

// Turns a constant table of songs into the list of SongStyle values that the generator works
// through, and answers which chords and groove a part of a song uses. Each row names its genre by
// function, so no genre is built until Catalogue first runs and copies it into the style. After
// that, ChordsOf and GrooveOf read only the style's own copy, both through GenreIndex, which keeps
// a part's chords and groove on the same row.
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
    {"First Duet", "gf", genres::Ballad, 90, 60, false, 0xF1257D0E, 90.0},
    {"Coral Wave", "coral", genres::Tropical, 96, 62, false, 0xC0541A7E, 90.0},
    {"Palm Groove", "coral", genres::Tropical, 108, 65, false, 0x9A1A6708, 92.0},
    {"Tide Runner", "kai", genres::Tropical, 116, 60, true, 0x71DE8011, 92.0},
    {"Island Heat", "kai", genres::Tropical, 126, 63, false, 0x15A4D4F0, 95.0},
    {"Firefly", "sage", genres::FolkHop, 80, 62, false, 0xF12EF171, 90.0},
    {"Willow Song", "sage", genres::FolkHop, 86, 64, true, 0x3111053B, 90.0},
    {"Mossy Steps", "sage", genres::FolkHop, 92, 60, false, 0x3055E575, 92.0},
    {"Amp It Up", "blaze", genres::Rock, 150, 64, true, 0xA3F17000, 92.0},
    {"Power Chord", "blaze", genres::Rock, 164, 62, true, 0x90E4C40D, 92.0},
    {"Thunder Road", "nitro", genres::Rock, 176, 65, true, 0x7B0ADE55, 95.0},
    {"Last Encore", "blaze", genres::Rock, 190, 60, true, 0x1A57E4C0, 95.0},
    {"Orbit", "nova", genres::DrumAndBass, 170, 62, true, 0x0CB17000, 92.0},
    {"Zero Gravity", "nova", genres::DrumAndBass, 178, 65, true, 0x2E500C4B, 92.0},
    {"Supernova", "nova", genres::DrumAndBass, 186, 60, true, 0x5C0E6A1D, 95.0},
};

// Maps a part to its row in the genre's chords and grooves. Endings share the chorus row, and a
// kind added to PartKind without a case here falls back to row 0.
std::size_t GenreIndex(SongStyle::PartKind kind) {
    switch (kind) {
        case SongStyle::PartKind::Chorus:
        case SongStyle::PartKind::Ending: return 1;
        case SongStyle::PartKind::Break: return 2;
        default: return 0;
    }
}

}  // namespace

// The reference points into this style's own genre, so it must not outlive the style; the same
// holds for GrooveOf.
const std::vector<int>& SongStyle::ChordsOf(PartKind kind) const { return genre.chords[GenreIndex(kind)]; }

const SongStyle::Groove& SongStyle::GrooveOf(PartKind kind) const { return genre.grooves[GenreIndex(kind)]; }

const std::vector<SongStyle>& SongStyle::Catalogue() {
    // Built once and const afterwards, so references to its songs stay valid for the rest of the
    // run, worker threads included.
    static const std::vector<SongStyle> catalogue = [] {
        std::vector<SongStyle> songs;
        // Table order becomes catalogue order, which is also the order of GenerateAll's results.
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
