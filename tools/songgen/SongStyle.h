// The recipe of one generated song: tempo, key, chords, form, grooves and the chart speeds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game::songgen {

struct SongStyle {
    enum class SectionKind { Verse, Chorus, Bridge };

    // One bar of a part, sixteen steps, one character per step: 'x' a full hit,
    // 'o' a soft one, '.' nothing.
    struct Groove {
        std::string kick;
        std::string snare;
        std::string hat;
        std::string openHat;
        // One character per step: 'r' root, 'o' octave, 'f' fifth start a note,
        // '-' holds it, '.' is silence.
        std::string bass;
        // Steps per arpeggio note; 0 for none.
        int arpSteps = 0;
        float padLevel = 1.0F;
    };

    std::string title;
    // The opponent singer's name in the charts.
    std::string opponent;
    std::int64_t bpm = 120;
    std::uint64_t seed = 0;
    // MIDI note of the key's tonic, around where the player's melody sits.
    int tonic = 60;
    bool minor = false;
    // One chord per bar, as the scale degree of its root, four bars a section.
    std::array<std::vector<int>, 3> chords;
    // One letter per section: 'V' verse, 'C' chorus, 'B' bridge.
    std::string form;
    // 0 gentle .. 1 energetic: how busy the melody and the drums are.
    double energy = 0.5;
    std::array<Groove, 3> grooves;
    // Chart scroll speed for easy, normal and hard.
    std::array<std::int64_t, 3> speeds = {1, 2, 3};

    const std::vector<int>& ChordsOf(SectionKind kind) const { return chords[static_cast<std::size_t>(kind)]; }
    const Groove& GrooveOf(SectionKind kind) const { return grooves[static_cast<std::size_t>(kind)]; }
    static SectionKind KindOf(char letter);

    // The built-in songs, each from its own fixed seed.
    static const std::vector<SongStyle>& Catalogue();
};

}  // namespace game::songgen
