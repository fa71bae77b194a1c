// Major and natural minor scales.
#include "tools/songgen/Scale.h"

#include <cmath>

namespace game::songgen {

namespace {

// Maps scale degrees, counted from 0 at the tonic and seven to the octave, to MIDI notes through
// these tables of semitones above the tonic.
constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

// Rounds down where plain division rounds towards zero: degree -1 gives octave -1 and index 6, the
// seventh below the tonic.
int FloorDiv(int value, int divisor) { return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor); }

}  // namespace

Scale::Scale(int tonic, bool minor) : tonic_(tonic), steps_(minor ? &kMinor : &kMajor) {}

int Scale::Midi(int degree) const {
    const int octave = FloorDiv(degree, 7);
    const int index = degree - octave * 7;
    return tonic_ + octave * 12 + (*steps_)[static_cast<std::size_t>(index)];
}

bool Scale::IsChordTone(int degree, int chordDegree) {
    // Adding 7 lifts a negative remainder: degree -3 over chord 0 gives 4, the fifth.
    const int interval = ((degree - chordDegree) % 7 + 7) % 7;
    return interval == 0 || interval == 2 || interval == 4;
}

std::array<int, 3> Scale::Triad(int chordDegree) { return {chordDegree, chordDegree + 2, chordDegree + 4}; }

double Scale::Frequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace game::songgen
