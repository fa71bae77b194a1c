// Writes the sung lines: one singer's phrase over a few bars, and the other singer's answer to it.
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

    // Onsets and lengths in steps.
    using Hits = std::vector<std::array<int, 2>>;

    // Notes on steps from the phrase's start; its opening half is kept apart so that an
    // answer can take up its rhythm.
    struct Phrase {
        std::vector<MelodyNote> notes;
        Hits opening;
        int firstDegree = 2;
    };

    // notesPerSecond: how busy a line is while it is sung, whatever the tempo.
    MelodyWriter(const Scale& scale, double stepSeconds, double notesPerSecond, SeededRandom random);

    // chords: one per bar of the phrase.
    Phrase Call(SongStyle::PartKind kind, const std::vector<int>& chords);
    // Takes up the call's opening rhythm with new pitches and ends on the last chord's root.
    Phrase Answer(const Phrase& call, SongStyle::PartKind kind, const std::vector<int>& chords);

private:
    // Fills the beats with rhythm cells about as busy as the line should be; a closing
    // stretch ends on a long note.
    Hits Rhythm(SongStyle::PartKind kind, int beats, bool closing);
    void AddPitches(const Hits& rhythm, int offset, const std::vector<int>& chords, int& degree, bool closing,
                    Phrase& phrase);
    int ChordToneNear(int degree, int chord, bool rootOnly);
    int Vowel(int length);

    const Scale& scale_;
    double beatSeconds_;
    double notesPerSecond_;
    // Beats of a phrase's last, long note: about two thirds of a second at any tempo.
    int closingBeats_;
    SeededRandom random_;
    int direction_ = 1;
};

}  // namespace game::songgen
