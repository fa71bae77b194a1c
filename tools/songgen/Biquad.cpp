// Coefficients after the well-known audio-EQ cookbook formulas.
#include "tools/songgen/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::songgen {

// Turns a response, a frequency, a q and a sample rate into the five coefficients that Process
// applies to each sample. The factories and SetLowpass all go through Set, which leaves the two
// memory values alone, so a filter can be retuned between samples.
Biquad Biquad::Lowpass(double cutoff, double q, double rate) {
    Biquad filter;
    filter.Set(Shape::Lowpass, cutoff, q, rate);
    return filter;
}

Biquad Biquad::Highpass(double cutoff, double q, double rate) {
    Biquad filter;
    filter.Set(Shape::Highpass, cutoff, q, rate);
    return filter;
}

Biquad Biquad::Bandpass(double centre, double q, double rate) {
    Biquad filter;
    filter.Set(Shape::Bandpass, centre, q, rate);
    return filter;
}

void Biquad::SetLowpass(double cutoff, double q, double rate) { Set(Shape::Lowpass, cutoff, q, rate); }

void Biquad::Set(Shape shape, double frequency, double q, double rate) {
    // Past about 0.45 of the rate the formulas turn unstable.
    const double w0 = 2.0 * std::numbers::pi * std::clamp(frequency, 10.0, rate * 0.45) / rate;
    const double cosine = std::cos(w0);
    // A larger q gives a smaller alpha and a sharper response; q must be above zero.
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (shape) {
        case Shape::Lowpass:
            b0 = (1.0 - cosine) / 2.0;
            b1 = 1.0 - cosine;
            b2 = b0;
            break;
        case Shape::Highpass:
            b0 = (1.0 + cosine) / 2.0;
            b1 = -(1.0 + cosine);
            b2 = b0;
            break;
        case Shape::Bandpass:
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
    }
    // Dividing by a0 here spares Process a division per sample.
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2.0 * cosine / a0;
    a2_ = (1.0 - alpha) / a0;
}

}  // namespace game::songgen
