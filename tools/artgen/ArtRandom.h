// Reproducible random numbers for generated art: the same seed paints the same picture everywhere.
#pragma once

#include <cstdint>

namespace game::artgen {

// Our own, since the standard distributions differ between library implementations.
class ArtRandom {
public:
    explicit ArtRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // [0, 1)
    float Uniform();
    float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
    // lo..hi, both included.
    int Int(int lo, int hi);

private:
    std::uint64_t state_;
};

}  // namespace game::artgen
