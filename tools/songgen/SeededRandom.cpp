// splitmix64 seeding and xorshift64* output.
#include "tools/songgen/SeededRandom.h"

#include <stdexcept>

namespace game::songgen {

namespace {

std::uint64_t SplitMix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31U);
}

}  // namespace

// xorshift must never hold zero; SplitMix of any seed is zero for one seed only, which the | 1 rules out.
SeededRandom::SeededRandom(std::uint64_t seed) : seed_(seed), state_(SplitMix(seed) | 1ULL) {}

SeededRandom SeededRandom::Fork(std::uint64_t salt) const { return SeededRandom(SplitMix(seed_ ^ SplitMix(salt))); }

std::uint64_t SeededRandom::Next() {
    state_ ^= state_ >> 12U;
    state_ ^= state_ << 25U;
    state_ ^= state_ >> 27U;
    return state_ * 0x2545F4914F6CDD1DULL;
}

double SeededRandom::Uniform() { return static_cast<double>(Next() >> 11U) * 0x1.0p-53; }

float SeededRandom::Noise() { return static_cast<float>(Uniform() * 2.0 - 1.0); }

int SeededRandom::Range(int lo, int hi) {
    if (hi < lo) throw std::invalid_argument("an empty range has nothing to draw");
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1);
    return lo + static_cast<int>(Next() % span);
}

std::size_t SeededRandom::Weighted(std::span<const double> weights) {
    double total = 0.0;
    for (double weight : weights) total += weight;
    if (!(total > 0.0)) throw std::invalid_argument("weighted choice needs a positive weight");
    double pick = Uniform() * total;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (pick < weights[i]) return i;
        pick -= weights[i];
    }
    // Rounding can leave a sliver past the last bucket.
    for (std::size_t i = weights.size(); i-- > 0;)
        if (weights[i] > 0.0) return i;
    return 0;
}

}  // namespace game::songgen
