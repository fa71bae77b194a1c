// The blaster drawn in perspective from below its grip: a wide back end narrowing up the barrel.
#include "tools/artgen/ShooterArt.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/artgen/ArtStyle.h"

namespace game::artgen {

namespace {

// Draws each blaster frame from one routine, Gun, and the aim marker from another, Aim. Gun takes
// only a vertical shift and a flash size; the idle and action frames differ just in those two
// numbers. It paints from back to front, so the order of its fills decides what hides what.
// AddJobs wraps each picture in a job with its output path, so painting is left to whoever runs
// the jobs.
Color Shade(Color c, float f) { return Color::Lerp(c, ArtStyle::kInk, f); }
Color Light(Color c, float f) { return Color::Lerp(c, ArtStyle::kWhite, f); }

const Color kBody = Color::FromBytes(60, 190, 230);
const Color kTrim = Color::FromBytes(150, 80, 230);
const Color kTip = Color::FromBytes(255, 140, 30);

// Corners alternate between the outer and inner radius, so seven points make fourteen corners.
// `turn` is the angle of the first spike; -π/2 aims it straight up.
Shape Burst(Vector2 centre, float outer, float inner, int points, float turn) {
    Shape::Contour c;
    for (int i = 0; i < points * 2; ++i) {
        const float a = turn + static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        c.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return Shape::RoundedPolygon(c, 3.0f);
}

// `lift` moves the whole blaster up (negative down), `flash` sizes the muzzle flash (0 for none).
Raster Gun(float lift, float flash) {
    Raster r(ShooterArt::kGunWidth, ShooterArt::kGunHeight);
    const float cx = ShooterArt::kGunWidth * 0.5f;
    // Added to the vertical coordinates below, gradient ends included, so the shading travels with
    // the gun.
    const float y = -lift;
    const Vector2 muzzle{cx, 92.0f + y};
    // The flash goes down first, so the barrel and tip cover its lower part and it seems to burst
    // from the bore.
    if (flash > 0.0f) {
        r.FillMask(Mask::FromShape(Shape::Circle(muzzle, 70.0f * flash), r.width(), r.height()).Blurred(14), Color::FromBytes(255, 210, 90), 0.9f);
        r.FillOutlined(Burst(muzzle - Vector2{0, 8}, 64.0f * flash, 26.0f * flash, 7, -std::numbers::pi_v<float> * 0.5f),
                       Paint::Radial(muzzle, 60.0f * flash, Color::FromBytes(255, 255, 230), Color::FromBytes(255, 150, 40)), ArtStyle::kInk, 3.0f);
    }
    // The barrel, foreshortened: narrow and far at the top.
    const Paint barrel = Paint::Linear({cx - 40, 0}, Light(kBody, 0.35f), {cx + 40, 0}, Shade(kBody, 0.3f));
    r.FillOutlined(Shape::RoundedPolygon({{cx - 30, 100 + y}, {cx + 30, 100 + y}, {cx + 44, 230 + y}, {cx - 44, 230 + y}}, 10.0f), barrel, ArtStyle::kInk, 5.0f);
    for (int i = 0; i < 3; ++i) {
        const float ry = 130.0f + static_cast<float>(i) * 30.0f + y;
        // The bands widen by 4.5 a step to follow the flare of the barrel. With the extra 3 they
        // reach 35, 39.5 and 44 from the centre line, always a little past its sides.
        const float half = 32.0f + static_cast<float>(i) * 4.5f;
        r.FillOutlined(Shape::RoundedRect(cx - half - 3, ry, half * 2 + 6, 12, 6), kTrim, ArtStyle::kInk, 3.0f);
    }
    // The orange safety tip and the dark bore.
    r.FillOutlined(Shape::Ellipse(muzzle + Vector2{0, 10}, 34.0f, 16.0f), Paint::Linear({0, muzzle.y - 6}, Light(kTip, 0.3f), {0, muzzle.y + 26}, Shade(kTip, 0.2f)), ArtStyle::kInk, 5.0f);
    // Set 2 pixels above the centre of the tip, which leaves the lower rim looking thicker and
    // nearer.
    r.Fill(Shape::Ellipse(muzzle + Vector2{0, 8}, 16.0f, 7.0f), ArtStyle::kInk);
    // The body: a wide back end with a dart drum on each side.
    for (int side = -1; side <= 1; side += 2) {
        // The drums come before the body, which overlaps them: a drum's inner edge is 54 from the
        // centre line, while the body is already about 72 wide on that side at this height.
        const Vector2 drum{cx + static_cast<float>(side) * 92.0f, 262.0f + y};
        r.FillOutlined(Shape::Circle(drum, 38.0f), Paint::Radial(drum - Vector2{10, 12}, 50.0f, Light(kTrim, 0.35f), Shade(kTrim, 0.25f)), ArtStyle::kInk, 5.0f);
        for (int i = 0; i < 6; ++i) {
            // Six holes, 60 degrees apart, on a circle of 22 inside the drum's 38.
            const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 3.0f;
            r.Fill(Shape::Circle(drum + Vector2{std::cos(a), std::sin(a)} * 22.0f, 6.0f), Shade(kTrim, 0.5f));
        }
        r.FillOutlined(Shape::Circle(drum, 8.0f), kTip, ArtStyle::kInk, 2.5f);
    }
    const Paint body = Paint::Linear({0, 200 + y}, Light(kBody, 0.3f), {0, 330 + y}, Shade(kBody, 0.35f));
    r.FillOutlined(Shape::RoundedPolygon({{cx - 56, 200 + y}, {cx + 56, 200 + y}, {cx + 86, 318 + y}, {cx - 86, 318 + y}}, 22.0f), body, ArtStyle::kInk, 5.0f);
    // The sight along the top, lined up with the barrel.
    r.FillOutlined(Shape::RoundedPolygon({{cx - 10, 186 + y}, {cx + 10, 186 + y}, {cx + 14, 214 + y}, {cx - 14, 214 + y}}, 4.0f), kTip, ArtStyle::kInk, 3.0f);
    // A faint strip of white on the left as a highlight on the body.
    r.Fill(Shape::RoundedRect(cx - 48, 214 + y, 26, 80, 12), ArtStyle::kWhite, 0.3f);
    r.FillOutlined(Shape::RoundedRect(cx - 40, 262 + y, 80, 30, 12), Shade(kBody, 0.45f), ArtStyle::kInk, 3.0f);
    r.Fill(Shape::Circle({cx, 277 + y}, 7.0f), Color::FromBytes(255, 80, 110));
    // The grip coming towards the player.
    r.FillOutlined(Shape::RoundedRect(cx - 40, 306 + y, 80, 90, 22), Paint::Linear({0, 306 + y}, Color::FromBytes(70, 60, 100), {0, 390 + y}, Color::FromBytes(34, 28, 56)), ArtStyle::kInk, 5.0f);
    // Grooves across the grip. The grip ends at 396 on a canvas 380 high, so its bottom stays
    // hidden as long as the lift is under 16.
    for (int i = 0; i < 3; ++i) r.Fill(Shape::RoundedRect(cx - 28, 322 + static_cast<float>(i) * 14 + y, 56, 5, 2.5f), ArtStyle::kInk, 0.4f);
    return r;
}

}  // namespace

Raster ShooterArt::GunIdle(int frame) {
    // The frames divide one full sine turn, so the last leads back into the first. The lifts come
    // to 6, about 11.2 and about 0.8; the added 6 keeps them from going negative.
    const float phase = static_cast<float>(frame) / static_cast<float>(kIdleFrames) * 2.0f * std::numbers::pi_v<float>;
    return Gun(6.0f * std::sin(phase) + 6.0f, 0.0f);
}

Raster ShooterArt::GunAction(int frame) {
    // Negative lifts push the gun down towards the player. The third frame sits 2 above the base
    // position with no flash. `frame` indexes both tables directly, so it must be from 0 to
    // kActionFrames - 1.
    constexpr float kKick[kActionFrames] = {-26.0f, -12.0f, 2.0f};
    constexpr float kFlash[kActionFrames] = {1.0f, 0.6f, 0.0f};
    return Gun(kKick[frame], kFlash[frame]);
}

Raster ShooterArt::Aim() {
    Raster r(kAimSize, kAimSize);
    // Positions and radii are fractions of the canvas, but line widths are fixed pixels and won't
    // follow a change of kAimSize.
    const float s = kAimSize;
    const Vector2 c{s * 0.5f, s * 0.5f};
    const Color red = Color::FromBytes(255, 70, 90);
    r.FillMask(Mask::FromShape(Shape::Circle(c, s * 0.36f).Outline(10.0f), kAimSize, kAimSize).Blurred(4), red, 0.6f);
    r.Fill(Shape::Circle(c, s * 0.36f), red, 0.12f);
    // Outline turns the circle into a ring 8 wide, and FillOutlined then inks both the inner and
    // outer edge of that ring.
    r.FillOutlined(Shape::Circle(c, s * 0.36f).Outline(8.0f), ArtStyle::kWhite, ArtStyle::kInk, 3.0f);
    r.FillOutlined(Shape::Circle(c, s * 0.22f).Outline(5.0f), red, ArtStyle::kInk, 2.5f);
    for (int i = 0; i < 4; ++i) {
        // Built once at the top, from about 11 to 42 pixels down so that it crosses the outer
        // ring, then turned about the centre in quarter turns.
        const Shape tick = Shape::RoundedRect(c.x - 5, s * 0.07f, 10, s * 0.19f, 5).Transformed(c, {1, 1}, 90.0f * static_cast<float>(i));
        r.FillOutlined(tick, ArtStyle::kWhite, ArtStyle::kInk, 3.0f);
    }
    r.FillOutlined(Shape::Circle(c, s * 0.05f), red, ArtStyle::kInk, 2.5f);
    return r;
}

void ShooterArt::AddJobs(std::vector<ArtJob>& jobs) {
    // `f` is captured by value, so each job keeps its own frame number after the loop has moved
    // on.
    for (int f = 0; f < kIdleFrames; ++f) jobs.push_back(ArtJob::Picture("shooter/gun_idle_" + std::to_string(f) + ".png", [f] { return GunIdle(f); }));
    for (int f = 0; f < kActionFrames; ++f) jobs.push_back(ArtJob::Picture("shooter/gun_action_" + std::to_string(f) + ".png", [f] { return GunAction(f); }));
    jobs.push_back(ArtJob::Picture("shooter/aim.png", [] { return Aim(); }));
}

}  // namespace game::artgen
