// Arrows drawn pointing up and turned to their lane.
#include "tools/artgen/NoteArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/ArtRandom.h"
#include "tools/artgen/ArtStyle.h"

namespace game::artgen {

namespace {

// Degrees by lane index: lane 2 keeps the upright drawing, lane 1 is turned over, and lanes 0 and
// 3 take opposite quarter turns. The order has to match the lane names and colours in ArtStyle,
// which use the same index.
constexpr float kLaneTurn[4] = {-90.0f, 180.0f, 0.0f, 90.0f};

// A chunky arrow pointing up, filling `size` around `centre` scaled by `scale`.
Shape ArrowShape(float size, float scale, int lane) {
    // Half the arrow's extent in pixels. At size 144 and scale 0.86 it is about 61.9, which puts
    // the tip near y 17.5 and the tail near y 127.7 before the turn.
    const float h = size * 0.5f * scale;
    const Vector2 c{size * 0.5f, size * 0.5f};
    const std::vector<Vector2> unit = {{0.0f, -0.92f}, {0.9f, -0.02f}, {0.34f, -0.02f}, {0.34f, 0.86f},
                                       {-0.34f, 0.86f}, {-0.34f, -0.02f}, {-0.9f, -0.02f}};
    std::vector<Vector2> points;
    // The small shift down evens out the arrow, from -0.92..0.86 to -0.88..0.90, so that turning
    // it about the centre hardly moves it between lanes.
    for (const Vector2& p : unit) points.push_back(c + Vector2{p.x * h, p.y * h + h * 0.04f});
    // The corner radius shrinks with the scale, so smaller copies used as inner cores keep the
    // same proportions.
    return Shape::RoundedPolygon(points, size * 0.09f * scale).Transformed(c, {1.0f, 1.0f}, kLaneTurn[lane]);
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

}  // namespace

Raster NoteArt::Note(int lane) {
    Raster r(kNoteSize, kNoteSize);
    const float s = kNoteSize;
    const Shape body = ArrowShape(s, 0.86f, lane);
    r.Fill(body.Outline(s * 0.1f), ArtStyle::kInk);
    // The arrow is already turned but the gradient is laid on the picture, so the light comes from
    // the top in every lane.
    r.Fill(body, Paint::Linear({0, s * 0.1f}, Color::FromBytes(255, 255, 255), {0, s * 0.95f}, Color::FromBytes(168, 168, 178)));
    // A lighter core and a shine give the note some depth under the tint.
    r.Fill(ArrowShape(s, 0.55f, lane), Color::FromBytes(255, 255, 255), 0.55f);
    const Shape shine = Shape::Ellipse({s * 0.36f, s * 0.36f}, s * 0.1f, s * 0.045f).Transformed({s * 0.36f, s * 0.36f}, {1, 1}, -45.0f);
    // Unlike the gradient, the shine turns with the lane and stays on the same part of the
    // arrowhead.
    r.Fill(shine.Transformed({s * 0.5f, s * 0.5f}, {1, 1}, kLaneTurn[lane]), Color::FromBytes(255, 255, 255), 0.8f);
    return r;
}

Raster NoteArt::Receptor(int lane, bool pressed) {
    Raster r(kNoteSize, kNoteSize);
    const float s = kNoteSize;
    const float scale = pressed ? 0.78f : 0.86f;
    const Shape body = ArrowShape(s, scale, lane);
    const Color lit = ArtStyle::kLaneColors[lane];
    if (pressed) {
        // The glow comes from a larger arrow than the body and is painted first, so only its soft
        // rim shows around the edge.
        const Mask glow = Mask::FromShape(ArrowShape(s, 0.95f, lane), kNoteSize, kNoteSize).Blurred(6);
        r.FillMask(glow, lit, 0.8f);
    }
    r.Fill(body.Outline(s * 0.09f), pressed ? Mix(ArtStyle::kInk, lit, 0.25f) : Color::FromBytes(40, 44, 58));
    const Color top = pressed ? Mix(lit, ArtStyle::kWhite, 0.45f) : Color::FromBytes(150, 160, 178);
    const Color bottom = pressed ? lit : Color::FromBytes(98, 106, 124);
    r.Fill(body, Paint::Linear({0, s * 0.1f}, top, {0, s * 0.9f}, bottom));
    // The core follows the body's scale, about 0.53 at rest and 0.48 pressed, so the rim between
    // them shrinks in proportion.
    r.Fill(ArrowShape(s, scale * 0.62f, lane), pressed ? Mix(lit, ArtStyle::kWhite, 0.7f) : Color::FromBytes(70, 76, 94),
           pressed ? 0.7f : 0.9f);
    return r;
}

// Nothing here changes from top to bottom, so pieces stacked end to end show no seam. A vertical
// gradient or a border at the top or bottom would break that.
Raster NoteArt::HoldPiece() {
    Raster r(60, 44);
    r.Fill(Shape::Rect(0, 0, 60, 44), ArtStyle::kInk);
    r.Fill(Shape::Rect(8, 0, 44, 44), Paint::Linear({8, 0}, Color::FromBytes(235, 235, 240), {52, 0}, Color::FromBytes(190, 190, 200)));
    r.Fill(Shape::Rect(16, 0, 10, 44), ArtStyle::kWhite, 0.7f);
    return r;
}

Raster NoteArt::HoldEnd() {
    // Drawn with its round end at the bottom: the game flips hold pieces, so it ends up on top.
    Raster r(60, 44);
    // The shape starts 30 pixels above the picture, which cuts off its upper rounded corners and
    // leaves a flat full-width edge to meet the hold piece. The radius is half the width, so the
    // bottom is a half circle.
    r.Fill(Shape::RoundedRect(0, -30, 60, 74, 30), ArtStyle::kInk);
    // The fill ends at y 36, leaving the same 8 pixels of ink below as at the sides. Its x range
    // and colours match HoldPiece, so the two line up.
    r.Fill(Shape::RoundedRect(8, -30, 44, 66, 22), Paint::Linear({8, 0}, Color::FromBytes(235, 235, 240), {52, 0}, Color::FromBytes(190, 190, 200)));
    // The stripe stops at y 30 because the fill's curve reaches y 31 at the stripe's left edge,
    // and going further would run over the ink.
    r.Fill(Shape::Rect(16, 0, 10, 30), ArtStyle::kWhite, 0.7f);
    return r;
}

Raster NoteArt::Splash(int lane, int frame) {
    Raster r(kSplashSize, kSplashSize);
    const float s = kSplashSize;
    const Vector2 c{s * 0.5f, s * 0.5f};
    // Time runs from 0.2 at frame 0 to 1 at the last frame. The squared fade holds the burst
    // bright at first: 0.96, 0.84, 0.64.
    const float t = (static_cast<float>(frame) + 1.0f) / kSplashFrames;
    const float fade = 1.0f - t * t;
    const Color lane_color = ArtStyle::kLaneColors[lane];
    const Color hot = Mix(lane_color, ArtStyle::kWhite, 0.55f);
    const Mask glow = Mask::FromShape(Shape::Circle(c, s * (0.12f + 0.2f * t)), kSplashSize, kSplashSize).Blurred(10);
    r.FillMask(glow, lane_color, 0.75f * fade);
    // The seed depends on the lane but not the frame, so every frame repeats the same petal angles
    // and lengths and the burst moves smoothly. The number of draws per petal must stay the same
    // in all frames.
    ArtRandom random(1000 + static_cast<std::uint64_t>(lane));
    constexpr int kPetals = 9;
    for (int i = 0; i < kPetals; ++i) {
        // Petals sit 40 degrees apart and stray by at most 10, so neighbours keep at least 20
        // degrees between them.
        const float angle = (static_cast<float>(i) + random.Range(-0.25f, 0.25f)) * 2.0f * std::numbers::pi_v<float> / kPetals;
        const float reach = s * random.Range(0.38f, 0.48f);
        // Both ends move out at the same rate, from 0.26 and 0.56 of the reach to 0.7 and 1, so a
        // petal flies outwards without growing longer. The greatest reach is about 123 of the 128
        // pixels to the border.
        const float inner = reach * (0.15f + 0.55f * t);
        const float outer = reach * (0.45f + 0.55f * t);
        const Vector2 d{std::cos(angle), std::sin(angle)};
        const float width = s * 0.1f * (1.0f - t * 0.6f);
        const Shape petal = Shape::TaperedStroke({c + d * inner, c + d * outer}, width, width * 0.25f);
        r.Fill(petal.Outline(3.0f), lane_color, fade);
        r.Fill(petal, hot, fade);
    }
    // The ring widens from about 49 to 102 pixels in radius while its line thins.
    const float ring = s * (0.14f + 0.26f * t);
    Shape band = Shape::Circle(c, ring).Outline(s * 0.035f * (1.0f - t * 0.6f));
    r.Fill(band, hot, fade * 0.9f);
    return r;
}

void NoteArt::AddJobs(std::vector<ArtJob>& jobs) {
    for (int lane = 0; lane < 4; ++lane) {
        const std::string name = ArtStyle::kLaneNames[lane];
        // The lambdas capture lane and frame by value, so each job keeps its own numbers after the
        // loop has moved on.
        jobs.push_back(ArtJob::Picture("notes/note_" + name + ".png", [lane] { return Note(lane); }));
        jobs.push_back(ArtJob::Picture("notes/receptor_" + name + ".png", [lane] { return Receptor(lane, false); }));
        jobs.push_back(ArtJob::Picture("notes/receptor_" + name + "_pressed.png", [lane] { return Receptor(lane, true); }));
        for (int f = 0; f < kSplashFrames; ++f)
            jobs.push_back(ArtJob::Picture("fx/splash_" + name + "_" + std::to_string(f) + ".png", [lane, f] { return Splash(lane, f); }));
    }
    jobs.push_back(ArtJob::Picture("notes/hold_piece.png", [] { return HoldPiece(); }));
    jobs.push_back(ArtJob::Picture("notes/hold_end.png", [] { return HoldEnd(); }));
}

}  // namespace game::artgen
