// Comb and all-pass delay lines tuned in the manner of the classic public-domain room reverb.
#include "tools/songgen/Reverb.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace game::songgen {

namespace {

// Delay lengths at 44.1 kHz, mutually prime so the echoes do not line up.
constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllPasses = {556, 441, 341, 225};
// Added to each of the right side's delays, in samples at 44.1 kHz, so its echoes fall at other
// times than the left's.
constexpr int kStereoSpread = 23;
// Offsets the build-up in the combs: with feedback 0.84 a steady input grows 6.25 times in each,
// 50 times over all eight, and 0.015 brings that to 0.75.
constexpr double kInputGain = 0.015;

// A ring buffer whose length is the delay: the slot at index_ holds the oldest sample, which must
// be read before the new one replaces it. The length must be at least 1.
class Comb {
public:
    Comb(int length, double feedback, double damping)
        : buffer_(static_cast<std::size_t>(length)), feedback_(feedback), damping_(damping) {}
    double Process(double input) {
        const double out = buffer_[index_];
        // A one-pole low-pass inside the loop, so highs lose more on each trip round; damping 0
        // passes the sample unchanged.
        filtered_ = out * (1.0 - damping_) + filtered_ * damping_;
        buffer_[index_] = input + filtered_ * feedback_;
        if (++index_ == buffer_.size()) index_ = 0;
        return out;
    }

private:
    std::vector<double> buffer_;
    double feedback_;
    double damping_;
    double filtered_ = 0.0;
    std::size_t index_ = 0;
};

// A single pulse comes out at once with its sign flipped, then after each further delay as 1, 0.5,
// 0.25 and so on, which thickens the combs' echoes.
class AllPass {
public:
    explicit AllPass(int length) : buffer_(static_cast<std::size_t>(length)) {}
    double Process(double input) {
        const double delayed = buffer_[index_];
        buffer_[index_] = input + delayed * 0.5;
        if (++index_ == buffer_.size()) index_ = 0;
        return delayed - input;
    }

private:
    std::vector<double> buffer_;
    std::size_t index_ = 0;
};

void ProcessSide(const std::vector<float>& left, const std::vector<float>& right, int spread, double feedback,
                 double damping, int rate, float wet, std::vector<float>& out) {
    const double scale = rate / 44100.0;
    std::vector<Comb> combs;
    // Scaling keeps the delay times the same at other rates: at 48 kHz, 1116 becomes 1214 samples,
    // cut to a whole number.
    for (int length : kCombs) combs.emplace_back(static_cast<int>((length + spread) * scale), feedback, damping);
    std::vector<AllPass> allPasses;
    for (int length : kAllPasses) allPasses.emplace_back(static_cast<int>((length + spread) * scale));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double input = (static_cast<double>(left[i]) + right[i]) * kInputGain;
        double sum = 0.0;
        for (Comb& comb : combs) sum += comb.Process(input);
        for (AllPass& allPass : allPasses) sum = allPass.Process(sum);
        out[i] += static_cast<float>(sum) * wet;
    }
}

}  // namespace

// A roomSize of 0..1 maps to feedback 0.7..0.98; it must stay below 1 or the tail would not die
// away.
Reverb::Reverb(double roomSize, double damping, int rate)
    : feedback_(0.7 + roomSize * 0.28), damping_(damping * 0.4), rate_(rate) {}

void Reverb::Process(const StereoBuffer& send, float wet, StereoBuffer& out) const {
    if (send.frames() != out.frames()) throw std::invalid_argument("reverb buses of different lengths");
    ProcessSide(send.left(), send.right(), 0, feedback_, damping_, rate_, wet, out.left());
    // Reads both send channels after out's left has changed, so send and out must be different
    // buffers.
    ProcessSide(send.left(), send.right(), kStereoSpread, feedback_, damping_, rate_, wet, out.right());
}

}  // namespace game::songgen
