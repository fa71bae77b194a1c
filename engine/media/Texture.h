// An image in memory: RGBA8 pixels, rows from the top.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Texture {
public:
    Texture() = default;
    // pixels: width * height * 4 bytes, red, green, blue, alpha, not premultiplied.
    Texture(int width, int height, std::vector<std::uint8_t> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
