// The songs' stages: each bundle's scenery, varied per song by its colours and seed.
#include "tools/artgen/StageArt.h"

#include <algorithm>

#include "tools/artgen/ArtStyle.h"
#include "tools/artgen/Sceneries.h"

namespace game::artgen {

// Keeps the look of each song's stage as a row in one table and turns the rows into picture files.
// A row goes to Backdrop, which hands a portrait raster to the painter of its scenery; Cover then
// crops that finished raster, lightens its middle and darkens its rim for the song card. AddJobs
// wraps both steps into one job per song and adds a last job for the speakers, which depend on no
// row. The table is built on the first call and lives until the program ends, so references to it
// stay valid.
const std::vector<StageArt::Theme>& StageArt::Themes() {
    const auto c = [](int r, int g, int b) { return Color::FromBytes(r, g, b); };
    using enum Scenery;
    // Each row fills Theme by position: name, scenery, skyTop, skyBottom, land, glow, lights,
    // floor, moon, seed. Six colours stand side by side, so two swapped ones still compile and
    // show only in the picture. The name becomes part of two file names, so it must be unique and
    // fit for a path.
    static const std::vector<Theme> themes = {
        {"starlight", Skyline, c(12, 10, 48), c(92, 58, 150), c(36, 30, 80), c(255, 226, 140), c(180, 160, 255), c(58, 44, 96), true, 11},
        {"neon_rush", Skyline, c(24, 4, 44), c(180, 30, 120), c(40, 12, 60), c(0, 255, 220), c(255, 60, 200), c(50, 20, 70), false, 23},
        {"midnight_drive", Skyline, c(4, 10, 30), c(30, 70, 130), c(16, 26, 50), c(255, 170, 60), c(90, 180, 255), c(30, 36, 56), false, 37},
        {"first_duet", Skyline, c(40, 24, 84), c(250, 130, 120), c(70, 40, 90), c(255, 236, 170), c(255, 170, 120), c(86, 52, 96), false, 41},
        // Sunset Beach: afternoon, golden hour, dusk, and a red-hot evening.
        {"coral_wave", Beach, c(70, 150, 230), c(255, 214, 150), c(30, 130, 190), c(255, 250, 210), c(255, 220, 150), c(240, 206, 150), false, 51},
        {"palm_groove", Beach, c(90, 70, 170), c(255, 160, 90), c(40, 90, 160), c(255, 220, 120), c(255, 170, 100), c(230, 180, 130), false, 53},
        {"tide_runner", Beach, c(40, 30, 100), c(240, 90, 140), c(40, 50, 120), c(255, 190, 140), c(255, 120, 170), c(200, 150, 140), false, 57},
        {"island_heat", Beach, c(120, 20, 60), c(255, 120, 40), c(110, 40, 80), c(255, 230, 110), c(255, 140, 60), c(220, 150, 100), false, 59},
        // Moonlit Woods: deep night, silver mist, the violet hour.
        {"firefly", Forest, c(6, 14, 36), c(30, 60, 90), c(14, 40, 44), c(200, 255, 120), c(160, 220, 255), c(34, 62, 40), true, 61},
        {"willow_song", Forest, c(10, 30, 48), c(70, 120, 130), c(20, 56, 60), c(170, 255, 220), c(200, 240, 255), c(40, 70, 56), true, 67},
        {"mossy_steps", Forest, c(26, 16, 52), c(110, 80, 140), c(34, 36, 60), c(255, 220, 140), c(230, 190, 255), c(48, 60, 44), false, 71},
        // Rock Arena: each show in its own light.
        {"amp_it_up", Arena, c(20, 6, 14), c(70, 16, 30), c(14, 8, 14), c(255, 60, 50), c(255, 200, 80), c(34, 26, 34), false, 81},
        {"power_chord", Arena, c(8, 8, 30), c(30, 30, 90), c(10, 10, 22), c(90, 120, 255), c(200, 90, 255), c(28, 28, 44), false, 83},
        {"thunder_road", Arena, c(16, 12, 8), c(80, 50, 20), c(16, 12, 10), c(255, 180, 40), c(255, 240, 160), c(40, 34, 28), false, 87},
        {"last_encore", Arena, c(6, 20, 18), c(20, 70, 60), c(8, 14, 14), c(60, 255, 160), c(255, 70, 200), c(26, 36, 36), false, 89},
        // Deep Space: a blue nebula, a green one, and an exploding star.
        {"orbit", Space, c(4, 4, 20), c(20, 20, 60), c(220, 140, 90), c(90, 110, 255), c(120, 220, 255), c(70, 78, 100), false, 91},
        {"zero_gravity", Space, c(2, 12, 16), c(10, 40, 50), c(120, 200, 160), c(40, 220, 170), c(170, 255, 220), c(64, 84, 90), false, 97},
        {"supernova", Space, c(16, 4, 16), c(50, 10, 40), c(150, 110, 220), c(255, 120, 60), c(255, 200, 120), c(86, 70, 90), false, 101},
    };
    return themes;
}

Raster StageArt::Backdrop(const Theme& theme) {
    Raster r(kWidth, kHeight);
    // There is no default branch: a new Scenery value needs a case here and in Cover, or its
    // backdrop goes unpainted and its cover is cut from row 0.
    switch (theme.scenery) {
        case Scenery::Skyline: Sceneries::Skyline(r, theme); break;
        case Scenery::Beach: Sceneries::Beach(r, theme); break;
        case Scenery::Forest: Sceneries::Forest(r, theme); break;
        case Scenery::Arena: Sceneries::Arena(r, theme); break;
        case Scenery::Space: Sceneries::Space(r, theme); break;
    }
    return r;
}

Raster StageArt::Cover(const Raster& backdrop, Scenery scenery) {
    // The full-width square where the scenery shows most of itself: its sky pieces and the floor line.
    int top = 0;
    // Each top must leave kWidth rows below it, so 840 is the limit. The lowest cut, the beach,
    // covers rows 330 to 1409 of 1920.
    switch (scenery) {
        case Scenery::Skyline: top = 200; break;
        case Scenery::Beach: top = 330; break;
        case Scenery::Forest: top = 250; break;
        case Scenery::Arena: top = 220; break;
        case Scenery::Space: top = 240; break;
    }
    // A square of 1080 pixels shrinks to 320, so one cover pixel stands for 3.375 backdrop pixels
    // each way.
    Raster cover = backdrop.Resized(0, top, kWidth, kWidth, kCoverSize, kCoverSize);
    const float s = kCoverSize;
    // Lit in the middle, where the portrait stands, and darker towards the edges.
    cover.FillMask(Mask::FromShape(Shape::Circle({s * 0.5f, s * 0.55f}, s * 0.3f), kCoverSize, kCoverSize).Blurred(30), ArtStyle::kWhite, 0.22f);
    Mask edges(kCoverSize, kCoverSize);
    for (int y = 0; y < kCoverSize; ++y)
        for (int x = 0; x < kCoverSize; ++x) {
            // Measured from the pixel's centre, so the falloff is symmetrical: columns 0 and 319
            // give about -0.498 and 0.498.
            const float dx = (static_cast<float>(x) + 0.5f) / s - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / s - 0.5f;
            // Grows with the squared distance from the centre. The mask stays 0 up to about 0.24
            // of the side, reaches about 0.5 at the middle of an edge (0.25 * 2.6 - 0.15), and in
            // the corners 0.5 * 2.6 - 0.15 = 1.15 is clamped to 1.
            edges.at(x, y) = std::clamp((dx * dx + dy * dy) * 2.6f - 0.15f, 0.0f, 1.0f);
        }
    cover.FillMask(edges, Color::FromBytes(8, 6, 20), 0.75f);
    return cover;
}

Raster StageArt::Speakers() {
    Raster r(520, 300);
    const Color box = Color::FromBytes(44, 40, 62);
    for (int side = 0; side < 2; ++side) {
        // The boxes start at 10 and 265 and are 245 wide, which leaves 10 pixels between them and
        // at both sides for the outlines.
        const float x = 10.0f + static_cast<float>(side) * 255.0f;
        r.FillOutlined(Shape::RoundedRect(x, 20, 245, 270, 18), Paint::Linear({0, 20}, Color::Lerp(box, ArtStyle::kWhite, 0.15f), {0, 290}, Sceneries::Shade(box, 0.4f)), ArtStyle::kInk, 5.0f);
        const Vector2 woofer{x + 122.0f, 182.0f};
        r.FillOutlined(Shape::Circle(woofer, 78.0f), Paint::Radial(woofer, 80.0f, Color::FromBytes(30, 28, 44), Color::FromBytes(70, 66, 96)), ArtStyle::kInk, 4.0f);
        // The gradient's centre sits up and to the left of the cap's, so the cap looks domed and
        // lit from that side.
        r.Fill(Shape::Circle(woofer, 30.0f), Paint::Radial(woofer - Vector2{8, 8}, 34.0f, Color::FromBytes(120, 116, 150), Color::FromBytes(40, 38, 60)));
        const Vector2 tweeter{x + 122.0f, 66.0f};
        r.FillOutlined(Shape::Circle(tweeter, 30.0f), Color::FromBytes(30, 28, 44), ArtStyle::kInk, 3.0f);
        r.Fill(Shape::Circle(tweeter, 11.0f), Color::FromBytes(120, 116, 150));
    }
    return r;
}

void StageArt::AddJobs(std::vector<ArtJob>& jobs) {
    for (const Theme& theme : Themes()) {
        const std::filesystem::path backdrop = "backgrounds/" + theme.name + ".png";
        const std::filesystem::path cover = "avatars/backdrop_" + theme.name + ".png";
        // Both files belong to one job because the cover is cut from the raster just painted,
        // which saves painting the scenery twice. The captures are copies, so the job can run
        // after this loop has ended; the paths are relative until the job receives its folder.
        jobs.push_back({{backdrop, cover}, [theme, backdrop, cover](const std::filesystem::path& folder) {
                            const Raster picture = Backdrop(theme);
                            picture.Save(folder / backdrop);
                            Cover(picture, theme.scenery).Save(folder / cover);
                        }});
    }
    jobs.push_back(ArtJob::Picture("stage/speakers.png", [] { return Speakers(); }));
}

}  // namespace game::artgen
