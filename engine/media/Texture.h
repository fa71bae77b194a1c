// An image in memory: RGBA8 pixels, rows from the top.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Texture {
public:
    // Makes the width * height * 4 bytes of a deferred texture.
    using Painter = std::function<std::vector<std::uint8_t>()>;

    Texture() = default;
    // pixels: width * height * 4 bytes, red, green, blue, alpha, not premultiplied.
    Texture(int width, int height, std::vector<std::uint8_t> pixels);
    // A picture painted the first time its pixels are read (and again after ReleasePixels): one
    // that is never shown costs nothing. Pixels of the wrong size throw std::invalid_argument then.
    static Texture Deferred(int width, int height, Painter paint);

    int width() const { return width_; }
    int height() const { return height_; }
    // Paints a deferred texture first. Main thread only.
    const std::vector<std::uint8_t>& pixels() const;
    // The pixels moved out, without a copy.
    std::vector<std::uint8_t> TakePixels() && {
        pixels();
        return std::move(pixels_);
    }
    // Drops the pixels of a deferred texture, which can paint them again, once a renderer holds
    // its own copy; any other texture keeps them.
    void ReleasePixels() const;

private:
    int width_ = 0;
    int height_ = 0;
    // Filled by reads of a deferred texture: what it paints is the same every time.
    mutable std::vector<std::uint8_t> pixels_;
    Painter paint_;
};

}  // namespace engine
