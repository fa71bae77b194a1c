// Which packaged picture stands for a card's opponent.
#include "game/screens/main/MainScreenArt.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/media/PngCodec.h"
#include "engine/platform/AppPaths.h"
#include "tests/support/TempDir.h"

namespace {

// Looks pictures up in a temporary assets folder, which the constructor sets as the packaged one.
// A test writes small PNG files there, asks MainScreenArt for a sprite by name, and tells from the
// sprite's width which file was used. The folder setting is global, so the destructor resets it
// while assets_ still exists.
class MainScreenArtTest : public ::testing::Test {
protected:
    MainScreenArtTest() { engine::AppPaths::SetAssetsFolder(assets_.path()); }
    ~MainScreenArtTest() override { engine::AppPaths::SetAssetsFolder({}); }

    // Each picture is as wide as its tag, to tell them apart.
    void Write(const std::string& resource, int width) const {
        const auto file = assets_ / (resource + ".png");
        std::filesystem::create_directories(file.parent_path());
        // One row of width pixels at four bytes each, all 255; a width of 4 needs 16 bytes.
        engine::PngCodec::SaveFile(
            engine::Texture(width, 1, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 4, 255)), file);
    }

    testing_support::TempDir assets_;
};

TEST_F(MainScreenArtTest, AvatarFallsBackToTheSingersArt) {
    struct Case {
        std::vector<std::pair<std::string, int>> files;
        std::string name;
        std::optional<int> width;
    };
    // The order is avatars, then icons, then the character's first idle frame. With widths 5 and 6
    // present, 5 wins. A name under tags does not fall back to icons, so "tags/hot" finds nothing.
    const std::vector<Case> cases{
        {{{"avatars/luna", 4}, {"icons/luna", 5}}, "avatars/luna", 4},
        {{{"icons/luna", 5}, {"characters/luna/idle_0", 6}}, "avatars/luna", 5},
        {{{"characters/luna/idle_0", 6}}, "avatars/luna", 6},
        {{}, "avatars/luna", std::nullopt},
        {{{"icons/hot", 5}}, "tags/hot", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " with " + std::to_string(c.files.size()) + " files");
        std::filesystem::remove_all(assets_.path());
        for (const auto& [resource, width] : c.files) Write(resource, width);
        // Made anew after the files change, so that no picture loaded for one case can answer for
        // the next.
        game::MainScreenArt art;
        const std::optional<engine::Sprite> sprite = art.Sprite(c.name);
        ASSERT_EQ(sprite.has_value(), c.width.has_value());
        if (sprite) {
            EXPECT_EQ(sprite->texture()->width(), *c.width);
        }
    }
}

TEST_F(MainScreenArtTest, UnreadablePictureGivesWayToTheNext) {
    std::filesystem::create_directories(assets_ / "avatars");
    // The file exists but cannot be decoded, so looking for its presence is not enough: the search
    // must go on to the icon of width 5.
    testing_support::WriteFile(assets_ / "avatars/volt.png", "not a picture");
    Write("icons/volt", 5);
    game::MainScreenArt art;
    const std::optional<engine::Sprite> sprite = art.Sprite("avatars/volt");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture()->width(), 5);
}

}  // namespace
