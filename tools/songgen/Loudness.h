// Integrated loudness as broadcast meters read it: K-weighted, gated, in LUFS.
#pragma once

#include <span>

namespace game::songgen {

class Loudness {
public:
    // Both channels of one stereo signal; -inf (a very low number) for silence.
    static double Integrated(std::span<const float> left, std::span<const float> right, int rate);
    // The highest sample, and the highest between samples (four times oversampled), as linear levels.
    static float SamplePeak(std::span<const float> channel);
    static float TruePeak(std::span<const float> channel);
    static double Decibels(double level);
};

}  // namespace game::songgen
