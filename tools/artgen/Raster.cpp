// Source-over compositing in straight alpha, and the PNG output.
#include "tools/artgen/Raster.h"

#include <algorithm>
#include <cmath>

#include "engine/media/PngCodec.h"

namespace game::artgen {

namespace {

// Paints in straight-alpha float colours and turns them into bytes only on the way out. Fill
// rasterises a shape to a mask the size of the canvas. FillMask and Draw clip to the canvas and
// pass what is left to Blend, which checks no coordinates itself. ToTexture rounds to RGBA8, first
// spreading colour into clear pixels if there are some, and Save writes that texture to disk.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void Raster::Blend(int x, int y, Color source, float coverage) {
    const float sa = source.a * coverage;
    // Leaving here also keeps `a` above zero for the divisions below.
    if (sa <= 0.0f) return;
    Color& d = pixels_[static_cast<std::size_t>(y) * width_ + x];
    const float da = d.a * (1.0f - sa);
    const float a = sa + da;
    d = {(source.r * sa + d.r * da) / a, (source.g * sa + d.g * da) / a, (source.b * sa + d.b * da) / a, a};
}

void Raster::Fill(const Shape& shape, const Paint& paint, float opacity) {
    FillMask(Mask::FromShape(shape, width_, height_), paint, opacity);
}

void Raster::FillOutlined(const Shape& shape, const Paint& paint, Color outlineColor, float outline) {
    // A stroke lies centred on the edge, so half its width falls inside. Doubling it leaves
    // `outline` pixels showing outside.
    Fill(shape.Outline(outline * 2.0f), outlineColor);
    const Mask inside = Mask::FromShape(shape, width_, height_);
    // The outline colour goes under the whole inside too, so half-covered edge pixels mix the
    // paint with the outline and not with the backdrop. A see-through paint will therefore show
    // this colour.
    FillMask(inside, outlineColor);
    FillMask(inside, paint);
}

void Raster::FillMask(const Mask& mask, const Paint& paint, float opacity, int dx, int dy) {
    const int x = mask.originX() + dx;
    const int y = mask.originY() + dy;
    for (int my = 0; my < mask.height(); ++my) {
        const int ty = y + my;
        if (ty < 0 || ty >= height_) continue;
        for (int mx = 0; mx < mask.width(); ++mx) {
            const int tx = x + mx;
            if (tx < 0 || tx >= width_) continue;
            const float c = mask.at(mx, my) * opacity;
            if (c <= 0.0f) continue;
            // The paint is sampled at the pixel's centre in canvas coordinates, so moving a mask
            // by dx and dy slides it across the gradient instead of carrying the gradient along.
            Blend(tx, ty, paint.At(static_cast<float>(tx) + 0.5f, static_cast<float>(ty) + 0.5f), c);
        }
    }
}

void Raster::Draw(const Raster& other, int x, int y) {
    for (int oy = 0; oy < other.height_; ++oy) {
        const int ty = y + oy;
        if (ty < 0 || ty >= height_) continue;
        for (int ox = 0; ox < other.width_; ++ox) {
            const int tx = x + ox;
            if (tx < 0 || tx >= width_) continue;
            // Coverage is 1, so the other picture's own alpha alone decides how much shows.
            Blend(tx, ty, other.at(ox, oy), 1.0f);
        }
    }
}

Raster Raster::Resized(int x, int y, int width, int height, int outWidth, int outHeight) const {
    constexpr int kSamples = 4;
    Raster out(outWidth, outHeight);
    // Source pixels per output pixel. At 4 the samples land on 0.5, 1.5, 2.5 and 3.5 and read each
    // source pixel once; at larger ratios some source pixels are skipped.
    const float sx = static_cast<float>(width) / static_cast<float>(outWidth);
    const float sy = static_cast<float>(height) / static_cast<float>(outHeight);
    for (int oy = 0; oy < outHeight; ++oy)
        for (int ox = 0; ox < outWidth; ++ox) {
            // Premultiplied while summing, so clear samples add no colour.
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < kSamples; ++j)
                for (int i = 0; i < kSamples; ++i) {
                    // A region reaching past the picture repeats the edge pixels rather than
                    // reading outside the buffer.
                    const int px = std::clamp(x + static_cast<int>((static_cast<float>(ox) + (static_cast<float>(i) + 0.5f) / kSamples) * sx), 0, width_ - 1);
                    const int py = std::clamp(y + static_cast<int>((static_cast<float>(oy) + (static_cast<float>(j) + 0.5f) / kSamples) * sy), 0, height_ - 1);
                    const Color c = at(px, py);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            // Colour is divided by the summed alpha but alpha by the sample count: one opaque red
            // sample in sixteen gives pure red at alpha 1/16. With no alpha at all the pixel stays
            // clear.
            if (a > 0.0f) out.pixels_[static_cast<std::size_t>(oy) * outWidth + ox] = {r / a, g / a, b / a, a / (kSamples * kSamples)};
        }
    return out;
}

engine::Texture Raster::ToTexture() const {
    // True when no pixel is fully clear. Half-transparent pixels pass, since they have a colour of
    // their own.
    const bool opaque = std::all_of(pixels_.begin(), pixels_.end(), [](const Color& c) { return c.a > 0.0f; });
    // Backdrops cover every pixel: nothing to bleed into, so no copy to make.
    const std::vector<Color> bled = opaque ? std::vector<Color>() : Bled();
    const std::vector<Color>& source = opaque ? pixels_ : bled;
    std::vector<std::uint8_t> bytes(source.size() * 4);
    for (std::size_t i = 0; i < source.size(); ++i) {
        bytes[i * 4] = ToByte(source[i].r);
        bytes[i * 4 + 1] = ToByte(source[i].g);
        bytes[i * 4 + 2] = ToByte(source[i].b);
        bytes[i * 4 + 3] = ToByte(source[i].a);
    }
    return engine::Texture(width_, height_, std::move(bytes));
}

std::vector<Color> Raster::Bled() const {
    std::vector<Color> bled = pixels_;
    std::vector<std::uint8_t> known(bled.size());
    for (std::size_t i = 0; i < bled.size(); ++i) known[i] = bled[i].a > 0.0f ? 1 : 0;
    // A few rounds reach as far as bilinear filtering of a scaled sprite looks.
    for (int round = 0; round < 3; ++round) {
        // New finds go into `next`, so colour spreads one pixel per round in all directions.
        // Marking them in `known` would let it run on along the scan.
        std::vector<std::uint8_t> next = known;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
                if (known[i]) continue;
                float r = 0, g = 0, b = 0;
                int n = 0;
                for (int sy = std::max(y - 1, 0); sy <= std::min(y + 1, height_ - 1); ++sy)
                    for (int sx = std::max(x - 1, 0); sx <= std::min(x + 1, width_ - 1); ++sx) {
                        const std::size_t j = static_cast<std::size_t>(sy) * width_ + sx;
                        if (!known[j]) continue;
                        r += bled[j].r;
                        g += bled[j].g;
                        b += bled[j].b;
                        ++n;
                    }
                if (n == 0) continue;
                // Alpha stays 0: the pixel is still invisible and only lends its colour to
                // filtering.
                bled[i] = {r / n, g / n, b / n, 0.0f};
                next[i] = 1;
            }
        }
        known = std::move(next);
    }
    return bled;
}

void Raster::Save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    engine::PngCodec::SaveFile(ToTexture(), file);
}

}  // namespace game::artgen
