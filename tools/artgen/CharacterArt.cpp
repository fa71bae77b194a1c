// Figures drawn facing right from a pose's few numbers (lean, arms, gaze, mouth), mirrored for the player.
#include "tools/artgen/CharacterArt.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/ArtStyle.h"
#include "tools/artgen/PathBuilder.h"

namespace game::artgen {

namespace {

enum class Mouth { Smile, Ee, Oo, Aa, Ii, Frown };

struct Pose {
    Vector2 body{};        // moves everything above the feet
    float lean = 0.0f;     // degrees about the hips, clockwise
    float crouch = 0.0f;   // pixels the hips drop
    Vector2 frontHand{};   // offsets from the shoulders
    Vector2 frontElbow{};
    Vector2 backHand{};
    Vector2 backElbow{};
    Vector2 gaze{};
    Mouth mouth = Mouth::Smile;
    bool sad = false;
    bool tears = false;
};

// Screen directions for a figure facing right; the mirrored figure swaps Left and Right.
Pose PoseFor(int pose, int frame) {
    const float hold = frame == 0 ? 1.0f : 0.75f;
    Pose p;
    p.frontElbow = {22, 40};
    p.frontHand = {38, 4};  // the microphone near the chin
    p.backElbow = {-16, 44};
    p.backHand = {-22, 86};
    const int lane = pose >= 5 && pose <= 8 ? pose - 5 : pose - 1;
    switch (lane) {
        case 0:  // left
            p.lean = -10 * hold;
            p.body = {-14 * hold, 0};
            p.frontElbow = {-30, 8};
            p.frontHand = {-86 * hold, -6};
            p.backHand = {-70, 30};
            p.backElbow = {-40, 30};
            p.gaze = {-6, 0};
            p.mouth = Mouth::Ii;
            break;
        case 1:  // down
            p.crouch = 26 * hold;
            p.body = {0, 0};
            p.frontElbow = {30, 40};
            p.frontHand = {40, 90 * hold};
            p.backElbow = {-26, 40};
            p.backHand = {-40, 84};
            p.gaze = {0, 6};
            p.mouth = Mouth::Oo;
            break;
        case 2:  // up
            p.body = {0, -12 * hold};
            p.frontElbow = {20, -40};
            p.frontHand = {26, -96 * hold};
            p.backElbow = {-22, 30};
            p.backHand = {-30, 70};
            p.gaze = {2, -7};
            p.mouth = Mouth::Aa;
            break;
        case 3:  // right
            p.lean = 10 * hold;
            p.body = {14 * hold, 0};
            p.frontElbow = {44, 8};
            p.frontHand = {94 * hold, -8};
            p.backHand = {30, 50};
            p.backElbow = {-6, 40};
            p.gaze = {6, 0};
            p.mouth = Mouth::Ee;
            break;
        default:
            break;
    }
    if (pose == 0) {
        p.body = {0, frame == 0 ? 0.0f : 6.0f};
        p.crouch = frame == 0 ? 0.0f : 5.0f;
        p.mouth = Mouth::Smile;
    }
    if (pose >= 5) {
        p.sad = true;
        p.mouth = Mouth::Frown;
        p.tears = pose == 9;
        p.gaze.y += 4;
    }
    if (pose == 9) {
        p.crouch = 18.0f + (frame == 0 ? 0.0f : 4.0f);
        p.frontElbow = {14, 46};
        p.frontHand = {16, 92};
        p.backElbow = {-14, 46};
        p.backHand = {-16, 92};
        p.gaze = {0, 8};
    }
    return p;
}

Color Shade(Color c, float f) { return Color::Lerp(c, Color::FromBytes(20, 14, 40), f); }
Color Light(Color c, float f) { return Color::Lerp(c, ArtStyle::kWhite, f); }

// Mirrors every shape when the figure faces left, so poses can be authored one way.
class Painter {
public:
    Painter(Raster& raster, bool mirror) : raster_(raster), mirror_(mirror) {}

