// Window tables and the real-to-complex transform behind AudioSource::GetSpectrumData.
#include "engine/audio/SpectrumAnalyzer.h"

#include <fftw3.h>

#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace engine {

namespace {

// Memory from fftwf_malloc has to go back through fftwf_free; the default deleter of unique_ptr
// would call delete on it.
struct FftwFree {
    void operator()(void* memory) const { fftwf_free(memory); }
};

struct PlanDestroyer {
    void operator()(fftwf_plan_s* plan) const { fftwf_destroy_plan(plan); }
};

// One slot per FFTWindow value: it sizes the tables in Plan and bounds the index in Analyze, so a
// new window needs this raised as well as a case in MakeWindow.
constexpr std::size_t kWindowKinds = 6;

// Builds a symmetric window: the phase runs from 0 at the first sample to 2π at the last. The size
// must be above 1, or last would be 0 and the divisions fail; Analyze asks for 128 at the least.
std::vector<float> MakeWindow(FFTWindow window, int size) {
    std::vector<float> w(static_cast<std::size_t>(size));
    const double last = size - 1;
    for (int n = 0; n < size; ++n) {
        const double phase = 2.0 * std::numbers::pi * n / last;
        double value = 1.0;
        switch (window) {
            case FFTWindow::Rectangular: value = 1.0; break;
            case FFTWindow::Triangle: value = 1.0 - std::abs((n - last / 2.0) / (last / 2.0)); break;
            case FFTWindow::Hamming: value = 0.54 - 0.46 * std::cos(phase); break;
            case FFTWindow::Hanning: value = 0.5 - 0.5 * std::cos(phase); break;
            case FFTWindow::Blackman: value = 0.42 - 0.5 * std::cos(phase) + 0.08 * std::cos(2.0 * phase); break;
            case FFTWindow::BlackmanHarris:
                value = 0.35875 - 0.48829 * std::cos(phase) + 0.14128 * std::cos(2.0 * phase) - 0.01168 * std::cos(3.0 * phase);
                break;
        }
        w[static_cast<std::size_t>(n)] = static_cast<float>(value);
    }
    return w;
}

}  // namespace

// Arrays, FFTW plan and window tables for one transform size. The plan is bound to the addresses
// of input and output, so both are declared before it: they are allocated first and freed after
// it.
struct SpectrumAnalyzer::Plan {
    // A real transform of N points gives N / 2 + 1 complex bins, so 128 points need room for 65.
    explicit Plan(int points)
        : size(points),
          input(static_cast<float*>(fftwf_malloc(sizeof(float) * static_cast<std::size_t>(points)))),
          output(static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * static_cast<std::size_t>(points / 2 + 1)))),
          // ESTIMATE leaves the arrays alone while planning (MEASURE would scribble on them).
          plan(fftwf_plan_dft_r2c_1d(points, input.get(), output.get(), FFTW_ESTIMATE)) {}

    int size;
    std::unique_ptr<float, FftwFree> input;
    std::unique_ptr<fftwf_complex, FftwFree> output;
    std::unique_ptr<fftwf_plan_s, PlanDestroyer> plan;
    std::array<std::vector<float>, kWindowKinds> windows;
    std::array<float, kWindowKinds> windowSums{};

    // Builds the table on first use and stores its sum beside it, so windowSums[kind] holds a
    // usable value only after this has been called for that kind.
    const std::vector<float>& Window(FFTWindow kind) {
        const auto index = static_cast<std::size_t>(kind);
        if (windows[index].empty()) {
            windows[index] = MakeWindow(kind, size);
            windowSums[index] = std::accumulate(windows[index].begin(), windows[index].end(), 0.0f);
        }
        return windows[index];
    }
};

// Constructor and destructor are defined here, where Plan is complete, because destroying a
// unique_ptr to it needs the full type.
SpectrumAnalyzer::SpectrumAnalyzer() = default;
SpectrumAnalyzer::~SpectrumAnalyzer() = default;

// A power of two shares no bit with the number below it: 64 & 63 is 0, but 96 & 95 is 64. The
// range test already rules out 0, which would pass the bit test.
bool SpectrumAnalyzer::IsValidCount(int count) {
    return count >= kMinCount && count <= kMaxCount && (count & (count - 1)) == 0;
}

// A plan is made the first time its size is asked for and then kept as long as the analyzer, so
// repeated calls with one size skip the planning.
SpectrumAnalyzer::Plan& SpectrumAnalyzer::PlanFor(int size) {
    auto& plan = plans_[size];
    if (!plan) plan = std::make_unique<Plan>(size);
    return *plan;
}

bool SpectrumAnalyzer::Analyze(std::span<const float> signal, FFTWindow window, std::span<float> out) {
    const auto index = static_cast<std::size_t>(window);
    // The size is bounded before it is narrowed to int, so a huge span cannot wrap round to a
    // valid count.
    if (index >= kWindowKinds || out.size() > static_cast<std::size_t>(kMaxCount)) return false;
    const int count = static_cast<int>(out.size());
    if (!IsValidCount(count) || signal.size() != out.size() * 2) return false;

    // For 64 bins this is the 128-point transform; the 65th bin, at half the sample rate, is
    // computed but not returned.
    Plan& plan = PlanFor(count * 2);
    const std::vector<float>& w = plan.Window(window);
    for (std::size_t n = 0; n < signal.size(); ++n) plan.input.get()[n] = signal[n] * w[n];
    fftwf_execute(plan.plan.get());

    const float sum = plan.windowSums[index];
    const fftwf_complex* bins = plan.output.get();
    for (std::size_t k = 0; k < out.size(); ++k) {
        // A sine splits evenly between a positive and a negative frequency and the transform
        // returns only the positive half, hence the factor 2; DC has no twin. Amplitude 0.5 over
        // 128 rectangular samples gives magnitude 32, and 2 × 32 / 128 is 0.5 again.
        const float magnitude = std::hypot(bins[k][0], bins[k][1]);
        out[k] = magnitude * (k == 0 ? 1.0f : 2.0f) / sum;
    }
    return true;
}

}  // namespace engine
