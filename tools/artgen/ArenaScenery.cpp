// A rock arena: a lighting truss throwing coloured beams through haze, amp stacks, the crowd in front.
#include <cmath>

#include "tools/artgen/ArtStyle.h"
#include "tools/artgen/Sceneries.h"

namespace game::artgen {

namespace {

// Arena paints from back to front, and later fills cover earlier ones: far lights and screen,
// beams and haze, truss and lamps, amp stacks, floor, then the crowd. The vertical axis points
// down, so kTruss is near the top and the floor has the larger value. The random numbers come from
// one generator seeded by the theme, so adding, removing or moving a draw changes everything drawn
// after it. Three loops work out the six lamp places and colours with the same formulas, which
// must be changed together.
constexpr float kTruss = 250.0f;
const Color kSteel = Color::FromBytes(120, 124, 140);

// A lattice girder between two points, its bars zig-zagging between the chords.
void Truss(Raster& r, Vector2 from, Vector2 to, float depth) {
    const Vector2 along = (to - from).normalized();
    // A quarter turn of the direction. A girder running right gets its thickness downwards, and
    // one running down gets it to the left.
    const Vector2 across{-along.y, along.x};
    const float length = Vector2::Distance(from, to);
    Shape bars;
    // Each cell gets two crossing bars. The last cell is cut short to end at the far point: a
    // length of 100 with a depth of 40 gives cells from 0 to 40, 40 to 80 and 80 to 100.
    for (float t = 0; t < length; t += depth) {
        const Vector2 a = from + along * t;
        const Vector2 b = from + along * std::min(t + depth, length);
        bars.Add(Shape::Stroke({a, b + across * depth}, 5.0f));
        bars.Add(Shape::Stroke({a + across * depth, b}, 5.0f));
    }
    bars.Add(Shape::Stroke({from, to}, 10.0f));
    bars.Add(Shape::Stroke({from + across * depth, to + across * depth}, 10.0f));
    // The ink goes down first and the steel over it, so just the rim stays dark. With all bars in
    // one shape, no ink line cuts across the joints.
    r.Fill(bars.Outline(3.0f), ArtStyle::kInk);
    r.Fill(bars, Paint::Linear(from, kSteel, from + across * depth, Sceneries::Shade(kSteel, 0.4f)));
}

// A stack of speaker cabinets standing on the floor.
void AmpStack(Raster& r, float x, float width, Color face) {
    const float floor = StageArt::kFloorTop;
    const float cabinet = width * 0.9f;
    for (int row = 0; row < 3; ++row) {
        // Row 0 stands on the floor and the others on top of it. A width of 170 makes a cabinet
        // 153 high, so the tops lie 153, 306 and 459 above the floor.
        const float top = floor - cabinet * static_cast<float>(row + 1);
        r.FillOutlined(Shape::RoundedRect(x, top, width, cabinet - 6.0f, 10.0f), Paint::Linear({0, top}, Color::FromBytes(40, 38, 46), {0, top + cabinet}, Color::FromBytes(18, 16, 22)), ArtStyle::kInk, 4.0f);
        r.Fill(Shape::RoundedRect(x + 14.0f, top + 30.0f, width - 28.0f, cabinet - 56.0f, 8.0f), Sceneries::Shade(face, 0.55f));
        for (float gy = top + 38.0f; gy < top + cabinet - 30.0f; gy += 10.0f) r.Fill(Shape::Rect(x + 16.0f, gy, width - 32.0f, 3.0f), ArtStyle::kInk, 0.6f);
        r.FillOutlined(Shape::RoundedRect(x + width * 0.35f, top + 8.0f, width * 0.3f, 14.0f, 4.0f), Color::FromBytes(210, 200, 170), ArtStyle::kInk, 2.0f);
    }
    // The amplifier is 64 high but starts 70 above the top cabinet, which leaves the same gap of 6
    // as between the cabinets.
    const float head = floor - cabinet * 3.0f - 70.0f;
    r.FillOutlined(Shape::RoundedRect(x + 6.0f, head, width - 12.0f, 64.0f, 8.0f), Color::FromBytes(30, 28, 34), ArtStyle::kInk, 4.0f);
    // Five knobs spread evenly with 30 free at each end; for a width of 170 their centres are at
    // 30, 57.5, 85, 112.5 and 140.
    for (int k = 0; k < 5; ++k) r.FillOutlined(Shape::Circle({x + 30.0f + static_cast<float>(k) * (width - 60.0f) / 4.0f, head + 32.0f}, 8.0f), Color::FromBytes(200, 200, 210), ArtStyle::kInk, 2.0f);
}

}  // namespace

void Sceneries::Arena(Raster& r, const StageArt::Theme& theme) {
    ArtRandom random(theme.seed);
    const float w = StageArt::kWidth;
    const float floor = StageArt::kFloorTop;
    Sky(r, theme, floor);
    // The far stands: rows of tiny lights in the dark.
    for (int i = 0; i < 220; ++i) {
        const Vector2 p{random.Range(0.0f, w), random.Range(kTruss + 120.0f, floor - 320.0f)};
        r.Fill(Shape::Circle(p, random.Range(1.5f, 3.0f)), random.Uniform() < 0.5f ? theme.glow : theme.lights, random.Range(0.2f, 0.6f));
    }
    // A big screen at the back with the show's colours on it.
    const Shape screen = Shape::RoundedRect(w * 0.22f, kTruss + 170.0f, w * 0.56f, 330.0f, 14.0f);
    r.FillOutlined(screen, Paint::Linear({0, kTruss + 170.0f}, Shade(theme.glow, 0.35f), {0, kTruss + 500.0f}, Shade(theme.lights, 0.55f)), Color::FromBytes(20, 18, 24), 10.0f);
    for (int i = 0; i < 9; ++i) {
        const float x = w * 0.25f + static_cast<float>(i) * w * 0.0625f;
        const float h = random.Range(60.0f, 260.0f);
        // The bars share one base line and grow upwards. The tallest, 260, reaches kTruss + 220,
        // still 50 below the top of the screen.
        r.Fill(Shape::RoundedRect(x, kTruss + 480.0f - h, w * 0.04f, h, 6.0f), Color::Lerp(theme.glow, ArtStyle::kWhite, 0.3f), 0.7f);
    }

    // Beams from the lamps on the truss, crossing down to the stage, in the haze.
    for (int i = 0; i < 6; ++i) {
        const float x = w * (0.08f + 0.168f * static_cast<float>(i));
        // Even beams lean right and odd ones left, so the beams of lamps 0 and 1, 2 and 3, 4 and 5
        // lean towards each other.
        const float reach = x + (i % 2 == 0 ? 1.0f : -1.0f) * random.Range(160.0f, 380.0f);
        // Lamps 1 and 4 take the second colour, which keeps the row symmetrical.
        const Color beam = i % 3 == 1 ? theme.lights : theme.glow;
        // Each beam widens from 32 at the lamp to 300 and fades as it falls. It runs 60 below the
        // floor line; the floor painted later covers that end and gives a clean edge.
        r.Fill(Shape::Polygon({{x - 16.0f, kTruss + 70.0f}, {x + 16.0f, kTruss + 70.0f}, {reach + 150.0f, floor + 60.0f}, {reach - 150.0f, floor + 60.0f}}),
               Paint::Linear({0, kTruss + 70.0f}, beam.WithAlpha(0.55f), {0, floor + 60.0f}, beam.WithAlpha(0.05f)));
        Glow(r, Shape::Ellipse({reach, floor + 20.0f}, 170.0f, 36.0f), beam, 0.5f, 20);
    }
    // The haze lies over the beams but is painted before the truss and stacks, which therefore
    // stay sharp.
    Glow(r, Shape::Rect(0, floor - 420.0f, w, 300.0f), theme.lights, 0.12f, 60);

    // The truss with its lamps.
    Truss(r, {-20.0f, kTruss}, {w + 20.0f, kTruss}, 44.0f);
    for (int i = 0; i < 6; ++i) {
        const Vector2 lamp{w * (0.08f + 0.168f * static_cast<float>(i)), kTruss + 70.0f};
        const Color beam = i % 3 == 1 ? theme.lights : theme.glow;
        // The housing starts at kTruss + 36 while the girder reaches down to kTruss + 44, so the
        // lamp overlaps it and seems to hang from it.
        r.FillOutlined(Shape::RoundedRect(lamp.x - 26.0f, lamp.y - 34.0f, 52.0f, 40.0f, 8.0f), Color::FromBytes(36, 34, 42), ArtStyle::kInk, 3.0f);
        Glow(r, Shape::Circle(lamp, 30.0f), beam, 0.9f, 12);
        r.FillOutlined(Shape::Ellipse(lamp, 20.0f, 10.0f), Color::Lerp(beam, ArtStyle::kWhite, 0.7f), ArtStyle::kInk, 2.5f);
    }
    // Starts where the cross girder ends. Its thickness goes to the left, so this post fills the
    // strip from 0 to 40.
    Truss(r, {40.0f, kTruss + 44.0f}, {40.0f, floor}, 40.0f);
    Truss(r, {w - 80.0f, kTruss + 44.0f}, {w - 80.0f, floor}, 40.0f);

    AmpStack(r, 96.0f, 170.0f, theme.glow);
    // Mirrors the left stack: 266 is its margin of 96 plus its width of 170.
    AmpStack(r, w - 266.0f, 170.0f, theme.glow);

    // The stage floor, shining where the beams land, its lit front edge, and the stage front below.
    r.Fill(Shape::Rect(0, floor, w, 330.0f), Paint::Linear({0, floor}, Color::Lerp(theme.floor, theme.lights, 0.2f), {0, floor + 330.0f}, Shade(theme.floor, 0.5f)));
    for (int i = 0; i < 6; ++i) {
        const float x = w * (0.08f + 0.168f * static_cast<float>(i));
        Glow(r, Shape::Ellipse({x, floor + 90.0f}, 110.0f, 26.0f), i % 3 == 1 ? theme.lights : theme.glow, 0.35f, 18);
    }
    // The gap grows before it is added, so the lines lie 40, 88, 145.6, about 215 and about 298
    // below the floor line. The widening distance makes the floor seem to come towards the viewer.
    for (float y = floor + 40.0f, gap = 40.0f; y < floor + 330.0f; gap *= 1.2f, y += gap) r.Fill(Shape::Rect(0, y, w, 2.0f), ArtStyle::kInk, 0.5f);
    r.Fill(Shape::Rect(0, floor - 6.0f, w, 12.0f), Color::Lerp(theme.floor, theme.lights, 0.6f));
    r.Fill(Shape::Rect(0, floor + 330.0f, w, StageArt::kHeight - floor - 330.0f), Paint::Linear({0, floor + 330.0f}, Color::FromBytes(22, 20, 26), {0, StageArt::kHeight}, Color::FromBytes(8, 6, 12)));
    r.Fill(Shape::Rect(0, floor + 330.0f, w, 8.0f), Color::Lerp(theme.glow, ArtStyle::kWhite, 0.3f), 0.8f);

    // The crowd: heads and raised hands, lit at the rim by the stage.
    for (int row = 0; row < 2; ++row) {
        // The second row sits 110 lower, is darker and is painted over the first, so it looks
        // nearer.
        const float base = StageArt::kHeight - 160.0f + static_cast<float>(row) * 110.0f;
        const Color body = row == 0 ? Color::FromBytes(26, 22, 34) : Color::FromBytes(12, 10, 18);
        Shape crowd = Shape::Rect(-10.0f, base, w + 20.0f, 300.0f);
        // Starts at or just beyond the left edge and runs past the right one. Steps stay at 90 or
        // less and a body is 92 wide, so neighbouring shoulders leave no gap.
        for (float x = -random.Range(0.0f, 40.0f); x < w + 40.0f; x += random.Range(60.0f, 90.0f)) {
            const float y = base - random.Range(20.0f, 60.0f);
            crowd.Add(Shape::Circle({x, y}, random.Range(30.0f, 38.0f)));
            crowd.Add(Shape::RoundedRect(x - 46.0f, y + 24.0f, 92.0f, 200.0f, 36.0f));
            if (random.Uniform() < 0.4f) {
                const Vector2 hand{x + random.Range(-50.0f, 50.0f), y - random.Range(110.0f, 170.0f)};
                // The arm starts at the shoulder on the hand's side, so it does not cross the
                // head.
                crowd.Add(Shape::TaperedStroke({{x + (hand.x > x ? 30.0f : -30.0f), y + 40.0f}, hand}, 24.0f, 18.0f));
                crowd.Add(Shape::Circle(hand, 16.0f));
            }
        }
        // The same outline, 5 higher and half transparent, is painted before the body. The body
        // then covers all but a thin lit edge along the top.
        r.Fill(crowd.Translated({0, -5}), Color::Lerp(theme.lights, ArtStyle::kWhite, 0.2f), 0.5f);
        r.Fill(crowd, body);
    }
}

}  // namespace game::artgen
