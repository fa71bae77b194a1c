// A key: scale degrees to MIDI notes, triads on a degree, and note frequencies.
#pragma once

#include <array>

namespace game::songgen {

class Scale {
public:
    // tonic: MIDI note of degree 0.
    Scale(int tonic, bool minor);

    // Degrees past the seventh or below zero move into the next or previous octave.
    int Midi(int degree) const;
    // Whether the degree belongs to the triad built on chordDegree.
    static bool IsChordTone(int degree, int chordDegree);
    // Root, third and fifth of the triad on chordDegree, as degrees.
    static std::array<int, 3> Triad(int chordDegree);
    static double Frequency(double midi);

private:
    int tonic_;
    const std::array<int, 7>* steps_;
};

}  // namespace game::songgen
