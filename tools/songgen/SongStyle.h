// The recipe of one generated song: its genre's sound, tempo, key, seed, length and the chart speeds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game::songgen {

struct SongStyle {
    enum class PartKind { Intro, Verse, Chorus, Break, Ending };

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
        // The comp instrument's chords, as the bass's line: 'x' a full hit, 'o' a short, muted one,
        // '-' holds, '.' is silence.
        std::string comp;
        // Shaker hits, as the drums'.
        std::string shaker;
    };

    // The instruments a genre's grooves are played on.
    enum class Kit { Electronic, Brushed, Acoustic, Breakbeat };
    enum class BassTone { Synth, Sub, Picked, Round };
    // What plays the arpeggios.
    enum class Lead { Square, Marimba, String, Bell };
    // What plays the comp line: distorted power chords, electric piano or off-beat chord stabs.
    enum class Comp { None, PowerChords, Keys, Stabs };

    // What the songs of one kind share: chords, grooves and how busy they are.
    struct Genre {
        // One chord per bar, as the scale degree of its root, four bars a cycle: verse, chorus, break.
        std::array<std::vector<int>, 3> chords;
        // 0 gentle .. 1 energetic: how hard the drums hit and how bright the bass is.
        double energy = 0.5;
        // Verse, chorus and break.
        std::array<Groove, 3> grooves;
        Kit kit = Kit::Electronic;
        BassTone bass = BassTone::Synth;
        Lead lead = Lead::Square;
        Comp comp = Comp::None;
        // How late the off-beat sixteenths come, as a share of a step: 0 straight, a third a lazy swing.
        double swing = 0.0;
        float bassLevel = 1.0F;
    };

    std::string title;
    // The opponent singer's name in the charts.
    std::string opponent;
    Genre genre;
    std::int64_t bpm = 120;
    std::uint64_t seed = 0;
    // MIDI note of the key's tonic, around where the player's melody sits.
    int tonic = 60;
    bool minor = false;
    // The shortest length the form may have; it is filled with whole parts.
    double seconds = 90.0;
    // Chart scroll speed for easy, normal and hard.
    std::array<std::int64_t, 3> speeds = {1, 2, 3};

    // The intro plays the verse's chords and groove, the ending the chorus's.
    const std::vector<int>& ChordsOf(PartKind kind) const;
    const Groove& GrooveOf(PartKind kind) const;

    // The partner sings against the player herself in the tutorial song: she leads each exchange
    // and the player answers, after a longer intro that leaves time for the game's messages.
    bool Tutorial() const { return opponent == "gf"; }

    // The built-in songs, each from its own fixed seed.
    static const std::vector<SongStyle>& Catalogue();
};

}  // namespace game::songgen
