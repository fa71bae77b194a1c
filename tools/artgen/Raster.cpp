// Source-over compositing in straight alpha, and the PNG output.
#include "tools/artgen/Raster.h"

#include <algorithm>
#include <cmath>

#include "engine/media/PngCodec.h"

namespace game::artgen {

namespace {

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void Raster::Blend(int x, int y, Color source, float coverage) {
    const float sa = source.a * coverage;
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
    Fill(shape.Outline(outline * 2.0f), outlineColor);
    Fill(shape, outlineColor);
    Fill(shape, paint);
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
            Blend(tx, ty, other.at(ox, oy), 1.0f);
        }
    }
}

engine::Texture Raster::ToTexture() const {
    std::vector<Color> bled = pixels_;
    std::vector<bool> known(bled.size());
    for (std::size_t i = 0; i < bled.size(); ++i) known[i] = bled[i].a > 0.0f;
    // A few rounds reach as far as bilinear filtering of a scaled sprite looks.
    for (int round = 0; round < 3; ++round) {
        std::vector<bool> next = known;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
                if (known[i]) continue;
                float r = 0, g = 0, b = 0;
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int sx = x + dx;
                        const int sy = y + dy;
                        if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
                        const std::size_t j = static_cast<std::size_t>(sy) * width_ + sx;
                        if (!known[j]) continue;
                        r += bled[j].r;
                        g += bled[j].g;
                        b += bled[j].b;
                        ++n;
                    }
                if (n == 0) continue;
                bled[i] = {r / n, g / n, b / n, 0.0f};
                next[i] = true;
            }
        }
        known = std::move(next);
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(bled.size() * 4);
    for (const Color& c : bled) {
        bytes.push_back(ToByte(c.r));
        bytes.push_back(ToByte(c.g));
        bytes.push_back(ToByte(c.b));
        bytes.push_back(ToByte(c.a));
    }
    return engine::Texture(width_, height_, std::move(bytes));
}

void Raster::Save(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    engine::PngCodec::SaveFile(ToTexture(), file);
}

}  // namespace game::artgen