    Shape Place(const Shape& shape) const { return mirror_ ? shape.MirroredX(raster_.width() * 0.5f) : shape; }
    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f) { raster_.Fill(Place(shape), paint, opacity); }
    void Inked(const Shape& shape, const Paint& paint, float outline = 4.0f) {
        raster_.FillOutlined(Place(shape), paint, ArtStyle::kInk, outline);
    }

private:
    Raster& raster_;
    bool mirror_;
};

Shape Limb(Vector2 a, Vector2 b, Vector2 c, float width) {
    PathBuilder path(a);
    path.QuadTo(b, c);
    return Shape::TaperedStroke(path.points(), width, width * 0.85f);
}

Shape Dome(Vector2 centre, float radius, float from, float to) {
    Shape::Contour c;
    constexpr int kSteps = 40;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / kSteps;
        c.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
    }
    return Shape(std::move(c));
}

Shape Star(Vector2 centre, float outer, float inner) {
    Shape::Contour c;
    for (int i = 0; i < 10; ++i) {
        const float a = -std::numbers::pi_v<float> * 0.5f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        c.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return Shape::RoundedPolygon(c, 2.0f);
}

void DrawBackHair(Painter& p, const CharacterLook& look, Vector2 head, float r) {
    const Paint hair = Paint::Linear(head - Vector2{0, r}, Light(look.hair, 0.2f), head + Vector2{0, r * 2}, Shade(look.hair, 0.3f));
    switch (look.hairStyle) {
        case HairStyle::Long:
            p.Inked(Shape::RoundedRect(head.x - r * 1.12f, head.y - r * 0.9f, r * 2.1f, r * 2.55f, r * 0.9f), hair);
            break;
        case HairStyle::Cap:
            for (int i = 0; i < 3; ++i) {
                const float y = head.y - r * 0.2f + static_cast<float>(i) * r * 0.32f;
                p.Inked(Shape::RoundedPolygon({{head.x - r * 0.6f, y - r * 0.25f}, {head.x - r * 1.35f, y + r * 0.05f}, {head.x - r * 0.55f, y + r * 0.3f}}, 4.0f), hair);
            }
            break;
        case HairStyle::Spiky:
            for (int i = 0; i < 6; ++i) {
                const float a = std::numbers::pi_v<float> * (1.05f + 0.17f * static_cast<float>(i));
                const Vector2 d{std::cos(a), std::sin(a)};
                const Vector2 base = head + d * (r * 0.7f);
                const Vector2 side{-d.y * r * 0.32f, d.x * r * 0.32f};
                p.Inked(Shape::RoundedPolygon({base + side, head + d * (r * 1.55f), base - side}, 3.0f), hair);
            }
            break;
        case HairStyle::Slick:
            p.Inked(Shape::RoundedPolygon({{head.x - r * 1.05f, head.y - r * 0.1f}, {head.x - r * 0.8f, head.y - r * 0.95f}, {head.x + r * 0.5f, head.y - r * 1.12f},
                                           {head.x - r * 0.2f, head.y - r * 0.5f}, {head.x - r * 1.25f, head.y + r * 0.45f}}, 10.0f), hair);
            break;
    }
}

void DrawFrontHair(Painter& p, const CharacterLook& look, Vector2 head, float r) {
    const Paint hair = Paint::Linear(head - Vector2{0, r}, Light(look.hair, 0.25f), head, look.hair);
    switch (look.hairStyle) {
        case HairStyle::Cap: {
            const Paint cap = Paint::Linear(head - Vector2{0, r}, Light(look.accent, 0.2f), head, Shade(look.accent, 0.15f));
            Shape dome = Dome(head + Vector2{0, -r * 0.12f}, r * 1.04f, std::numbers::pi_v<float> * 1.0f, std::numbers::pi_v<float> * 2.0f);
            p.Inked(dome, cap);
            p.Inked(Shape::RoundedRect(head.x + r * 0.2f, head.y - r * 0.3f, r * 1.15f, r * 0.26f, r * 0.12f), Shade(look.accent, 0.1f));
            p.Fill(Shape::RoundedRect(head.x - r * 0.75f, head.y - r * 0.85f, r * 0.9f, r * 0.16f, r * 0.08f), ArtStyle::kWhite, 0.75f);
            break;
        }
        case HairStyle::Long:
        case HairStyle::Slick:
        case HairStyle::Spiky: {
            PathBuilder fringe({head.x - r * 1.02f, head.y - r * 0.05f});
            fringe.CubicTo({head.x - r * 1.05f, head.y - r * 1.3f}, {head.x + r * 1.1f, head.y - r * 1.35f}, {head.x + r * 1.02f, head.y - r * 0.2f});
            fringe.QuadTo({head.x + r * 0.4f, head.y - r * 0.75f}, {head.x - r * 0.1f, head.y - r * 0.35f});
            fringe.QuadTo({head.x - r * 0.4f, head.y - r * 0.7f}, {head.x - r * 1.02f, head.y - r * 0.05f});
            p.Inked(fringe.Fill(), hair);
            p.Fill(Shape::Ellipse({head.x - r * 0.2f, head.y - r * 0.82f}, r * 0.35f, r * 0.08f), ArtStyle::kWhite, 0.35f);
            break;
        }
    }
}

void DrawFace(Painter& p, const CharacterLook& look, const Pose& pose, Vector2 head, float r) {
    const Vector2 face = head + Vector2{r * 0.14f, r * 0.08f};
    for (int side = -1; side <= 1; side += 2) {
        const Vector2 eye = face + Vector2{static_cast<float>(side) * r * 0.34f, -r * 0.08f};
        if (look.accessory == Accessory::Shades) continue;
        const float open = pose.sad ? 0.75f : 1.0f;
        p.Inked(Shape::Ellipse(eye, r * 0.2f, r * 0.26f * open), ArtStyle::kWhite, 3.0f);
        const Vector2 pupil = eye + pose.gaze;
        p.Fill(Shape::Ellipse(pupil, r * 0.11f, r * 0.15f * open), look.eyes);
        p.Fill(Shape::Ellipse(pupil, r * 0.05f, r * 0.07f * open), ArtStyle::kInk);
        p.Fill(Shape::Circle(pupil + Vector2{-r * 0.04f, -r * 0.06f}, r * 0.04f), ArtStyle::kWhite);
        const float browTilt = pose.sad ? 14.0f * static_cast<float>(side) : -6.0f * static_cast<float>(side);
        const Vector2 brow = eye + Vector2{0, -r * 0.36f};
        p.Fill(Shape::RoundedRect(brow.x - r * 0.18f, brow.y - r * 0.04f, r * 0.36f, r * 0.09f, r * 0.04f).Transformed(brow, {1, 1}, browTilt),
               Shade(look.hair, 0.35f));
    }
    if (look.accessory == Accessory::Shades) {
        const Paint lens = Paint::Linear(face - Vector2{0, r * 0.3f}, Color::FromBytes(70, 60, 110), face + Vector2{0, r * 0.1f}, Color::FromBytes(14, 10, 30));
        p.Inked(Shape::RoundedRect(face.x - r * 0.62f, face.y - r * 0.32f, r * 1.24f, r * 0.38f, r * 0.14f), lens, 3.0f);
        p.Fill(Shape::RoundedRect(face.x - r * 0.5f, face.y - r * 0.27f, r * 0.3f, r * 0.08f, r * 0.04f), ArtStyle::kWhite, 0.6f);
    }
    const Vector2 m = face + Vector2{0, r * 0.45f};
    const Color lip = Color::FromBytes(120, 30, 50);
    switch (pose.mouth) {
        case Mouth::Smile: {
            PathBuilder smile({m.x - r * 0.26f, m.y - r * 0.04f});
            smile.QuadTo({m.x, m.y + r * 0.24f}, {m.x + r * 0.26f, m.y - r * 0.04f});
            p.Fill(Shape::Stroke(smile.points(), 5.0f), ArtStyle::kInk);
            break;
        }
        case Mouth::Frown: {
            PathBuilder frown({m.x - r * 0.22f, m.y + r * 0.1f});
            frown.QuadTo({m.x, m.y - r * 0.12f}, {m.x + r * 0.22f, m.y + r * 0.1f});
            p.Fill(Shape::Stroke(frown.points(), 5.0f), ArtStyle::kInk);
            break;
        }
        case Mouth::Oo:
            p.Inked(Shape::Ellipse(m + Vector2{0, r * 0.04f}, r * 0.13f, r * 0.17f), lip, 3.0f);
            break;
        case Mouth::Aa:
            p.Inked(Shape::Ellipse(m + Vector2{0, r * 0.06f}, r * 0.22f, r * 0.24f), lip, 3.0f);
            p.Fill(Shape::Ellipse(m + Vector2{0, r * 0.18f}, r * 0.12f, r * 0.07f), Color::FromBytes(240, 110, 130));
            break;
        case Mouth::Ee:
        case Mouth::Ii: {
            const float h = pose.mouth == Mouth::Ee ? r * 0.22f : r * 0.12f;
            p.Inked(Shape::RoundedRect(m.x - r * 0.28f, m.y - h * 0.4f, r * 0.56f, h, h * 0.45f), lip, 3.0f);
            p.Fill(Shape::RoundedRect(m.x - r * 0.22f, m.y - h * 0.4f + 2.0f, r * 0.44f, h * 0.35f, h * 0.15f), ArtStyle::kWhite);
            break;
        }
    }
    if (!pose.sad)
        for (int side = -1; side <= 1; side += 2)
            p.Fill(Shape::Ellipse(face + Vector2{static_cast<float>(side) * r * 0.55f, r * 0.26f}, r * 0.12f, r * 0.07f), Color::FromBytes(255, 120, 150), 0.45f);
    if (pose.tears)
        for (int side = -1; side <= 1; side += 2)
            p.Inked(Shape::Ellipse(face + Vector2{static_cast<float>(side) * r * 0.36f, r * 0.3f}, r * 0.06f, r * 0.14f), Color::FromBytes(120, 200, 255), 2.0f);
}

void DrawHead(Painter& p, const CharacterLook& look, const Pose& pose, Vector2 head, float r) {
    DrawBackHair(p, look, head, r);
    if (look.accessory == Accessory::Headphones)
        p.Inked(Shape::Stroke(Dome(head, r * 1.12f, std::numbers::pi_v<float> * 1.05f, std::numbers::pi_v<float> * 1.95f).contours()[0], 9.0f), Shade(look.accent, 0.2f), 3.0f);
    p.Inked(Shape::Ellipse({head.x + r * 0.9f, head.y + r * 0.1f}, r * 0.18f, r * 0.22f), Shade(look.skin, 0.08f), 3.0f);
    p.Inked(Shape::Circle(head, r), Paint::Radial(head - Vector2{r * 0.3f, r * 0.4f}, r * 1.6f, Light(look.skin, 0.15f), Shade(look.skin, 0.12f)));
    DrawFace(p, look, pose, head, r);
    DrawFrontHair(p, look, head, r);
    if (look.accessory == Accessory::Headphones) {
        p.Inked(Shape::RoundedRect(head.x - r * 1.22f, head.y - r * 0.25f, r * 0.42f, r * 0.6f, r * 0.18f), look.accent, 3.0f);
        p.Fill(Shape::RoundedRect(head.x - r * 1.15f, head.y - r * 0.15f, r * 0.12f, r * 0.4f, r * 0.06f), ArtStyle::kWhite, 0.5f);
    }
    if (look.accessory == Accessory::Star)
        p.Inked(Star({head.x - r * 0.55f, head.y - r * 0.8f}, r * 0.3f, r * 0.14f), Paint::Linear({0, head.y - r * 1.1f}, Color::FromBytes(255, 250, 190), {0, head.y - r * 0.5f}, Color::FromBytes(255, 200, 40)), 3.0f);
}

}  // namespace

