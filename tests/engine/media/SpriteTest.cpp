// Sprites keep their texture shared and refuse rectangles outside it.
#include "engine/media/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using engine::Sprite;
using engine::Texture;

namespace {

// Supplies opaque white textures of a chosen size for building sprites. The tests check the
// default rectangle and scale, count the owners of the shared texture, and try rectangles on both
// sides of its edges.
std::shared_ptr<const Texture> Image(int width, int height) {
    return std::make_shared<Texture>(width, height, std::vector<std::uint8_t>(width * height * 4, 0xff));
}

}  // namespace

TEST(Sprite, WholeTextureSizeInUnits) {
    const auto texture = Image(200, 50);
    const Sprite sprite = Sprite::Create(texture, engine::Vector2::zero());
    EXPECT_EQ(sprite.texture(), texture);
    EXPECT_EQ(sprite.rect(), (Sprite::PixelRect{0, 0, 200, 50}));
    EXPECT_EQ(sprite.pixelsPerUnit(), 100.0f);
    // At 100 pixels per unit, 200 x 50 pixels become 2 x 0.5 units.
    EXPECT_FLOAT_EQ(sprite.size().x, 2.0f);
    EXPECT_FLOAT_EQ(sprite.size().y, 0.5f);
    const Sprite copy = sprite;
    // The owners are the local pointer, the sprite and its copy.
    EXPECT_EQ(texture.use_count(), 3);
    EXPECT_EQ(copy.texture(), texture);
}

TEST(Sprite, RefusesWhatCannotBeDrawn) {
    const auto texture = Image(10, 10);
    // Zero width, a negative origin, 6 + 5 = 11 past the 10-pixel edge on each axis, and a
    // rectangle wider than the image.
    const Sprite::PixelRect bad[] = {{0, 0, 0, 5}, {-1, 0, 5, 5}, {6, 0, 5, 5}, {0, 6, 5, 5}, {0, 0, 11, 10}};
    for (const auto& rect : bad)
        EXPECT_THROW(Sprite(texture, rect, {0.5f, 0.5f}), std::invalid_argument) << rect.x << "," << rect.y;
    // 5 + 5 = 10 ends exactly on the edge, which is allowed.
    EXPECT_NO_THROW(Sprite(texture, {5, 5, 5, 5}, {0.5f, 0.5f}));
    EXPECT_THROW(Sprite(nullptr, {0, 0, 1, 1}, {0, 0}), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(nullptr, {0, 0}), std::invalid_argument);
    EXPECT_THROW(Sprite(texture, {0, 0, 1, 1}, {0, 0}, 0.0f), std::invalid_argument);
}
