// Every picture the song catalogue names is one artgen paints, and every singer has a full set.
#include "tools/artgen/ArtGenerator.h"
#include "tools/artgen/CharacterArt.h"
#include "tools/artgen/StageArt.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "tests/support/TempDir.h"

namespace {

using game::artgen::ArtGenerator;
using game::artgen::ArtJob;
using game::artgen::CharacterArt;

// Checks the art generator's job list against the song catalogue and the stage themes by file
// name, without painting those files. The set of painted names built here is what the first two
// tests look up, and building it also fails on a name listed by two jobs. The last test does
// paint: it compares the singers' icons pixel by pixel.
std::set<std::string> PaintedFiles() {
    std::set<std::string> files;
    for (const ArtJob& job : ArtGenerator::Jobs())
        for (const auto& file : job.files) {
            EXPECT_TRUE(files.insert(file.generic_string()).second) << file << " is painted twice";
        }
    return files;
}

// The files a catalogue picture name stands for: a singer's folder holds all its poses.
std::vector<std::string> FilesOf(const std::string& picture) {
    // Any other name is a single picture. "characters/x" instead expands to one file per pose and
    // frame, such as "characters/x/left_0.png".
    if (!picture.starts_with("characters/")) return {picture + ".png"};
    std::vector<std::string> frames;
    for (const std::string& pose : CharacterArt::PoseNames())
        for (int f = 0; f < CharacterArt::kFramesPerPose; ++f) frames.push_back(picture + "/" + pose + "_" + std::to_string(f) + ".png");
    return frames;
}

TEST(ArtCatalogue, EverySongsPicturesArePainted) {
    const std::set<std::string> painted = PaintedFiles();
    const auto catalogue = nlohmann::json::parse(testing_support::ReadFile(testing_support::SourceDir() / "assets/data/songs.json"));
    // Without this, an empty list would pass the loop below having checked nothing.
    ASSERT_FALSE(catalogue.at("songs").empty());
    for (const auto& song : catalogue.at("songs")) {
        const std::string title = song.at("name").get<std::string>();
        for (const char* key : {"characterTemplate", "icon", "background", "avatar", "avatarBackGround", "mainTemplate"}) {
            const std::string picture = song.value(key, std::string());
            // A key that is absent or empty means the song uses no such picture, which is allowed.
            if (picture.empty()) continue;
            for (const std::string& file : FilesOf(picture)) EXPECT_TRUE(painted.contains(file)) << title << ": " << key << " needs " << file;
        }
        const std::string icon = song.value("icon", std::string());
        if (!icon.empty()) {
            // The catalogue names only the normal icon; the losing one is found by its suffix, so
            // it needs a check of its own.
            EXPECT_TRUE(painted.contains(icon + "_lose.png")) << title << " has no losing icon";
        }
    }
}

TEST(ArtCatalogue, EveryStageHasItsBackdropAndCover) {
    const std::set<std::string> painted = PaintedFiles();
    for (const auto& theme : game::artgen::StageArt::Themes()) {
        EXPECT_TRUE(painted.contains("backgrounds/" + theme.name + ".png")) << theme.name;
        EXPECT_TRUE(painted.contains("avatars/backdrop_" + theme.name + ".png")) << theme.name;
    }
}

TEST(ArtCatalogue, OpponentsLookUnlikeEachOther) {
    // Two singers given the same look by mistake would show the same head on the health bar.
    std::vector<std::pair<std::string, game::artgen::Raster>> icons;
    for (const auto& who : CharacterArt::Everyone())
        if (!who.avatar.empty()) icons.emplace_back(who.name, CharacterArt::Icon(who.look, false));
    ASSERT_GE(icons.size(), 9u);
    // Starting b after a compares each pair once and never an icon with itself: 9 icons make 36
    // pairs.
    for (std::size_t a = 0; a < icons.size(); ++a)
        for (std::size_t b = a + 1; b < icons.size(); ++b) {
            const auto& x = icons[a].second;
            const auto& y = icons[b].second;
            double difference = 0.0;
            for (int py = 0; py < x.height(); ++py)
                for (int px = 0; px < x.width(); ++px) {
                    const auto c = x.at(px, py);
                    const auto d = y.at(px, py);
                    // Colours are weighted by alpha, so differing colour under fully transparent
                    // pixels counts for nothing. An opaque black pixel against an opaque white one
                    // adds 3, an opaque white one against an empty one adds 4.
                    difference += std::abs(c.r * c.a - d.r * d.a) + std::abs(c.g * c.a - d.g * d.a) + std::abs(c.b * c.a - d.b * d.a) + std::abs(c.a - d.a);
                }
            // The sum is averaged over the whole picture, empty margins included, which is why the
            // threshold is low.
            EXPECT_GT(difference / (x.width() * x.height()), 0.1) << icons[a].first << " and " << icons[b].first;
        }
}

}  // namespace