const std::vector<std::string>& CharacterArt::PoseNames() {
    static const std::vector<std::string> names = {"idle",      "left",    "down",   "up",        "right",
                                                   "sad_left", "sad_down", "sad_up", "sad_right", "sad"};
    return names;
}

Raster CharacterArt::Frame(const CharacterLook& look, int poseIndex, int frame) {
    // A left-facing figure is the right-facing one mirrored, with its sideways poses swapped.
    int authored = poseIndex;
    if (look.facesLeft) {
        if (poseIndex == 1 || poseIndex == 4) authored = 5 - poseIndex;
        if (poseIndex == 5 || poseIndex == 8) authored = 13 - poseIndex;
    }
    const Pose pose = PoseFor(authored, frame);
    Raster raster(kWidth, kHeight);
    Painter p(raster, look.facesLeft);
    const float ground = kGround;
    const Vector2 hips{kWidth * 0.5f + pose.body.x * 0.4f, 292.0f + pose.crouch + pose.body.y};
    const auto lean = [&](const Shape& s) { return s.Transformed(hips, {1, 1}, pose.lean); };
    const auto leanPoint = [&](Vector2 v) { return lean(Shape({v})).contours()[0][0]; };
    const Vector2 shoulders = leanPoint(hips + Vector2{pose.body.x * 0.6f, -96.0f});
    const float headR = 68.0f;
    const Vector2 head = leanPoint(hips + Vector2{pose.body.x * 0.6f + 6.0f, -168.0f});

    // Shadow on the floor.
    p.Fill(Shape::Ellipse({kWidth * 0.5f, ground + 2.0f}, 92.0f, 14.0f), ArtStyle::kInk, 0.35f);

    const Color skinShade = Shade(look.skin, 0.1f);
    // Back arm, behind the body.
    const Vector2 backShoulder = shoulders + Vector2{-30, 8};
    p.Inked(Limb(backShoulder, backShoulder + pose.backElbow, backShoulder + pose.backHand, 26.0f), Shade(look.top, 0.2f));
    p.Inked(Shape::Circle(backShoulder + pose.backHand, 14.0f), skinShade, 3.5f);

    // Legs and shoes.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const Vector2 hip = hips + Vector2{s * 20.0f, 0};
        const Vector2 foot{kWidth * 0.5f + s * 40.0f, ground - 16.0f};
        const Vector2 knee = Vector2::Lerp(hip, foot, 0.5f) + Vector2{s * (10.0f + pose.crouch * 0.6f), 0};
        p.Inked(Limb(hip, knee, foot, 32.0f), look.dress ? look.skin : Paint::Linear({0, hip.y}, look.legs, {0, foot.y}, Shade(look.legs, 0.25f)));
        p.Inked(Shape::RoundedRect(foot.x - 22.0f + s * 6.0f, foot.y - 10.0f, 48.0f, 28.0f, 12.0f), Paint::Linear({0, foot.y - 10}, Light(look.shoes, 0.2f), {0, foot.y + 18}, Shade(look.shoes, 0.2f)));
        p.Fill(Shape::RoundedRect(foot.x - 20.0f + s * 6.0f, foot.y + 11.0f, 44.0f, 6.0f, 3.0f), ArtStyle::kWhite, 0.9f);
    }

    // Body: a rounded top, or a dress that flares over the knees.
    const Paint topPaint = Paint::Linear({0, shoulders.y}, Light(look.top, 0.12f), {0, hips.y + 40.0f}, Shade(look.top, 0.2f));
    if (look.dress) {
        p.Inked(lean(Shape::RoundedPolygon({hips + Vector2{-36, -104}, hips + Vector2{36, -104}, hips + Vector2{66, 58}, hips + Vector2{-66, 58}}, 18.0f)), topPaint);
        p.Fill(lean(Shape::RoundedRect(hips.x - 56, hips.y + 30, 112, 14, 6)), look.accent);
    } else {
        p.Inked(lean(Shape::RoundedPolygon({hips + Vector2{-44, -106}, hips + Vector2{44, -106}, hips + Vector2{40, 14}, hips + Vector2{-40, 14}}, 22.0f)), topPaint);
        p.Fill(lean(Shape::RoundedRect(hips.x - 38, hips.y - 4, 76, 16, 8)), Shade(look.accent, 0.1f));
        p.Fill(lean(Shape::Polygon({hips + Vector2{-4, -104}, hips + Vector2{18, -104}, hips + Vector2{8, -20}})), look.accent, 0.9f);
    }
    // Neck.
    p.Inked(lean(Shape::RoundedRect(hips.x - 12 + pose.body.x * 0.6f, hips.y - 124, 30, 26, 8)), skinShade, 3.0f);

    DrawHead(p, look, pose, head, headR);

    // Front arm with the microphone, over everything.
    const Vector2 frontShoulder = shoulders + Vector2{34, 10};
    const Vector2 hand = frontShoulder + pose.frontHand;
    p.Inked(Limb(frontShoulder, frontShoulder + pose.frontElbow, hand, 27.0f), topPaint);
    const Vector2 towards = (hand - (frontShoulder + pose.frontElbow)).normalized();
    const Vector2 micHead = hand + towards * 26.0f;
    p.Inked(Shape::TaperedStroke({hand - towards * 8.0f, micHead}, 10.0f, 14.0f), Color::FromBytes(60, 62, 80), 3.0f);
    p.Inked(Shape::Circle(micHead, 13.0f), Paint::Radial(micHead - Vector2{4, 4}, 16.0f, Color::FromBytes(230, 230, 240), Color::FromBytes(110, 110, 130)), 3.0f);
    p.Inked(Shape::Circle(hand, 15.0f), Light(look.skin, 0.05f), 3.5f);

    if (pose.sad) {
        // A cool wash over the whole figure, as the classic miss flash.
        raster.Recolor([](Color c) {
            const float grey = (c.r + c.g + c.b) / 3.0f;
            return Color::Lerp(c, Color{grey * 0.75f, grey * 0.7f, grey * 1.1f, c.a}, 0.55f).WithAlpha(c.a);
        });
    }
    return raster;
}

