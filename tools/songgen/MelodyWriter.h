// Writes the lead melody: a call of the opponent and the player's answer, four bars each.
#pragma once

#include "tools/songgen/MelodyNote.h"
#include "tools/songgen/Scale.h"
#include "tools/songgen/SeededRandom.h"
#include "tools/songgen/SongStyle.h"

#include <array>
#include <vector>

namespace game::songgen {

class MelodyWriter {
public:
    static constexpr int Vowels = 5;

    // A phrase's notes on steps from the phrase's start, with its two-bar halves kept
    // apart so that an answer can take up the call's rhythm.
    // Onsets and lengths in steps.
    using Hits = std::vector<std::array<int, 2>>;

    struct Phrase {
        std::vector<MelodyNote> notes;
        Hits firstRhythm;
        int firstDegree = 2;
    };

    MelodyWriter(const Scale& scale, double energy, SeededRandom random);

    // restFirstHalf leaves the first two bars to the instruments (the song's intro).
    Phrase Call(SongStyle::SectionKind kind, const std::vector<int>& chords, bool restFirstHalf);
    // Takes up the call's opening rhythm with new pitches and ends on the last chord's root.
    Phrase Answer(const Phrase& call, SongStyle::SectionKind kind, const std::vector<int>& chords);

private:
    // Onsets and lengths in steps over two bars; a closing half ends on a long note.
    Hits Rhythm(SongStyle::SectionKind kind, bool closing);
    void AddPitches(const Hits& rhythm, int offset, const std::vector<int>& chords,
                    int& degree, bool closing, Phrase& phrase);
    int ChordToneNear(int degree, int chord, bool rootOnly);
    int Vowel(int length);

    const Scale& scale_;
    double energy_;
    SeededRandom random_;
    int direction_ = 1;
};

}  // namespace game::songgen
