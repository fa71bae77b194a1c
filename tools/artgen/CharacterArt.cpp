// Figures drawn facing right from a pose's few numbers (lean, arms, gaze, mouth), mirrored for the player.
#include "tools/artgen/CharacterArt.h"

#include "tools/artgen/ArtStyle.h"
#include "tools/artgen/FigurePainter.h"
#include "tools/artgen/HeadArt.h"
#include "tools/artgen/OutfitArt.h"
#include "tools/artgen/PathBuilder.h"

namespace game::artgen {

namespace {

// Turns a pose number and a frame into a picture of a singer. PoseFor fills in the offsets,
// DrawFigure derives hips, shoulders and head from them and paints from back to front, and
// FigurePainter applies scale and mirroring, so the drawing code thinks only in right-facing
// coordinates. Frame adds the pose swap for left-facing singers and the sad wash, Portrait reuses
// DrawFigure enlarged, and Icon draws just the head. AddJobs wraps these calls in closures holding
// their own copy of the look, so painting waits until the jobs run.
struct Pose {
    Vector2 body{};        // moves everything above the feet
    float lean = 0.0f;     // degrees about the hips, clockwise
    float crouch = 0.0f;   // pixels the hips drop
    Vector2 frontHand{};   // offsets from the shoulders
    Vector2 frontElbow{};
    Vector2 backHand{};
    Vector2 backElbow{};
    Expression face;
};

// Screen directions for a figure facing right; the mirrored figure swaps Left and Right.
Pose PoseFor(int pose, int frame) {
    // The second frame relaxes the values multiplied by this to three quarters: a lean of -10
    // becomes -7.5. Values without it are the same in both frames.
    const float hold = frame == 0 ? 1.0f : 0.75f;
    Pose p;
    p.frontElbow = {22, 40};
    p.frontHand = {38, 4};  // the microphone near the chin
    p.backElbow = {-16, 44};
    p.backHand = {-22, 86};
    // Sad poses 5 to 8 share the lanes of 1 to 4, so 3 and 7 both give lane 2, up. Pose 0 gives -1
    // and pose 9 gives 8; both reach the default and are set further down.
    const int lane = pose >= 5 && pose <= 8 ? pose - 5 : pose - 1;
    switch (lane) {
        case 0:  // left
            p.lean = -10 * hold;
            p.body = {-14 * hold, 0};
            p.frontElbow = {-30, 8};
            p.frontHand = {-76 * hold, -6};
            p.backHand = {-70, 30};
            p.backElbow = {-40, 30};
            p.face.gaze = {-6, 0};
            p.face.mouth = Mouth::Ii;
            break;
        case 1:  // down
            p.crouch = 26 * hold;
            p.body = {0, 0};
            p.frontElbow = {30, 40};
            p.frontHand = {40, 90 * hold};
            p.backElbow = {-26, 40};
            p.backHand = {-40, 84};
            p.face.gaze = {0, 6};
            p.face.mouth = Mouth::Oo;
            break;
        case 2:  // up
            p.body = {0, -12 * hold};
            p.frontElbow = {20, -40};
            p.frontHand = {26, -96 * hold};
            p.backElbow = {-22, 30};
            p.backHand = {-30, 70};
            p.face.gaze = {2, -7};
            p.face.mouth = Mouth::Aa;
            break;
        case 3:  // right
            p.lean = 10 * hold;
            p.body = {14 * hold, 0};
            p.frontElbow = {44, 8};
            p.frontHand = {64 * hold, -8};
            p.backHand = {30, 50};
            p.backElbow = {-6, 40};
            p.face.gaze = {6, 0};
            p.face.mouth = Mouth::Ee;
            break;
        default:
            break;
    }
    // On the bob frame the hips drop by 11, 6 from the body and 5 from the crouch, while the feet
    // stay put.
    if (pose == 0) {
        p.body = {0, frame == 0 ? 0.0f : 6.0f};
        p.crouch = frame == 0 ? 0.0f : 5.0f;
        p.face.mouth = Mouth::Smile;
    }
    // Must follow the switch, since it replaces the lane's singing mouth. The gaze is only
    // lowered, so the lane's direction survives: up goes from -7 to -3.
    if (pose >= 5) {
        p.face.sad = true;
        p.face.mouth = Mouth::Frown;
        p.face.tears = pose == 9;
        p.face.gaze.y += 4;
    }
    // Comes last because it also replaces the gaze lowered above.
    if (pose == 9) {
        p.crouch = 18.0f + (frame == 0 ? 0.0f : 4.0f);
        p.frontElbow = {14, 46};
        p.frontHand = {16, 92};
        p.backElbow = {-14, 46};
        p.backHand = {-16, 92};
        p.face.gaze = {0, 8};
    }
    return p;
}

// `b` is a curve's control point, so the limb bends towards the elbow or knee without touching it.
// The width narrows to 85% at `c`.
Shape Limb(Vector2 a, Vector2 b, Vector2 c, float width) {
    PathBuilder path(a);
    path.QuadTo(b, c);
    return Shape::TaperedStroke(path.points(), width, width * 0.85f);
}

void DrawFigure(FigurePainter& p, const CharacterLook& look, const Pose& pose) {
    const float ground = CharacterArt::kGround;
    const float middle = CharacterArt::kWidth * 0.5f;
    // The hips take 40% of the sideways shift; shoulders and head add the other 60%. With body.x =
    // 14 the hips move 5.6 and the upper body 14, before the lean. The feet ignore it and stay
    // planted.
    const Vector2 hips{middle + pose.body.x * 0.4f, 292.0f + pose.crouch + pose.body.y};
    const auto lean = [&](const Shape& s) { return s.Transformed(hips, {1, 1}, pose.lean); };
    // Sends the point through `lean` as a one-point shape, so joints and shapes turn by exactly
    // the same rule.
    const auto leanPoint = [&](Vector2 v) { return lean(Shape({v})).contours()[0][0]; };
    const Vector2 shoulders = leanPoint(hips + Vector2{pose.body.x * 0.6f, -96.0f});
    const float headR = 68.0f;
    const Vector2 head = leanPoint(hips + Vector2{pose.body.x * 0.6f + 6.0f, -168.0f});

    // Shadow on the floor.
    p.Fill(Shape::Ellipse({middle, ground + 2.0f}, 92.0f, 14.0f), ArtStyle::kInk, 0.35f);

    const Color skinShade = FigureShade(look.skin, 0.1f);
    const Color hands = look.outfit == Outfit::Suit ? FigureLight(look.legs, 0.2f) : look.skin;
    const Paint sleeve = OutfitArt::BareArms(look.outfit) ? Paint(look.skin) : Paint(FigureShade(look.top, 0.2f));
    // Back arm, behind the body.
    const Vector2 backShoulder = shoulders + Vector2{-30, 8};
    // Bare skin is darkened on this arm to set it behind the body.
    p.Inked(Limb(backShoulder, backShoulder + pose.backElbow, backShoulder + pose.backHand, 26.0f), OutfitArt::BareArms(look.outfit) ? Paint(skinShade) : sleeve);
    p.Inked(Shape::Circle(backShoulder + pose.backHand, 14.0f), FigureShade(hands, 0.1f), 3.5f);

    // Legs and shoes.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const Vector2 hip = hips + Vector2{s * 20.0f, 0};
        const Vector2 foot{middle + s * 40.0f, ground - 16.0f};
        // Since the feet are fixed, a crouch must show in the knees: they move outwards by 10 plus
        // 0.6 of the crouch, so 25.6 at a crouch of 26.
        const Vector2 knee = Vector2::Lerp(hip, foot, 0.5f) + Vector2{s * (10.0f + pose.crouch * 0.6f), 0};
        const Paint trousers = Paint::Linear({0, hip.y}, look.legs, {0, foot.y}, FigureShade(look.legs, 0.25f));
        const bool bare = look.outfit == Outfit::Dress || OutfitArt::Shorts(look.outfit);
        p.Inked(Limb(hip, knee, foot, 32.0f), bare ? Paint(look.skin) : trousers);
        // A wider limb laid over the bare leg just drawn, ending around the knee point.
        if (OutfitArt::Shorts(look.outfit)) p.Inked(Limb(hip, Vector2::Lerp(hip, knee, 0.6f), Vector2::Lerp(hip, knee, 1.05f), 38.0f), trousers, 3.5f);
        p.Inked(Shape::RoundedRect(foot.x - 22.0f + s * 6.0f, foot.y - 10.0f, 48.0f, 28.0f, 12.0f), Paint::Linear({0, foot.y - 10}, FigureLight(look.shoes, 0.2f), {0, foot.y + 18}, FigureShade(look.shoes, 0.2f)));
        p.Fill(Shape::RoundedRect(foot.x - 20.0f + s * 6.0f, foot.y + 11.0f, 44.0f, 6.0f, 3.0f), ArtStyle::kWhite, 0.9f);
    }

