// Loudness and peaks per channel, band energy from Hann-windowed spectra of the mid signal,
// and every bar against every earlier one.
#include "tools/songgen/AudioFigures.h"

#include "engine/audio/SpectrumAnalyzer.h"
#include "tools/songgen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace game::songgen {

namespace {

// Splits a stereo clip into channels and a mid signal, then takes loudness and peaks from the
// channels, and band shares and repeated bars from the mid. Measure drives it all; the helpers
// keep no results between calls, and the one thing that parallel calls share is the lock around
// the analyzer's planning.
constexpr int kBins = 4096;
constexpr double kLowEdge = 200.0;
constexpr double kHighEdge = 2000.0;

std::array<double, 3> Bands(const std::vector<float>& mid, int rate) {
    // FFTW makes and forgets its plans in shared state, so the analyzer's first spectrum (which
    // plans) and its end are taken one song at a time; the transforms themselves run side by side.
    static std::mutex planner;
    // Held from before the analyzer exists until its first spectrum is done, then taken again for
    // its destruction.
    std::unique_lock lock(planner);
    auto analyzer = std::make_unique<engine::SpectrumAnalyzer>();
    std::vector<float> spectrum(kBins);
    std::array<double, 3> energy{};
    const double binHz = rate / 2.0 / kBins;
    // Blocks of 8192 samples follow each other without overlap, and a shorter tail is left out.
    for (std::size_t start = 0; start + 2 * kBins <= mid.size(); start += 2 * kBins) {
        analyzer->Analyze(std::span<const float>(mid).subspan(start, 2 * kBins), engine::FFTWindow::Hanning, spectrum);
        if (lock.owns_lock()) lock.unlock();
        // Bin 0 is skipped, so a constant offset does not count as bass. At 48 kHz a bin is about
        // 5.86 Hz wide: bin 34 (199.2 Hz) is still low, bin 35 (205.1 Hz) is middle.
        for (int bin = 1; bin < kBins; ++bin) {
            const double hz = bin * binHz;
            const double power = static_cast<double>(spectrum[static_cast<std::size_t>(bin)]) *
                                 spectrum[static_cast<std::size_t>(bin)];
            energy[hz < kLowEdge ? 0 : hz < kHighEdge ? 1 : 2] += power;
        }
    }
    // A clip shorter than one block never released the lock, and locking it twice would throw.
    if (!lock.owns_lock()) lock.lock();
    analyzer.reset();
    const double total = energy[0] + energy[1] + energy[2];
    // Silence leaves three zeros instead of dividing by zero.
    if (total > 0.0)
        for (double& share : energy) share /= total;
    return energy;
}

double RepeatedBars(const std::vector<float>& mid, int rate, double barSeconds) {
    const auto barFrames = static_cast<std::size_t>(std::llround(barSeconds * rate));
    std::vector<std::size_t> starts;
    for (int bar = 0;; ++bar) {
        // Rounded from the song's start each time, so errors do not add up: with bars of 81415.38
        // frames, bar 10 starts at 814154, not 814150. barSeconds must be positive, or the loop
        // would never reach the end.
        const auto start = static_cast<std::size_t>(std::llround(bar * barSeconds * rate));
        if (start + barFrames > mid.size()) break;
        starts.push_back(start);
    }
    if (starts.empty()) return 0.0;
    std::vector<double> energy;
    for (std::size_t start : starts) {
        double sum = 0.0;
        for (std::size_t i = 0; i < barFrames; ++i) sum += mid[start + i] * mid[start + i];
        energy.push_back(sum);
    }
    std::size_t repeated = 0;
    for (std::size_t b = 1; b < starts.size(); ++b) {
        for (std::size_t a = 0; a < b; ++a) {
            const double held = energy[a] + energy[b];
            // Two silent bars are not counted as a repeat.
            if (held <= 0.0) continue;
            // Bars this far apart in level cannot be within the residual of each other.
            if (std::abs(energy[a] - energy[b]) > held * std::sqrt(2.0 * AudioFigures::RepeatedResidual)) continue;
            double residual = 0.0;
            const double limit = held * AudioFigures::RepeatedResidual;
            // Stops as soon as the limit is passed, which keeps comparing all pairs affordable.
            // Energies of 100 and 90 allow a residual of 1.9.
            for (std::size_t i = 0; i < barFrames && residual <= limit; ++i) {
                const double d = mid[starts[a] + i] - mid[starts[b] + i];
                residual += d * d;
            }
            if (residual <= limit) {
                ++repeated;
                // One match is enough, so a bar counts once however many earlier ones it
                // resembles.
                break;
            }
        }
    }
    // The first bar has nothing before it but is in the divisor: eight equal bars give 7/8.
    return static_cast<double>(repeated) / static_cast<double>(starts.size());
}

}  // namespace

AudioFigures AudioFigures::Measure(const engine::AudioClip& clip, double barSeconds) {
    if (clip.channels() != 2) throw std::invalid_argument("the figures are taken of stereo clips");
    const auto frames = static_cast<std::size_t>(clip.samples());
    std::vector<float> left(frames), right(frames), mid(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        left[i] = clip.data()[2 * i];
        right[i] = clip.data()[2 * i + 1];
        // Sound in opposite phase on the two sides cancels here, so bands and repeats do not see
        // it.
        mid[i] = 0.5F * (left[i] + right[i]);
    }
    AudioFigures figures;
    figures.loudness = Loudness::Integrated(left, right, clip.frequency());
    figures.samplePeak = Loudness::Decibels(std::max(Loudness::SamplePeak(left), Loudness::SamplePeak(right)));
    figures.truePeak = Loudness::Decibels(std::max(Loudness::TruePeak(left), Loudness::TruePeak(right)));
    figures.bands = Bands(mid, clip.frequency());
    figures.repeatedBars = RepeatedBars(mid, clip.frequency(), barSeconds);
    return figures;
}

}  // namespace game::songgen
