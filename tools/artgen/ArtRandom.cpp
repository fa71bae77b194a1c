// SplitMix64.
#include "tools/artgen/ArtRandom.h"

namespace game::artgen {

// Steps a counter by a fixed amount and mixes its bits; Uniform and Int each use up one draw, so
// the order of calls decides every value.
std::uint64_t ArtRandom::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Keeps 24 bits, which a float holds exactly, so rounding cannot reach 1.
float ArtRandom::Uniform() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ULL << 24); }

int ArtRandom::Int(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
}

}  // namespace game::artgen
