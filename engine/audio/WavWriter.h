// Writes interleaved float samples as a 16-bit PCM WAV file.
#pragma once

#include <filesystem>
#include <span>

namespace engine {

class WavWriter {
public:
    // Samples outside -1..1 are clipped. False, with an error logged, when the file cannot be
    // written or the data does not fit a WAV file (4 GiB).
    static bool Write(const std::filesystem::path& file, std::span<const float> samples, int channels, int frequency);
};

}  // namespace engine
