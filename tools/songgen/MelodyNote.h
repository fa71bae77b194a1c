// One sung note of the lead melody, on the song's sixteenth-note grid.
#pragma once

namespace game::songgen {

struct MelodyNote {
    // Sixteenths from the start of the song.
    int step = 0;
    int length = 1;
    // The melody's pitch; each singer may sing it in their own octave.
    int midi = 60;
    // Sung by the player's character (else by the opponent).
    bool player = false;
    // Index of the vowel the note is sung on.
    int vowel = 0;
};

}  // namespace game::songgen
