// Decodes OGG Vorbis audio, from memory or a file, into an AudioClip.
#pragma once

#include "engine/media/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace engine {

// Failures throw std::runtime_error saying what is wrong with the data.
class OggDecoder {
public:
    // A stream cut short (its last page is not an end of stream) is refused: vorbisfile would
    // give the part before the cut as if it were the whole song.
    static AudioClip Decode(std::span<const std::uint8_t> bytes, std::string name);
    // The clip is named after the file without its extension.
    static AudioClip DecodeFile(const std::filesystem::path& file);
    // The same in 16 bits, as vorbisfile writes them: what the game plays.
    static PcmClip DecodePcm(std::span<const std::uint8_t> bytes, std::string name);
    static PcmClip DecodePcmFile(const std::filesystem::path& file);
    // Checks what Decode checks and that the first samples decode, without decoding the rest:
    // cheap enough to vet many files at start-up. Throws like Decode.
    static void ProbeFile(const std::filesystem::path& file);

    // Whether the last complete OGG page of the data ends a stream; only the tail is read.
    static bool EndsComplete(std::span<const std::uint8_t> bytes);
    static bool FileEndsComplete(const std::filesystem::path& file);
};

}  // namespace engine
