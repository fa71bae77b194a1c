// Pictures the game lays over others: nothing painted may be cut at an edge that shows, and
// portraits are clear around the figure.
#include "tools/artgen/CharacterArt.h"
#include "tools/artgen/ShooterArt.h"
#include "tools/artgen/StageArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using game::artgen::CharacterArt;
using game::artgen::Raster;
using game::artgen::ShooterArt;

// Paints pictures in memory and looks at the alpha along their edges: a figure that reaches an
// edge would be visibly cut there. This helper and its column twin give the strongest alpha on one
// line, so a single opaque pixel is enough to fail a test. Limits of 0.02 leave room for faint
// soft edges. Portraits and covers are checked the other way as well, for places that must be
// opaque.
float MostOpaqueOnRow(const Raster& r, int y) {
    float most = 0.0f;
    for (int x = 0; x < r.width(); ++x) most = std::max(most, r.at(x, y).a);
    return most;
}

float MostOpaqueOnColumn(const Raster& r, int x) {
    float most = 0.0f;
    for (int y = 0; y < r.height(); ++y) most = std::max(most, r.at(x, y).a);
    return most;
}

TEST(PictureBounds, TheBlasterStaysInsideItsPictureButForTheGrip) {
    // The grip may run off the bottom, where the screen ends; the muzzle flash and sides may not.
    struct Case {
        std::string name;
        std::function<Raster()> paint;
    };
    std::vector<Case> cases;
    // Each painter captures its frame number by value, since it runs only after this loop has
    // ended.
    for (int f = 0; f < ShooterArt::kIdleFrames; ++f) cases.push_back({"idle " + std::to_string(f), [f] { return ShooterArt::GunIdle(f); }});
    for (int f = 0; f < ShooterArt::kActionFrames; ++f) cases.push_back({"action " + std::to_string(f), [f] { return ShooterArt::GunAction(f); }});
    cases.push_back({"aim", [] { return ShooterArt::Aim(); }});
    for (const Case& c : cases) {
        const Raster r = c.paint();
        EXPECT_LT(MostOpaqueOnRow(r, 0), 0.02f) << c.name;
        EXPECT_LT(MostOpaqueOnColumn(r, 0), 0.02f) << c.name;
        // The bottom row is left out on purpose for the idle and action frames, where the grip may
        // be cut.
        EXPECT_LT(MostOpaqueOnColumn(r, r.width() - 1), 0.02f) << c.name;
    }
    // The aim picture has no grip, so its bottom edge must be clear too.
    EXPECT_LT(MostOpaqueOnRow(ShooterArt::Aim(), ShooterArt::kAimSize - 1), 0.02f);
}

TEST(PictureBounds, SingersStayInsideTheirFramesAtFullStretch) {
    // The raised arm and the sideways reaches go furthest; tall hair rises highest with the arm up.
    const auto& poses = CharacterArt::PoseNames();
    for (const std::string stretch : {"left", "up", "right"}) {
        // Frame takes a pose by its index, so the name is turned into its position in the pose
        // list.
        const int pose = static_cast<int>(std::find(poses.begin(), poses.end(), stretch) - poses.begin());
        for (const auto& who : CharacterArt::Everyone()) {
            const Raster frame = CharacterArt::Frame(who.look, pose, 0);
            EXPECT_LT(MostOpaqueOnRow(frame, 0), 0.02f) << who.name << " " << who.skin << " " << stretch;
            EXPECT_LT(MostOpaqueOnColumn(frame, 0), 0.02f) << who.name << " " << who.skin << " " << stretch;
            EXPECT_LT(MostOpaqueOnColumn(frame, frame.width() - 1), 0.02f) << who.name << " " << who.skin << " " << stretch;
        }
    }
}

TEST(PictureBounds, PortraitsShowTheSingerOnAClearSquare) {
    for (const auto& who : CharacterArt::Everyone()) {
        if (who.avatar.empty()) continue;
        const Raster portrait = CharacterArt::Portrait(who.look);
        // Being square is what lets one value, last, serve below as both the rightmost column and
        // the bottom row.
        ASSERT_EQ(portrait.width(), portrait.height());
        const int last = portrait.width() - 1;
        // Corners must be exactly transparent, not merely faint; the upper two are tested because
        // the shoulders may fill the lower ones.
        EXPECT_EQ(portrait.at(0, 0).a, 0.0f) << who.name;
        EXPECT_EQ(portrait.at(last, 0).a, 0.0f) << who.name;
        EXPECT_EQ(portrait.at(portrait.width() / 2, portrait.height() / 2).a, 1.0f) << who.name << "'s face fills the middle";
        // Here the figure is meant to touch the edge: a gap under the shoulders would leave the
        // bust floating.
        EXPECT_GT(MostOpaqueOnRow(portrait, last), 0.99f) << who.name << "'s shoulders reach the bottom";
    }
}

TEST(PictureBounds, CoversAreSolidSquares) {
    // Only the first theme is painted.
    const auto& theme = game::artgen::StageArt::Themes().front();
    const Raster cover = game::artgen::StageArt::Cover(game::artgen::StageArt::Backdrop(theme), theme.scenery);
    ASSERT_EQ(cover.width(), game::artgen::StageArt::kCoverSize);
    ASSERT_EQ(cover.height(), game::artgen::StageArt::kCoverSize);
    // Every seventh pixel both ways is sampled, which keeps the check quick; the assertion stops
    // at the first see-through one.
    for (int y = 0; y < cover.height(); y += 7)
        for (int x = 0; x < cover.width(); x += 7) ASSERT_GT(cover.at(x, y).a, 0.999f) << x << "," << y;
}

}  // namespace