    OutfitArt::DrawTorso(p, look, hips, shoulders.y, pose.lean);
    // Neck.
    p.Inked(lean(Shape::RoundedRect(hips.x - 12 + pose.body.x * 0.6f, hips.y - 124, 30, 26, 8)), skinShade, 3.0f);
    if (look.outfit == Outfit::Suit)
        p.Inked(lean(Shape::Ellipse(hips + Vector2{pose.body.x * 0.6f + 4, -104}, 40, 13)), FigureShade(look.legs, 0.1f), 3.5f);

    HeadArt::Draw(p, look, pose.face, head, headR);

    // Front arm with the microphone, over everything.
    const Vector2 frontShoulder = shoulders + Vector2{34, 10};
    const Vector2 hand = frontShoulder + pose.frontHand;
    const Paint frontSleeve = OutfitArt::BareArms(look.outfit) ? Paint(look.skin)
                                                    : Paint::Linear({0, shoulders.y}, FigureLight(look.top, 0.12f), {0, hips.y + 40.0f}, FigureShade(look.top, 0.2f));
    p.Inked(Limb(frontShoulder, frontShoulder + pose.frontElbow, hand, 27.0f), frontSleeve);
    if (look.outfit == Outfit::Jacket)
        for (int i = 0; i < 2; ++i) p.Inked(Shape::Circle(frontShoulder + Vector2{-4.0f + static_cast<float>(i) * 9.0f, -8.0f}, 3.6f), Color::FromBytes(214, 218, 232), 1.5f);
    // The microphone continues the line from elbow to hand, so it points up in the idle pose and
    // down in the sad one. A new pose must keep elbow and hand apart, or there is no direction to
    // take.
    const Vector2 towards = (hand - (frontShoulder + pose.frontElbow)).normalized();
    const Vector2 micHead = hand + towards * 26.0f;
    p.Inked(Shape::TaperedStroke({hand - towards * 8.0f, micHead}, 10.0f, 14.0f), Color::FromBytes(60, 62, 80), 3.0f);
    p.Inked(Shape::Circle(micHead, 13.0f), Paint::Radial(micHead - Vector2{4, 4}, 16.0f, Color::FromBytes(230, 230, 240), Color::FromBytes(110, 110, 130)), 3.0f);
    // Painted after the microphone so the fist closes over the handle.
    p.Inked(Shape::Circle(hand, 15.0f), FigureLight(hands, 0.05f), 3.5f);
}

}  // namespace

