// Reading and making RGBA8 pictures in render tests.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/media/Texture.h"

namespace render_test {

// Channels are ints rather than bytes, so Near can subtract them without wrapping and the stream
// operator prints numbers instead of characters.
struct Rgba {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 255;

    bool operator==(const Rgba&) const = default;
    // The tolerance is inclusive and applies to each channel on its own, alpha too: with 1, a red
    // of 127 matches 128 but 126 does not.
    bool Near(const Rgba& o, int tolerance) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance &&
               std::abs(a - o.a) <= tolerance;
    }
    // Alpha is ignored, so a fully transparent black pixel is black as well, and LitBox skips it.
    bool Black() const { return r == 0 && g == 0 && b == 0; }
};

// The colours the drawing tests paint with.
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

// GoogleTest uses this to print the colours when a comparison fails.
inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Rows follow each other from the top, 4 bytes a pixel: in a 64 wide image, 10,5 starts at byte (5
// * 64 + 10) * 4 = 1320. Nothing checks the range, so x and y must lie inside the image.
inline Rgba PixelAt(const engine::Texture& image, int x, int y) {
    const auto* p = image.pixels().data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                                             static_cast<std::size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

inline engine::Texture MakeImage(int width, int height, const std::function<Rgba(int, int)>& colourAt) {
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Called once per pixel, row by row from the top. The casts below keep only the low 8
            // bits, so a channel outside 0 to 255 wraps instead of clamping.
            const Rgba c = colourAt(x, y);
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                         static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.a)});
        }
    }
    return engine::Texture(width, height, std::move(pixels));
}

// Smallest box holding every pixel that is not black; width 0 when there is none.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

inline Box LitBox(const engine::Texture& image) {
    // Starts inside out, with left and top at their largest and right and bottom at 0, so the
    // first lit pixel sets all four sides.
    Box box{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (PixelAt(image, x, y).Black()) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            // One past the pixel, so that right - left is the number of columns: a single lit
            // pixel gives width 1.
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    // Each lit pixel raises right to at least 1, so 0 means none was found. Without this the
    // inside-out starting box would give a negative width.
    if (box.right == 0) return {};
    return box;
}

}  // namespace render_test
