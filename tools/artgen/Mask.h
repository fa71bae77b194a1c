// Coverage in 0..1 per pixel: rasterised shapes and text, grown for outlines, blurred for glows.
#pragma once

#include <vector>

#include "tools/artgen/Shape.h"

namespace game::artgen {

class Mask {
public:
    Mask(int width, int height) : width_(width), height_(height), cover_(static_cast<std::size_t>(width) * height, 0.0f) {}

    // Anti-aliased: exact across each row, several sample rows per pixel row. The mask covers
    // the shape's bounds within (0, 0)..(width, height) and knows where it lies there.
    static Mask FromShape(const Shape& shape, int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Where pixel (0, 0) lies on the picture it was made for.
    int originX() const { return originX_; }
    int originY() const { return originY_; }
    void SetOrigin(int x, int y) {
        originX_ = x;
        originY_ = y;
    }
    float at(int x, int y) const { return cover_[static_cast<std::size_t>(y) * width_ + x]; }
    float& at(int x, int y) { return cover_[static_cast<std::size_t>(y) * width_ + x]; }

    // Grown by `radius` pixels all round (a round brush), for outlines of text.
    Mask Dilated(float radius) const;
    // Three box passes, close to a Gaussian of about `radius`.
    Mask Blurred(int radius) const;

private:
    // The same coverage with `pad` empty pixels all round.
    Mask Padded(int pad) const;

    int width_;
    int height_;
    int originX_ = 0;
    int originY_ = 0;
    std::vector<float> cover_;
};

}  // namespace game::artgen
