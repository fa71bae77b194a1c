// Reads and writes PNG images as RGBA8 textures.
#pragma once

#include "engine/media/Texture.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

// Any PNG colour type loads as RGBA8. Failures throw std::runtime_error with the reason.
class PngCodec {
public:
    // Larger images are refused before any pixel memory is taken.
    static constexpr int kMaxDimension = 8192;

    static Texture Load(std::span<const std::uint8_t> bytes);
    static Texture LoadFile(const std::filesystem::path& file);
    // Reads only the size now and decodes the pixels when they are first read (Texture::Deferred),
    // again whenever they were released. The size and format are checked now; a file that
    // cannot be decoded later gives transparent pixels.
    static Texture LoadFileDeferred(const std::filesystem::path& file);
    static std::vector<std::uint8_t> Encode(const Texture& texture);
    static void SaveFile(const Texture& texture, const std::filesystem::path& file);
};

}  // namespace engine
