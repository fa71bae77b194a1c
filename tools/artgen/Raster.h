// An image being painted: shapes and masks laid over each other, then written as a PNG.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/media/Texture.h"
#include "tools/artgen/Mask.h"
#include "tools/artgen/Paint.h"
#include "tools/artgen/Shape.h"

namespace game::artgen {

class Raster {
public:
    Raster(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Color::clear()) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Color at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    // The shape with an outline of `outline` pixels outside its edge, drawn under it.
    void FillOutlined(const Shape& shape, const Paint& paint, Color outlineColor, float outline);
    // The mask at its origin moved by (dx, dy).
    void FillMask(const Mask& mask, const Paint& paint, float opacity = 1.0f, int dx = 0, int dy = 0);
    // Another picture laid over this one with its top-left at (x, y).
    void Draw(const Raster& other, int x, int y);

    // The region x, y, width, height shrunk (or grown) to outWidth by outHeight, each pixel the
    // average of a grid of samples.
    Raster Resized(int x, int y, int width, int height, int outWidth, int outHeight) const;

    // Every pixel through `recolor`, which is handed straight (not premultiplied) colours.
    template <class Fn>
    void Recolor(Fn&& recolor) {
        for (Color& c : pixels_)
            if (c.a > 0.0f) c = recolor(c);
    }

    // RGBA8; fully transparent pixels take their neighbours' colour, so filtering leaves no dark fringe.
    engine::Texture ToTexture() const;
    void Save(const std::filesystem::path& file) const;

private:
    void Blend(int x, int y, Color source, float coverage);
    // The pixels with the clear ones next to painted ones given their neighbours' colour.
    std::vector<Color> Bled() const;

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace game::artgen
