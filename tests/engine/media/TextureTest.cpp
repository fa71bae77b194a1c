// Deferred textures: painted when first read, let go and painted again, checked like any other.
#include "engine/media/Texture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::Texture;

namespace {

// A 2x1 picture whose texels carry how many times it was painted.
Texture Counting(int& painted) {
    return Texture::Deferred(2, 1, [&painted] {
        ++painted;
        return std::vector<std::uint8_t>(8, static_cast<std::uint8_t>(painted));
    });
}

}  // namespace

TEST(DeferredTexture, IsPaintedOnceWhenFirstReadAndAgainOnlyAfterARelease) {
    int painted = 0;
    const Texture texture = Counting(painted);
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(painted, 0) << "its size needs no pixels";
    EXPECT_EQ(texture.pixels()[0], 1);
    EXPECT_EQ(texture.pixels()[7], 1);
    EXPECT_EQ(painted, 1);
    texture.ReleasePixels();
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(texture.pixels()[0], 2);
}

TEST(DeferredTexture, APictureWithoutAPainterKeepsItsPixelsWhenReleased) {
    const Texture texture(1, 1, {1, 2, 3, 4});
    texture.ReleasePixels();
    EXPECT_EQ(texture.pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(DeferredTexture, PixelsOfTheWrongSizeAndMissingPaintersAreRefused) {
    const Texture wrong = Texture::Deferred(2, 2, [] { return std::vector<std::uint8_t>(4); });
    EXPECT_THROW(wrong.pixels(), std::invalid_argument);
    EXPECT_THROW(Texture::Deferred(2, 2, nullptr), std::invalid_argument);
    EXPECT_THROW(Texture::Deferred(0, 2, [] { return std::vector<std::uint8_t>(); }), std::invalid_argument);
}
