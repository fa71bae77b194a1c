// Shape checks for images.
#include "engine/media/Texture.h"

#include <stdexcept>

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (width_ < 1 || height_ < 1) throw std::invalid_argument("texture needs a positive size");
    if (pixels_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4)
        throw std::invalid_argument("texture pixels do not match its size");
}

}  // namespace engine
