// A singing voice: harmonics shaped by vowel formants, with vibrato, glides and a consonant-like onset.
#pragma once

#include "tools/songgen/SeededRandom.h"
#include "tools/songgen/StereoBuffer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace game::songgen {

class VocalVoice {
public:
    // What tells the two singers apart.
    struct Singer {
        // Semitones from the written melody.
        double transpose = 0.0;
        // Formant frequencies scaled: below 1 a darker, larger voice.
        double formantShift = 1.0;
        double vibratoRate = 5.5;
        double vibratoCents = 30.0;
        float pan = 0.0F;
    };

    // One sung note.
    struct Line {
        double midi = 60.0;
        // Slides from this pitch when the previous note runs straight into this one.
        std::optional<double> glideFrom;
        // a e i o u
        int vowel = 0;
        std::int64_t start = 0;
        std::int64_t frames = 0;
        float gain = 1.0F;
    };

    explicit VocalVoice(int rate);

    void Sing(const Singer& singer, const Line& line, SeededRandom& random, StereoBuffer& out);

private:
    std::vector<double> Harmonics(const Singer& singer, int vowel, double fundamental, int count) const;
    std::vector<float> Period(const std::vector<double>& amplitudes) const;

    int rate_;
    std::vector<float> sine_;
    // One period of each timbre sung so far: formant shift, vowel, pitch and harmonics.
    std::map<std::tuple<double, int, double, int>, std::vector<float>> periods_;
};

}  // namespace game::songgen
