// Shape checks for images, and the painting of deferred ones.
#include "engine/media/Texture.h"

#include <stdexcept>

namespace engine {

namespace {

// Holds pixels that are given at once or painted on demand. Given pixels are checked on
// construction, painted ones whenever the painter has run, so both obey width * height * 4 bytes.
void RequireShape(int width, int height, std::size_t bytes) {
    if (width < 1 || height < 1) throw std::invalid_argument("texture needs a positive size");
    // Widened before multiplying, as the product could overflow int.
    if (bytes != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw std::invalid_argument("texture pixels do not match its size");
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    RequireShape(width_, height_, pixels_.size());
}

Texture Texture::Deferred(int width, int height, Painter paint) {
    if (width < 1 || height < 1) throw std::invalid_argument("texture needs a positive size");
    if (!paint) throw std::invalid_argument("a deferred texture needs a painter");
    Texture texture;
    texture.width_ = width;
    texture.height_ = height;
    texture.paint_ = std::move(paint);
    return texture;
}

const std::vector<std::uint8_t>& Texture::pixels() const {
    // Empty pixels with a painter mean not painted yet, or released.
    if (pixels_.empty() && paint_) {
        std::vector<std::uint8_t> painted = paint_();
        // Checked before storing, so a failed paint leaves the texture unpainted and the next read
        // tries again.
        RequireShape(width_, height_, painted.size());
        pixels_ = std::move(painted);
    }
    return pixels_;
}

void Texture::ReleasePixels() const {
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    if (paint_) std::vector<std::uint8_t>().swap(pixels_);
}

}  // namespace engine
