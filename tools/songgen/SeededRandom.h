// Reproducible random numbers for generated content: the same seed gives the same song on every machine.
#pragma once

#include <cstdint>
#include <span>

namespace game::songgen {

// Our own generator and distributions, because the standard library leaves its
// distributions' output to each implementation.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed);

    // An independent stream, so that one part of a song can change without reshuffling the others.
    SeededRandom Fork(std::uint64_t salt) const;

    std::uint64_t Next();
    // [0, 1)
    double Uniform();
    // [-1, 1)
    float Noise();
    // lo..hi, both included.
    int Range(int lo, int hi);
    // An index drawn in proportion to the weights; the weights must not all be zero.
    std::size_t Weighted(std::span<const double> weights);

private:
    std::uint64_t seed_;
    std::uint64_t state_;
};

}  // namespace game::songgen