Raster CharacterArt::Icon(const CharacterLook& look, bool losing) {
    Raster raster(kIconSize, kIconSize);
    Painter p(raster, look.facesLeft);
    Pose pose;
    pose.mouth = losing ? Mouth::Frown : Mouth::Ee;
    pose.sad = losing;
    DrawHead(p, look, pose, {kIconSize * 0.5f, kIconSize * 0.47f}, kIconSize * 0.27f);
    return raster;
}

const std::vector<CharacterArt::Cast>& CharacterArt::Everyone() {
    const auto c = [](int r, int g, int b) { return Color::FromBytes(r, g, b); };
    static const std::vector<Cast> cast = {
        {"boyfriend", "", {c(255, 214, 180), c(70, 140, 255), c(240, 240, 250), c(235, 50, 70), c(40, 70, 170), c(230, 50, 70), c(60, 130, 255), HairStyle::Cap, Accessory::None, false, true}},
        {"boyfriend", "Street", {c(240, 196, 160), c(40, 40, 60), c(40, 40, 50), c(255, 140, 30), c(60, 60, 70), c(240, 240, 240), c(120, 80, 40), HairStyle::Cap, Accessory::None, false, true}},
        {"boyfriend", "Neon", {c(255, 214, 180), c(0, 230, 200), c(170, 40, 255), c(0, 255, 160), c(30, 20, 80), c(0, 255, 160), c(255, 60, 200), HairStyle::Cap, Accessory::Headphones, false, true}},
        {"boyfriend", "Retro", {c(250, 205, 170), c(120, 70, 30), c(255, 200, 40), c(30, 150, 130), c(90, 50, 30), c(250, 250, 240), c(90, 60, 30), HairStyle::Slick, Accessory::Shades, false, true}},
        {"boyfriend", "Ocean", {c(220, 180, 145), c(240, 240, 250), c(30, 140, 200), c(255, 255, 255), c(20, 60, 110), c(40, 200, 230), c(40, 170, 220), HairStyle::Spiky, Accessory::None, false, true}},
        {"boyfriend", "Royal", {c(255, 214, 180), c(250, 200, 60), c(120, 20, 60), c(250, 200, 60), c(60, 20, 40), c(250, 200, 60), c(150, 40, 200), HairStyle::Slick, Accessory::Star, false, true}},
        {"girlfriend", "", {c(255, 220, 190), c(200, 30, 50), c(230, 30, 70), c(40, 40, 60), c(40, 40, 60), c(40, 40, 60), c(100, 60, 30), HairStyle::Long, Accessory::None, true, false}},
        {"girlfriend", "Party", {c(255, 220, 190), c(255, 210, 90), c(160, 60, 230), c(255, 210, 90), c(40, 40, 60), c(255, 210, 90), c(60, 160, 90), HairStyle::Long, Accessory::Star, true, false}},
        {"girlfriend", "Starry", {c(245, 210, 185), c(200, 210, 240), c(30, 40, 110), c(255, 230, 120), c(30, 30, 60), c(200, 210, 240), c(80, 120, 220), HairStyle::Long, Accessory::Star, true, false}},
        {"girlfriend", "Sunset", {c(255, 215, 180), c(255, 120, 40), c(255, 90, 110), c(255, 200, 80), c(60, 30, 50), c(255, 120, 40), c(200, 90, 40), HairStyle::Long, Accessory::None, true, false}},
        {"girlfriend", "Mint", {c(250, 222, 200), c(90, 220, 170), c(200, 250, 230), c(40, 160, 120), c(30, 60, 60), c(90, 220, 170), c(40, 160, 120), HairStyle::Long, Accessory::Headphones, true, false}},
        {"girlfriend", "Gothic", {c(240, 225, 230), c(40, 30, 50), c(60, 20, 70), c(200, 30, 60), c(20, 15, 25), c(200, 30, 60), c(200, 30, 60), HairStyle::Long, Accessory::Shades, true, false}},
        {"luna", "", {c(250, 225, 215), c(190, 160, 255), c(245, 245, 255), c(130, 90, 230), c(80, 60, 160), c(130, 90, 230), c(150, 90, 255), HairStyle::Long, Accessory::Star, true, false}},
        {"volt", "", {c(230, 190, 150), c(255, 225, 40), c(40, 200, 90), c(20, 30, 40), c(30, 40, 60), c(255, 225, 40), c(40, 200, 90), HairStyle::Spiky, Accessory::Headphones, false, false}},
        {"nitro", "", {c(205, 160, 120), c(30, 26, 40), c(250, 120, 30), c(30, 30, 40), c(40, 40, 50), c(250, 120, 30), c(200, 80, 20), HairStyle::Slick, Accessory::Shades, false, false}},
    };
    return cast;
}

void CharacterArt::WriteAll(const std::filesystem::path& folder) {
    for (const Cast& who : Everyone()) {
        std::filesystem::path poses = folder / "characters" / who.name;
        if (!who.skin.empty()) poses /= who.skin;
        for (std::size_t pose = 0; pose < PoseNames().size(); ++pose)
            for (int f = 0; f < kFramesPerPose; ++f)
                Frame(who.look, static_cast<int>(pose), f).Save(poses / (PoseNames()[pose] + "_" + std::to_string(f) + ".png"));
        const std::string icon = who.skin.empty() ? who.name : who.name + "-" + who.skin;
        const std::string skin = who.skin.empty() ? std::string(kDefaultSkinName) : who.skin;
        Frame(who.look, 0, 0).Save(folder / "thumbnails" / (who.name + "-" + skin + ".png"));
        Icon(who.look, false).Save(folder / "icons" / (icon + ".png"));
        Icon(who.look, true).Save(folder / "icons" / (icon + "_lose.png"));
    }
}

}  // namespace game::artgen
