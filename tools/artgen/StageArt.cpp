// Sky, stars, three layers of buildings with lit windows, spotlights and a lit stage floor.
#include "tools/artgen/StageArt.h"

#include <cmath>

#include "tools/artgen/ArtRandom.h"
#include "tools/artgen/ArtStyle.h"

namespace game::artgen {

namespace {

Color Shade(Color c, float f) { return Color::Lerp(c, Color::FromBytes(8, 6, 20), f); }

void Skyline(Raster& r, ArtRandom& random, Color body, Color windows, float base, float minH, float maxH, float windowChance) {
    float x = -random.Range(0.0f, 60.0f);
    while (x < StageArt::kWidth) {
        const float w = random.Range(90.0f, 190.0f);
        const float h = random.Range(minH, maxH);
        const float top = base - h;
        r.Fill(Shape::Rect(x, top, w - 6.0f, h + 4.0f), Paint::Linear({0, top}, body, {0, base}, Shade(body, 0.35f)));
        if (random.Uniform() < 0.35f) r.Fill(Shape::Rect(x + w * 0.4f, top - 40.0f, 5.0f, 40.0f), body);
        for (float wy = top + 18.0f; wy < base - 20.0f; wy += 34.0f)
            for (float wx = x + 14.0f; wx < x + w - 26.0f; wx += 28.0f)
                if (random.Uniform() < windowChance) r.Fill(Shape::Rect(wx, wy, 12.0f, 18.0f), windows, random.Range(0.5f, 1.0f));
        x += w;
    }
}

}  // namespace

const std::vector<StageArt::Theme>& StageArt::Themes() {
    const auto c = [](int r, int g, int b) { return Color::FromBytes(r, g, b); };
    static const std::vector<Theme> themes = {
        {"starlight", c(12, 10, 48), c(92, 58, 150), c(36, 30, 80), c(255, 226, 140), c(180, 160, 255), c(58, 44, 96), true, 11},
        {"neon_rush", c(24, 4, 44), c(180, 30, 120), c(40, 12, 60), c(0, 255, 220), c(255, 60, 200), c(50, 20, 70), false, 23},
        {"midnight_drive", c(4, 10, 30), c(30, 70, 130), c(16, 26, 50), c(255, 170, 60), c(90, 180, 255), c(30, 36, 56), false, 37},
    };
    return themes;
}

Raster StageArt::Backdrop(const Theme& theme) {
    Raster r(kWidth, kHeight);
    ArtRandom random(theme.seed);
    const float w = kWidth;
    r.Fill(Shape::Rect(0, 0, w, kHeight), Paint::Linear({0, 0}, theme.skyTop, {0, kFloorTop}, theme.skyBottom));
    for (int i = 0; i < 140; ++i) {
        const Vector2 p{random.Range(0, w), random.Range(0, kFloorTop * 0.6f)};
        const float size = random.Range(1.0f, 3.2f);
        r.Fill(Shape::Circle(p, size), ArtStyle::kWhite, random.Range(0.4f, 1.0f));
        if (size > 2.6f) r.FillMask(Mask::FromShape(Shape::Circle(p, size * 3.0f), kWidth, kHeight).Blurred(4), ArtStyle::kWhite, 0.35f);
    }
    if (theme.moon) {
        const Vector2 moon{w * 0.76f, 300.0f};
        r.FillMask(Mask::FromShape(Shape::Circle(moon, 150.0f), kWidth, kHeight).Blurred(24), Color::FromBytes(220, 210, 255), 0.45f);
        r.Fill(Shape::Circle(moon, 92.0f), Paint::Radial(moon - Vector2{30, 30}, 140.0f, Color::FromBytes(255, 252, 235), Color::FromBytes(210, 200, 240)));
        r.Fill(Shape::Circle(moon + Vector2{26, 18}, 16.0f), Color::FromBytes(200, 190, 230), 0.6f);
        r.Fill(Shape::Circle(moon + Vector2{-30, -20}, 10.0f), Color::FromBytes(200, 190, 230), 0.6f);
    } else {
        // Glow of the city over the horizon.
        r.FillMask(Mask::FromShape(Shape::Ellipse({w * 0.5f, kFloorTop - 300.0f}, w * 0.8f, 260.0f), kWidth, kHeight).Blurred(40), theme.lights, 0.35f);
    }
    Skyline(r, random, Color::Lerp(theme.city, theme.skyBottom, 0.45f), theme.windows, kFloorTop - 150.0f, 260.0f, 620.0f, 0.18f);
    Skyline(r, random, theme.city, theme.windows, kFloorTop - 60.0f, 160.0f, 460.0f, 0.32f);
    Skyline(r, random, Shade(theme.city, 0.4f), theme.windows, kFloorTop + 10.0f, 80.0f, 260.0f, 0.4f);

    // Spotlights sweeping up from the stage.
    for (int i = 0; i < 4; ++i) {
        const float baseX = w * (0.12f + 0.25f * static_cast<float>(i));
        const float tilt = (i % 2 == 0 ? -1.0f : 1.0f) * random.Range(120.0f, 260.0f);
        const Shape beam = Shape::Polygon({{baseX - 18.0f, kFloorTop * 1.0f}, {baseX + 18.0f, kFloorTop * 1.0f}, {baseX + tilt + 130.0f, 0}, {baseX + tilt - 130.0f, 0}});
        r.Fill(beam, Paint::Linear({0, kFloorTop}, theme.lights.WithAlpha(0.38f), {0, 0}, theme.lights.WithAlpha(0.0f)));
    }

    // The stage: a lit floor with planks running towards the back, and a front edge.
    r.Fill(Shape::Rect(0, kFloorTop, w, kHeight - kFloorTop), Paint::Linear({0, kFloorTop}, Color::Lerp(theme.floor, theme.lights, 0.25f), {0, kHeight}, Shade(theme.floor, 0.55f)));
    for (int i = -6; i <= 6; ++i) {
        const float x0 = w * 0.5f + static_cast<float>(i) * 95.0f;
        const float x1 = w * 0.5f + static_cast<float>(i) * 190.0f;
        r.Fill(Shape::Stroke({{x0, kFloorTop * 1.0f}, {x1, kHeight * 1.0f}}, 3.0f), Shade(theme.floor, 0.5f), 0.6f);
    }
    for (float y = kFloorTop + 40.0f, gap = 40.0f; y < kHeight; gap *= 1.25f, y += gap)
        r.Fill(Shape::Rect(0, y, w, 3.0f), Shade(theme.floor, 0.5f), 0.5f);
    r.Fill(Shape::Rect(0, kFloorTop - 6.0f, w, 12.0f), Color::Lerp(theme.floor, ArtStyle::kWhite, 0.35f));
    r.FillMask(Mask::FromShape(Shape::Ellipse({w * 0.5f, kFloorTop + 160.0f}, w * 0.55f, 110.0f), kWidth, kHeight).Blurred(30), theme.lights, 0.3f);
    // Footlights along the front edge.
    for (int i = 0; i < 9; ++i) {
        const Vector2 p{w * (0.06f + 0.11f * static_cast<float>(i)), kFloorTop + 12.0f};
        r.FillMask(Mask::FromShape(Shape::Circle(p, 22.0f), kWidth, kHeight).Blurred(8), theme.lights, 0.8f);
        r.Fill(Shape::Circle(p, 6.0f), ArtStyle::kWhite);
    }
    return r;
}

Raster StageArt::Speakers() {
    Raster r(520, 300);
    const Color box = Color::FromBytes(44, 40, 62);
    for (int side = 0; side < 2; ++side) {
        const float x = 10.0f + static_cast<float>(side) * 255.0f;
        r.FillOutlined(Shape::RoundedRect(x, 20, 245, 270, 18), Paint::Linear({0, 20}, Color::Lerp(box, ArtStyle::kWhite, 0.15f), {0, 290}, Shade(box, 0.4f)), ArtStyle::kInk, 5.0f);
        const Vector2 woofer{x + 122.0f, 182.0f};
        r.FillOutlined(Shape::Circle(woofer, 78.0f), Paint::Radial(woofer, 80.0f, Color::FromBytes(30, 28, 44), Color::FromBytes(70, 66, 96)), ArtStyle::kInk, 4.0f);
        r.Fill(Shape::Circle(woofer, 30.0f), Paint::Radial(woofer - Vector2{8, 8}, 34.0f, Color::FromBytes(120, 116, 150), Color::FromBytes(40, 38, 60)));
        const Vector2 tweeter{x + 122.0f, 66.0f};
        r.FillOutlined(Shape::Circle(tweeter, 30.0f), Color::FromBytes(30, 28, 44), ArtStyle::kInk, 3.0f);
        r.Fill(Shape::Circle(tweeter, 11.0f), Color::FromBytes(120, 116, 150));
    }
    return r;
}

void StageArt::WriteAll(const std::filesystem::path& folder) {
    for (const Theme& theme : Themes()) Backdrop(theme).Save(folder / "backgrounds" / (theme.name + ".png"));
    Speakers().Save(folder / "stage" / "speakers.png");
}

}  // namespace game::artgen
