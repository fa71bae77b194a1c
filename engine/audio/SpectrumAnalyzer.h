// Magnitude spectra of sample blocks by FFTW, with one plan and one set of windows per size.
#pragma once

#include "engine/audio/FFTWindow.h"

#include <map>
#include <memory>
#include <span>

namespace engine {

// Scaling: `count` bins cover 0 .. half the sample rate, taken from 2 × count samples; each bin
// is the amplitude of its frequency, corrected for the window's gain (2|X[k]| / Σw, DC |X[0]| / Σw),
// so a sine of amplitude A that sits on a bin reads A there under every window.
// Main thread only: FFTW's planner is not thread-safe.
class SpectrumAnalyzer {
public:
    static constexpr int kMinCount = 64;
    static constexpr int kMaxCount = 8192;
    // A power of two from kMinCount to kMaxCount.
    static bool IsValidCount(int count);

    SpectrumAnalyzer();
    ~SpectrumAnalyzer();
    SpectrumAnalyzer(const SpectrumAnalyzer&) = delete;
    SpectrumAnalyzer& operator=(const SpectrumAnalyzer&) = delete;

    // signal holds 2 × out.size() samples, out.size() a valid count; false (and out untouched)
    // otherwise.
    bool Analyze(std::span<const float> signal, FFTWindow window, std::span<float> out);

private:
    struct Plan;
    Plan& PlanFor(int size);

    std::map<int, std::unique_ptr<Plan>> plans_;
};

}  // namespace engine
