// A two-pole filter with the usual low-pass, high-pass and band-pass responses.
#pragma once

namespace game::songgen {

class Biquad {
public:
    static Biquad Lowpass(double cutoff, double q, double rate);
    static Biquad Highpass(double cutoff, double q, double rate);
    // Unity gain at the centre.
    static Biquad Bandpass(double centre, double q, double rate);

    // Keeps the filter's memory, so a sweeping cutoff does not click.
    void SetLowpass(double cutoff, double q, double rate);

    float Process(float input) {
        const double out = b0_ * input + z1_;
        z1_ = b1_ * input - a1_ * out + z2_;
        z2_ = b2_ * input - a2_ * out;
        return static_cast<float>(out);
    }

private:
    enum class Shape { Lowpass, Highpass, Bandpass };
    void Set(Shape shape, double frequency, double q, double rate);

    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double z1_ = 0.0, z2_ = 0.0;
};

}  // namespace game::songgen
