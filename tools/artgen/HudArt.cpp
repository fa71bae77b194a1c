// Styled text over coverage masks, and simple glossy shapes for the controls.
#include "tools/artgen/HudArt.h"

#include <cmath>
#include <functional>
#include <string>

#include "tools/artgen/ArtStyle.h"

namespace game::artgen {

namespace {

// Draws the pictures for the game's controls and lettering, and lists them as jobs that save each
// one under its file name. Words are built from coverage masks, widened for the outline and filled
// in layers, while buttons, panels, bars and the hand are plain shapes on a raster. AddJobs ties
// them together: all pictures with text share one job and one font object, the others get a job
// each. The helpers mix a colour towards ink or white by a fraction from 0 to 1.
Color Shade(Color c, float f) { return Color::Lerp(c, ArtStyle::kInk, f); }
Color Light(Color c, float f) { return Color::Lerp(c, ArtStyle::kWhite, f); }

}  // namespace

// Layers a soft dark copy, a solid dark edge, the coloured letters and a shine, then turns the
// result if a tilt is given. A positive tilt lowers the right end, a negative one raises it.
Raster HudArt::Word(TextMask& text, std::string_view word, int size, Color top, Color bottom, float tilt) {
    Mask glyphs = text.Line(word, size);
    // The margin has to hold the outline and the soft copy under it. At size 120 it is 24, with an
    // outline of 10.8.
    const int pad = size / 5;
    const float outline = static_cast<float>(size) * 0.09f;
    Raster flat(glyphs.width() + pad * 2, glyphs.height() + pad * 2);
    // The origin is set before widening, so the edge is made from letters that are already in
    // their final place.
    glyphs.SetOrigin(pad, pad);
    const Mask edge = glyphs.Dilated(outline);
    flat.FillMask(edge, ArtStyle::kInk, 0.5f, static_cast<int>(outline * 0.5f), static_cast<int>(outline * 0.9f));
    flat.FillMask(edge, ArtStyle::kInk);
    const float y0 = static_cast<float>(pad);
    const float y1 = static_cast<float>(pad + glyphs.height());
    // The blend takes place in the middle three fifths of the height. For letters 100 high with a
    // margin of 24 it runs from y = 44 to y = 104, with the plain colours meant for the ends.
    flat.FillMask(glyphs, Paint::Linear({0, y0 + (y1 - y0) * 0.2f}, top, {0, y1 - (y1 - y0) * 0.2f}, bottom));
    // A shine across the upper half of the letters.
    Mask upper = glyphs;
    // Clears the lower rows so that only the top half is left to lighten. With an odd height the
    // middle row is cleared too.
    for (int y = upper.height() / 2; y < upper.height(); ++y)
        for (int x = 0; x < upper.width(); ++x) upper.at(x, y) = 0.0f;
    flat.FillMask(upper, ArtStyle::kWhite, 0.25f);
    if (tilt == 0.0f) return flat;
    // Turn by resampling: nearest neighbour is enough on art drawn this large.
    Raster turned(flat.width(), flat.height() + flat.width() / 6);
    // Only the height was enlarged, by a sixth of the width. A tilt of 6 degrees lifts one end
    // against the other by about a tenth of the width, so it fits; a much steeper one would need
    // more room.
    const float a = tilt * 3.14159265f / 180.0f;
    const float cs = std::cos(a), sn = std::sin(a);
    const float cx = turned.width() * 0.5f, cy = turned.height() * 0.5f;
    const float fx = flat.width() * 0.5f, fy = flat.height() * 0.5f;
    // Walks over the target's pixels and looks up the source for each. Going the other way would
    // leave holes where no source pixel lands.
    for (int y = 0; y < turned.height(); ++y)
        for (int x = 0; x < turned.width(); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            // Turns the offset back by the tilt. Rounding down matters at the border: a cast alone
            // would turn -0.5 into 0 and pass the check below, whereas floor gives -1.
            const int sx = static_cast<int>(std::floor(dx * cs + dy * sn + fx));
            const int sy = static_cast<int>(std::floor(-dx * sn + dy * cs + fy));
            if (sx < 0 || sy < 0 || sx >= flat.width() || sy >= flat.height()) continue;
            const Color c = flat.at(sx, sy);
            // The colour is made opaque and its alpha is passed as the fill's strength, so the
            // transparency is not applied twice.
            if (c.a > 0.0f) turned.Fill(Shape::Rect(static_cast<float>(x), static_cast<float>(y), 1, 1), c.WithAlpha(1.0f), c.a);
        }
    return turned;
}

// The face colour is used for the disc and the shield's half, and the icons are white. A name that
// matches none of the icons gives a bare disc and no error.
Raster HudArt::Button(std::string_view icon, Color face) {
    constexpr int kSize = 160;
    Raster r(kSize, kSize);
    const Vector2 c{kSize * 0.5f, kSize * 0.5f};
    r.Fill(Shape::Circle(c + Vector2{0, 6}, 70.0f), ArtStyle::kInk, 0.5f);
    // The gradient's ends, 12 and 148, are the top and bottom of the disc: 80 minus and plus 68.
    // Change them with the radius.
    r.FillOutlined(Shape::Circle(c, 68.0f), Paint::Linear({0, 12}, Light(face, 0.3f), {0, 148}, Shade(face, 0.25f)), ArtStyle::kInk, 6.0f);
    r.Fill(Shape::Ellipse(c - Vector2{0, 34}, 44.0f, 20.0f), ArtStyle::kWhite, 0.3f);
    if (icon == "pause") {
        r.FillOutlined(Shape::RoundedRect(c.x - 30, c.y - 34, 20, 68, 6), ArtStyle::kWhite, ArtStyle::kInk, 3.0f);
        r.FillOutlined(Shape::RoundedRect(c.x + 10, c.y - 34, 20, 68, 6), ArtStyle::kWhite, ArtStyle::kInk, 3.0f);
    } else if (icon == "back") {
        r.FillOutlined(Shape::RoundedPolygon({{c.x - 36, c.y}, {c.x + 4, c.y - 34}, {c.x + 4, c.y - 14}, {c.x + 34, c.y - 14}, {c.x + 34, c.y + 14},
                                              {c.x + 4, c.y + 14}, {c.x + 4, c.y + 34}}, 5.0f), ArtStyle::kWhite, ArtStyle::kInk, 3.0f);
    } else if (icon == "play") {
        r.FillOutlined(Shape::RoundedPolygon({{c.x - 22, c.y - 36}, {c.x + 38, c.y}, {c.x - 22, c.y + 36}}, 8.0f), ArtStyle::kWhite, ArtStyle::kInk, 3.0f);
    } else if (icon == "shield") {
        r.FillOutlined(Shape::RoundedPolygon({{c.x, c.y - 42}, {c.x + 34, c.y - 30}, {c.x + 30, c.y + 8}, {c.x, c.y + 42},
                                              {c.x - 30, c.y + 8}, {c.x - 34, c.y - 30}}, 6.0f), ArtStyle::kWhite, ArtStyle::kInk, 3.0f);
        // Tints the right half only, inset from the outline, which gives the shield a fold down
        // the middle.
        r.Fill(Shape::RoundedPolygon({{c.x, c.y - 30}, {c.x + 22, c.y - 22}, {c.x + 19, c.y + 4}, {c.x, c.y + 28}}, 3.0f), face, 0.6f);
    } else if (icon == "speed") {
        r.FillOutlined(Shape::RoundedPolygon({{c.x + 10, c.y - 44}, {c.x - 26, c.y + 6}, {c.x - 2, c.y + 6}, {c.x - 10, c.y + 44},
                                              {c.x + 28, c.y - 8}, {c.x + 4, c.y - 8}}, 3.0f), ArtStyle::kWhite, ArtStyle::kInk, 3.0f);
    }
    return r;
}

// The insets are fixed, the largest taking 80 from the width, so the panel must be wider than
// that.
Raster HudArt::Panel(int width, int height) {
    Raster r(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    r.FillOutlined(Shape::RoundedRect(8, 8, w - 16, h - 16, 48), Paint::Linear({0, 0}, Color::FromBytes(70, 50, 140), {0, h}, Color::FromBytes(26, 18, 60)), ArtStyle::kInk, 8.0f);
    r.Fill(Shape::RoundedRect(22, 22, w - 44, h - 44, 38).Outline(3.0f), Color::FromBytes(190, 160, 255), 0.6f);
    r.Fill(Shape::RoundedRect(40, 30, w - 80, h * 0.2f, 30), ArtStyle::kWhite, 0.08f);
    return r;
}

// Two separate pictures: the frame is a dark rounded bar with a thin light line, the fill a
// square-ended strip in white and grey. The frame's inner radius is half the height less 6, so it
// needs a height above 12.
Raster HudArt::Bar(int width, int height, bool frame) {
    Raster r(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    if (frame) {
        r.Fill(Shape::RoundedRect(0, 0, w, h, h * 0.5f), ArtStyle::kInk);
        r.Fill(Shape::RoundedRect(6, 6, w - 12, h - 12, h * 0.5f - 6).Outline(2.0f), ArtStyle::kWhite, 0.35f);
    } else {
        r.Fill(Shape::Rect(0, 0, w, h), Paint::Linear({0, 0}, ArtStyle::kWhite, {0, h}, Color::FromBytes(170, 170, 180)));
        r.Fill(Shape::Rect(0, h * 0.15f, w, h * 0.2f), ArtStyle::kWhite, 0.6f);
    }
    return r;
}

Raster HudArt::Tag(TextMask& text, std::string_view word, Color face) {
    constexpr int kWidth = 280, kHeight = 104;
    Raster r(kWidth, kHeight);
    const float w = static_cast<float>(kWidth), h = static_cast<float>(kHeight);
    // The shadow ends at y = 102 and the plate at y = 94, which leaves 8 rows of it showing below.
    r.Fill(Shape::RoundedRect(4, 10, w - 8, h - 12, (h - 12) * 0.5f), ArtStyle::kInk, 0.5f);
    r.FillOutlined(Shape::RoundedRect(4, 4, w - 8, h - 14, (h - 14) * 0.5f),
                   Paint::Linear({0, 4}, Light(face, 0.25f), {0, h - 10}, Shade(face, 0.2f)), ArtStyle::kInk, 5.0f);
    r.Fill(Shape::RoundedRect(24, 12, w - 48, h * 0.22f, h * 0.11f), ArtStyle::kWhite, 0.3f);
    Mask glyphs = text.Line(word, 56);
    // Ten rows are left out so that the word is centred on the plate and not on the shadow. The
    // letters are not shrunk to fit: a word wider than 280 gets a negative origin.
    glyphs.SetOrigin((kWidth - glyphs.width()) / 2, (kHeight - 10 - glyphs.height()) / 2);
    r.FillMask(glyphs.Dilated(4.0f), ArtStyle::kInk);
    r.FillMask(glyphs, ArtStyle::kWhite);
    return r;
}

Raster HudArt::Hand() {
    Raster r(160, 200);
    const Color skin = Color::FromBytes(255, 220, 190);
    Shape hand = Shape::RoundedRect(40, 90, 90, 90, 34);
    hand.Add(Shape::RoundedRect(60, 10, 30, 110, 15));
    // The thumb is turned about its own centre, (37, 130). Palm, finger and thumb overlap and are
    // filled as one shape with a single outline call.
    hand.Add(Shape::RoundedRect(20, 100, 34, 60, 17).Transformed({37, 130}, {1, 1}, -30.0f));
    r.FillOutlined(hand, Paint::Linear({0, 10}, skin, {0, 180}, Color::Lerp(skin, ArtStyle::kInk, 0.15f)), ArtStyle::kInk, 6.0f);
    r.Fill(Shape::RoundedRect(64, 18, 10, 40, 5), ArtStyle::kWhite, 0.5f);
    return r;
}

void HudArt::AddJobs(std::vector<ArtJob>& jobs) {
    const auto c = [](int r, int g, int b) { return Color::FromBytes(r, g, b); };
    // The text pictures are one job: the fonts' library is not to be opened from several threads.
    struct Lettered {
        std::filesystem::path file;
        std::function<Raster(TextMask&)> paint;
    };
    std::vector<Lettered> lettered;
    // The inner function copies its values, since the parameters are gone by the time the picture
    // is painted. The text is kept as a string for the same reason, and Word only views it during
    // the call.
    const auto word = [&](std::string file, std::string text, int size, Color top, Color bottom, float tilt) {
        lettered.push_back({"ratings/" + file + ".png", [=](TextMask& font) { return Word(font, text, size, top, bottom, tilt); }});
    };
    word("sick", "SICK!", 120, c(120, 255, 255), c(230, 80, 255), -6.0f);
    word("good", "GOOD", 110, c(190, 255, 120), c(30, 190, 90), -4.0f);
    word("bad", "BAD", 100, c(255, 210, 120), c(230, 90, 40), 3.0f);
    // The file name and the lettering are separate arguments and differ here: the picture is saved
    // under the first and shows the second.
    word("shit", "MISS", 100, c(200, 190, 230), c(110, 90, 160), 5.0f);
    word("combo", "COMBO", 80, c(255, 255, 255), c(255, 200, 60), -4.0f);
    // Digits have no tilt, so they skip the resampling and keep the height of their letters plus
    // margins.
    for (int digit = 0; digit <= 9; ++digit) word("num" + std::to_string(digit), std::to_string(digit), 110, c(255, 255, 255), c(255, 190, 60), 0.0f);
    const auto tag = [&](std::string file, std::string text, Color face) {
        lettered.push_back({"tags/" + file + ".png", [=](TextMask& font) { return Tag(font, text, face); }});
    };
    tag("hot", "HOT", c(240, 70, 60));
    tag("new", "NEW", c(40, 190, 110));
    tag("dark", "DARK", c(110, 60, 170));
    ArtJob text;
    for (const Lettered& picture : lettered) text.files.push_back(picture.file);
    // The list is copied into the function because the local one ends with this method. The font
    // object is created when the job runs and serves all its pictures in turn.
    text.paint = [lettered](const std::filesystem::path& folder) {
        TextMask font;
        for (const Lettered& picture : lettered) picture.paint(font).Save(folder / picture.file);
    };
    jobs.push_back(std::move(text));

    const auto button = [&](std::string file, std::string icon, Color face) {
        jobs.push_back(ArtJob::Picture("ui/" + file + ".png", [=] { return Button(icon, face); }));
    };
    button("button_pause", "pause", c(120, 90, 230));
    button("button_back", "back", c(230, 80, 110));
    button("button_play", "play", c(60, 200, 120));
    button("buff_shield", "shield", c(40, 150, 230));
    button("buff_speed", "speed", c(250, 160, 30));
    jobs.push_back(ArtJob::Picture("ui/panel.png", [] { return Panel(720, 560); }));
    jobs.push_back(ArtJob::Picture("ui/healthbar_frame.png", [] { return Bar(620, 44, true); }));
    // The fill is 20 narrower and 16 lower than the frame above, which leaves a border of 10 and 8
    // when it is centred inside. Resize the two together.
    jobs.push_back(ArtJob::Picture("ui/healthbar_fill.png", [] { return Bar(600, 28, false); }));
    jobs.push_back(ArtJob::Picture("ui/tutorial_hand.png", [] { return Hand(); }));
}

}  // namespace game::artgen
