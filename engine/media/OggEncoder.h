// Encodes an AudioClip as OGG Vorbis.
#pragma once

#include "engine/media/AudioClip.h"

#include <cstdint>
#include <vector>

namespace engine {

class OggEncoder {
public:
    // quality: -0.1 (smallest) .. 1 (best), as libvorbis's VBR modes. The same clip and quality
    // always give the same bytes, so generated content is reproducible.
    // Throws std::invalid_argument for an empty format or an unsupported quality or rate.
    static std::vector<std::uint8_t> Encode(const AudioClip& clip, float quality);
};

}  // namespace engine