const std::vector<std::string>& CharacterArt::PoseNames() {
    // The order is a contract: PoseFor and the swap in Frame use these positions as plain numbers,
    // and AddJobs builds file names from them.
    static const std::vector<std::string> names = {"idle",      "left",    "down",   "up",        "right",
                                                   "sad_left", "sad_down", "sad_up", "sad_right", "sad"};
    return names;
}

Raster CharacterArt::Frame(const CharacterLook& look, int poseIndex, int frame) {
    // A left-facing figure is the right-facing one mirrored, with its sideways poses swapped.
    int authored = poseIndex;
    // 5 - n exchanges 1 and 4, and 13 - n exchanges 5 and 8. Asked for "left", a left-facing
    // singer is drawn as "right" and then mirrored. The other poses have no side to swap.
    if (look.facesLeft) {
        if (poseIndex == 1 || poseIndex == 4) authored = 5 - poseIndex;
        if (poseIndex == 5 || poseIndex == 8) authored = 13 - poseIndex;
    }
    const Pose pose = PoseFor(authored, frame);
    Raster raster(kWidth, kHeight);
    FigurePainter p(raster, look.facesLeft);
    DrawFigure(p, look, pose);
    if (pose.face.sad) {
        // A cool wash over the whole figure, as the classic miss flash.
        raster.Recolor([](Color c) {
            // Blends 55% towards a bluish version of the pixel's average, so a mid grey of 0.5
            // becomes about 0.43, 0.42, 0.53. Alpha is put back so the figure's edges keep their
            // transparency.
            const float grey = (c.r + c.g + c.b) / 3.0f;
            return Color::Lerp(c, Color{grey * 0.75f, grey * 0.7f, grey * 1.1f, c.a}, 0.55f).WithAlpha(c.a);
        });
    }
    return raster;
}

