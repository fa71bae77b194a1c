// Headless drawing gives exact colours for rectangles and textures, tinted, turned, mirrored, cut.
#include "engine/render/HeadlessBackend.h"

#include <gtest/gtest.h>

#include "tests/engine/render/Pixels.h"

using engine::Color;
using engine::HeadlessBackend;
using engine::PixelSize;
using engine::Rect;
using engine::TextureDraw;
using engine::TextureFlip;
using engine::Vector2;
using render_test::MakeImage;
using render_test::PixelAt;
using render_test::kBlack;
using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;
using render_test::kWhite;
using render_test::Rgba;

namespace {

// 20x20: red top-left, blue top-right, green bottom-left, white bottom-right.
engine::Texture Quadrants() {
    // Coordinates count from the top-left corner with y going down, and the split at 10 makes each
    // quadrant 10x10. With four different colours, any turn or flip of the picture shows in which
    // colour lands where.
    return MakeImage(20, 20, [](int x, int y) {
        if (y < 10) return x < 10 ? kRed : kBlue;
        return x < 10 ? kGreen : kWhite;
    });
}

TEST(HeadlessDraw, ClearAndFilledRectanglesReadBackExactly) {
    HeadlessBackend backend({64, 48});
    EXPECT_EQ(backend.OutputSize(), (PixelSize{64, 48}));
    backend.BeginFrame(Color::FromBytes(51, 102, 153));
    // A rectangle is x, y, width, height, so this one covers columns 10 to 29 and rows 5 to 14.
    backend.FillRect({10, 5, 20, 10}, Color::FromBytes(12, 34, 56));
    backend.FillRect({60, 40, 20, 20}, Color::red());  // partly off the output
    backend.EndFrame();

    const auto image = backend.ReadPixels();
    ASSERT_EQ(image.width(), 64);
    ASSERT_EQ(image.height(), 48);
    EXPECT_EQ(PixelAt(image, 0, 0), (Rgba{51, 102, 153, 255}));
    EXPECT_EQ(PixelAt(image, 10, 5), (Rgba{12, 34, 56, 255}));
    EXPECT_EQ(PixelAt(image, 29, 14), (Rgba{12, 34, 56, 255}));
    // The right and bottom edges are exclusive: 10 + 20 = 30 is the first column outside and 5 +
    // 10 = 15 the first row outside, so both still show the clear colour.
    EXPECT_EQ(PixelAt(image, 30, 14), (Rgba{51, 102, 153, 255}));
    EXPECT_EQ(PixelAt(image, 29, 15), (Rgba{51, 102, 153, 255}));
    // Of the rectangle at 60,40 only columns 60 to 63 and rows 40 to 47 fit on the 64x48 output.
    // The last pixel is red, and column 59, just left of the edge, keeps the clear colour.
    EXPECT_EQ(PixelAt(image, 63, 47), kRed);
    EXPECT_EQ(PixelAt(image, 59, 47), (Rgba{51, 102, 153, 255}));
}

TEST(HeadlessDraw, TranslucentFillBlendsOverWhatIsThere) {
    HeadlessBackend backend({8, 8});
    backend.BeginFrame(Color::blue());
    backend.FillRect({0, 0, 8, 8}, Color(1.0f, 0.0f, 0.0f, 0.5f));
    // Half red over opaque blue gives about 255 * 0.5 = 127.5 in both channels, so one rounds up
    // and the other down. The tolerance of 1 allows either rounding, and the output stays opaque.
    // The pixels are read while the frame is still open.
    EXPECT_TRUE(PixelAt(backend.ReadPixels(), 4, 4).Near({128, 0, 127, 255}, 1)) << PixelAt(backend.ReadPixels(), 4, 4);
}

TEST(HeadlessDraw, NextFrameStartsFromTheClearColour) {
    HeadlessBackend backend({8, 8});
    backend.BeginFrame(Color::black());
    backend.FillRect({0, 0, 8, 8}, Color::red());
    backend.EndFrame();
    // The second frame draws nothing, so red left over from the first could only show if
    // BeginFrame did not clear the whole output.
    backend.BeginFrame(Color::green());
    backend.EndFrame();
    EXPECT_EQ(PixelAt(backend.ReadPixels(), 3, 3), kGreen);
}

TEST(HeadlessDraw, TintMultipliesTexelsAndAlphaBlends) {
    struct Case {
        Rgba texel;
        Color tint;
        Rgba expected;  // over black
    };
    // Each channel is texel * tint, then blended over black by the combined alpha. 200 * 0.5 gives
    // 100; white at half alpha gives about 128; a red texel with alpha 128 gives 255 * 128 / 255 =
    // 128. A tint alpha of 0 hides the texel altogether.
    const Case cases[] = {
        {kWhite, Color::white(), kWhite},
        {kWhite, Color::red(), kRed},
        {{200, 100, 50, 255}, Color(0.5f, 1.0f, 1.0f), {100, 100, 50, 255}},
        {kWhite, Color(1.0f, 1.0f, 1.0f, 0.5f), {128, 128, 128, 255}},
        {{255, 0, 0, 128}, Color::white(), {128, 0, 0, 255}},
        {{255, 0, 0, 128}, Color(1.0f, 1.0f, 1.0f, 0.0f), kBlack},
    };
    for (const auto& c : cases) {
        HeadlessBackend backend({16, 16});
        // Every texel has the same colour, so stretching 4x4 to 8x8 cannot change the result,
        // whatever scaling filter is used.
        const auto texture = backend.CreateTexture(MakeImage(4, 4, [&](int, int) { return c.texel; }));
        backend.BeginFrame(Color::black());
        backend.DrawTexture(*texture, {.destination = {4, 4, 8, 8}, .tint = c.tint});
        const Rgba got = PixelAt(backend.ReadPixels(), 8, 8);
        EXPECT_TRUE(got.Near(c.expected, 1)) << "texel " << c.texel << " tint " << c.tint.ToString() << ": " << got;
        // The picture covers 4 to 11 on both axes, so 8,8 lies inside it, while 2,2 lies outside
        // and must keep the clear colour.
        EXPECT_EQ(PixelAt(backend.ReadPixels(), 2, 2), kBlack);
    }
}

TEST(HeadlessDraw, RotationPivotAndFlipPlaceTheQuadrants) {
    struct Case {
        const char* name;
        float rotation;
        Vector2 pivot;
        TextureFlip flip;
        Vector2 boxAt;  // where the turned 20x20 picture lands
        Rgba topLeft, topRight, bottomLeft, bottomRight;
    };
    // Rotation is in degrees, positive clockwise, and the pivot is a fraction of the destination
    // box. About the centre the box stays at 40,40. About the top-left corner the corner stays put
    // and the picture swings round it: 90 degrees moves the box 20 to the left, to 20,40, and 180
    // degrees moves it left and up, to 20,20.
    const Case cases[] = {
        {"plain", 0, {0.5f, 0.5f}, TextureFlip::None, {40, 40}, kRed, kBlue, kGreen, kWhite},
        {"flip horizontal", 0, {0.5f, 0.5f}, TextureFlip::Horizontal, {40, 40}, kBlue, kRed, kWhite, kGreen},
        {"flip vertical", 0, {0.5f, 0.5f}, TextureFlip::Vertical, {40, 40}, kGreen, kWhite, kRed, kBlue},
        {"flip both", 0, {0.5f, 0.5f}, TextureFlip::Both, {40, 40}, kWhite, kGreen, kBlue, kRed},
        {"90 clockwise", 90, {0.5f, 0.5f}, TextureFlip::None, {40, 40}, kGreen, kRed, kWhite, kBlue},
        {"90 counter-clockwise", -90, {0.5f, 0.5f}, TextureFlip::None, {40, 40}, kBlue, kWhite, kRed, kGreen},
        {"180", 180, {0.5f, 0.5f}, TextureFlip::None, {40, 40}, kWhite, kGreen, kBlue, kRed},
        {"90 about top-left", 90, {0, 0}, TextureFlip::None, {20, 40}, kGreen, kRed, kWhite, kBlue},
        {"180 about top-left", 180, {0, 0}, TextureFlip::None, {20, 20}, kWhite, kGreen, kBlue, kRed},
    };
    for (const auto& c : cases) {
        HeadlessBackend backend({100, 100});
        const auto texture = backend.CreateTexture(Quadrants());
        backend.BeginFrame(Color::black());
        backend.DrawTexture(*texture,
                            {.destination = {40, 40, 20, 20}, .rotation = c.rotation, .pivot = c.pivot, .flip = c.flip});
        const auto image = backend.ReadPixels();
        const int x = static_cast<int>(c.boxAt.x);
        const int y = static_cast<int>(c.boxAt.y);
        // The samples sit 5 and 15 pixels into the box, in the middle of the 10-pixel quadrants,
        // so edge rounding after a turn cannot change which colour is read.
        EXPECT_EQ(PixelAt(image, x + 5, y + 5), c.topLeft) << c.name;
        EXPECT_EQ(PixelAt(image, x + 15, y + 5), c.topRight) << c.name;
        EXPECT_EQ(PixelAt(image, x + 5, y + 15), c.bottomLeft) << c.name;
        EXPECT_EQ(PixelAt(image, x + 15, y + 15), c.bottomRight) << c.name;
        // No quadrant is black, so the lit box spans the whole turned picture. A width other than
        // 20 would mean the turn had stretched it, cut it or spilled over an edge.
        EXPECT_EQ(render_test::LitBox(image).width(), 20) << c.name;
    }
}

TEST(HeadlessDraw, SourceRectangleDrawsOnlyThatPart) {
    HeadlessBackend backend({40, 40});
    const auto texture = backend.CreateTexture(Quadrants());
    backend.BeginFrame(Color::black());
    // The source rectangle picks just the white quadrant and stretches it three times, from 10x10
    // to 30x30.
    backend.DrawTexture(*texture, {.destination = {0, 0, 30, 30}, .source = Rect{10, 10, 10, 10}});
    const auto image = backend.ReadPixels();
    // Samples near two opposite corners are both white, so the stretch neither shows the other
    // quadrants nor blends their colours in at the edge. Pixel 31,31 is past the destination,
    // which ends at 29.
    EXPECT_EQ(PixelAt(image, 1, 1), kWhite);
    EXPECT_EQ(PixelAt(image, 28, 28), kWhite);
    EXPECT_EQ(PixelAt(image, 31, 31), kBlack);
}

TEST(HeadlessDraw, EmptyDestinationDrawsNothing) {
    HeadlessBackend backend({16, 16});
    const auto texture = backend.CreateTexture(Quadrants());
    backend.BeginFrame(Color::black());
    backend.DrawTexture(*texture, {.destination = {4, 4, 0, 8}});
    // A negative size counts as empty and is not turned into a rectangle reaching the other way.
    // Otherwise this one would cover rows 0 to 3 of the output.
    backend.DrawTexture(*texture, {.destination = {4, 4, 8, -8}});
    backend.FillRect({0, 0, -4, 4}, Color::red());
    // LitBox returns width 0 only when every pixel is black, so this single check covers all three
    // draws.
    EXPECT_EQ(render_test::LitBox(backend.ReadPixels()).width(), 0);
}

TEST(HeadlessDraw, TextureOfAnotherBackendIsRefused) {
    HeadlessBackend first({8, 8});
    HeadlessBackend second({8, 8});
    const auto texture = first.CreateTexture(Quadrants());
    second.BeginFrame(Color::black());
    // A texture can be drawn only by the backend that created it. Here both backends are alive and
    // equal in size, so ownership is the only thing left to refuse.
    EXPECT_THROW(second.DrawTexture(*texture, {.destination = {0, 0, 8, 8}}), std::invalid_argument);
}

TEST(HeadlessDraw, TextureMayOutliveItsBackend) {
    // Declared outside the inner scope so that the handle is still held when the backend is
    // destroyed.
    std::shared_ptr<engine::TextureHandle> texture;
    {
        HeadlessBackend backend({8, 8});
        texture = backend.CreateTexture(Quadrants());
    }
    EXPECT_EQ(texture->width(), 20);
    // With its backend gone the handle must not match a null renderer either, or it would seem to
    // belong to a backend that has none. Its size can still be read.
    EXPECT_FALSE(texture->BelongsTo(nullptr));
    texture.reset();  // must not touch the freed renderer (AddressSanitizer watches)
}

TEST(HeadlessDraw, BadSizesAreRefused) {
    // Both sides must be positive: a zero width and a negative height are each refused in the
    // constructor. A default-made Texture, which holds no picture, is refused by CreateTexture in
    // the same way.
    EXPECT_THROW(HeadlessBackend({0, 10}), std::invalid_argument);
    EXPECT_THROW(HeadlessBackend({10, -1}), std::invalid_argument);
    HeadlessBackend backend({8, 8});
    EXPECT_THROW(backend.CreateTexture(engine::Texture()), std::invalid_argument);
}

TEST(HeadlessDraw, DefaultOutputIsPortrait) {
    HeadlessBackend backend;
    // SoftwareWindowMatchesHeadlessPixels relies on this default: it compares a default headless
    // backend with a 540x960 window byte for byte.
    EXPECT_EQ(backend.OutputSize(), (PixelSize{540, 960}));
}

}  // namespace