Raster CharacterArt::Icon(const CharacterLook& look, bool losing) {
    Raster raster(kIconSize, kIconSize);
    FigurePainter p(raster, look.facesLeft);
    Expression face;
    face.mouth = losing ? Mouth::Frown : Mouth::Ee;
    face.sad = losing;
    const float r = kIconSize * 0.27f;
    // Tall hair and helmets sit a little lower, so they stay inside the icon.
    const bool tall = look.hairStyle == HairStyle::Mohawk || look.hairStyle == HairStyle::Helmet;
    // The usual radius is 40.5 with the centre at 70.5 from the top; tall heads shrink to about
    // 34.8 and move down to 82.5.
    HeadArt::Draw(p, look, face, {kIconSize * 0.5f, kIconSize * (tall ? 0.55f : 0.47f)}, tall ? r * 0.86f : r);
    return raster;
}

Raster CharacterArt::Portrait(const CharacterLook& look) {
    Raster raster(kPortraitSize, kPortraitSize);
    // The standing figure enlarged so its head and shoulders fill the square; the rest falls outside.
    constexpr float kScale = 1.3f;
    // The idle head's centre as DrawFigure places it: 6 right of the middle, and 292 - 168 = 124
    // down. Change it together with those numbers, or the portrait goes off centre.
    const Vector2 head{kWidth * 0.5f + 6.0f, 124.0f};
    // The offset brings that point to the middle, 56% of the way down. Mirroring is off, so
    // portraits face right even for singers who face left on stage.
    FigurePainter p(raster, false, kScale, Vector2{kPortraitSize * 0.5f, kPortraitSize * 0.56f} - head * kScale);
    DrawFigure(p, look, PoseFor(0, 0));
    return raster;
}

void CharacterArt::AddJobs(std::vector<ArtJob>& jobs) {
    for (const Cast& who : Everyone()) {
        std::filesystem::path poses = std::filesystem::path("characters") / who.name;
        // The default look's poses sit directly in the singer's folder; other skins get a
        // subfolder.
        if (!who.skin.empty()) poses /= who.skin;
        for (std::size_t pose = 0; pose < PoseNames().size(); ++pose)
            for (int f = 0; f < kFramesPerPose; ++f)
                jobs.push_back(ArtJob::Picture(poses / (PoseNames()[pose] + "_" + std::to_string(f) + ".png"),
                                               [look = who.look, pose, f] { return Frame(look, static_cast<int>(pose), f); }));
        const std::string icon = who.skin.empty() ? who.name : who.name + "-" + who.skin;
        // Thumbnails always carry a skin name, so the default look becomes "luna-Classic", whereas
        // its icon is plain "luna".
        const std::string skin = who.skin.empty() ? std::string(kDefaultSkinName) : who.skin;
        jobs.push_back(ArtJob::Picture("thumbnails/" + who.name + "-" + skin + ".png", [look = who.look] { return Frame(look, 0, 0); }));
        jobs.push_back(ArtJob::Picture("icons/" + icon + ".png", [look = who.look] { return Icon(look, false); }));
        jobs.push_back(ArtJob::Picture("icons/" + icon + "_lose.png", [look = who.look] { return Icon(look, true); }));
        if (!who.avatar.empty())
            jobs.push_back(ArtJob::Picture("avatars/" + who.avatar + ".png", [look = who.look] { return Portrait(look); }));
    }
}

}  // namespace game::artgen
