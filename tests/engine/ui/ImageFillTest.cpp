// Filled images draw the expected share of their rectangle, cut from the right part of their sprite.
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "tests/engine/ui/UiFixture.h"

using engine::Color;
using engine::Image;
using render_test::LitBox;
using render_test::PixelAt;
using render_test::kBlack;
using render_test::kBlue;
using render_test::kGreen;
using render_test::kRed;
using render_test::kWhite;
using render_test::Rgba;
using ui_test::UiTest;

namespace {

// 400x200 canvas units at (100, 100): output pixels x 50..250, y 810..910 at half scale.
constexpr ui_test::Layout kImageLayout{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0},
                                       .anchoredPosition = {100, 100}, .sizeDelta = {400, 200}};

// 20x20: red upper left, blue upper right, green lower left, white lower right.
engine::Sprite Quadrants() {
    // MakeImage's y counts from the top here, so rows 0 to 9 form the upper half, while canvas y
    // counts from the bottom.
    auto texture = std::make_shared<const engine::Texture>(render_test::MakeImage(20, 20, [](int x, int y) {
        if (y < 10) return x < 10 ? kRed : kBlue;
        return x < 10 ? kGreen : kWhite;
    }));
    return engine::Sprite::Create(texture, {0.5f, 0.5f});
}

// Filled builds one image at kImageLayout and Quarters reads the drawn frame back. Everything goes
// through the rendered pixels, so the expected numbers below are output pixels, not canvas units.
class ImageFillTest : public UiTest {
protected:
    // Adds another white image under the root on each call and leaves the earlier ones in place. A
    // test that loops over cases therefore has to destroy the image's game object before the next
    // call, or both would be drawn into the same frame. The reference is valid until then.
    Image& Filled(Image::FillMethod method, int origin, float amount, bool clockwise = true) {
        Image& image = AddImage("Fill", root(), kImageLayout, Color::white());
        image.SetType(Image::Type::Filled);
        image.SetFillMethod(method);
        image.SetFillOrigin(origin);
        image.SetFillClockwise(clockwise);
        image.SetFillAmount(amount);
        return image;
    }

    // Centres of the lower-left, upper-left, upper-right and lower-right quarters.
    static std::array<Rgba, 4> Quarters(const engine::Texture& frame) {
        // The rectangle's middle is at pixel (150, 860), which puts the quarter centres at x 100
        // and 200 and y 835 and 885. Pixel y grows downwards, so 885 is the lower row. The order
        // runs clockwise from the lower left and has to match Case::quarters.
        return {PixelAt(frame, 100, 885), PixelAt(frame, 100, 835), PixelAt(frame, 200, 835),
                PixelAt(frame, 200, 885)};
    }
};

}  // namespace

TEST_F(ImageFillTest, LinearFillsCoverTheirShareFromTheOrigin) {
    struct Case {
        std::string name;
        Image::FillMethod method;
        int origin;
        float amount;
        render_test::Box expected;
    };
    using M = Image::FillMethod;
    // The rectangle is 200 by 100 pixels. A quarter of the width is 50, giving x 50..100 from the
    // left or 200..250 from the right. Half the height is 50, giving y 860..910 from the bottom,
    // because pixel y grows downwards. The last three rows before the end of the table and the
    // final one pin the clamping to 0..1.
    const Case cases[] = {
        {"horizontal from the left, a quarter", M::Horizontal, 0, 0.25f, {50, 810, 100, 910}},
        {"horizontal from the right, a quarter", M::Horizontal, 1, 0.25f, {200, 810, 250, 910}},
        {"vertical from the bottom, a half", M::Vertical, 0, 0.5f, {50, 860, 250, 910}},
        {"vertical from the top, a half", M::Vertical, 1, 0.5f, {50, 810, 250, 860}},
        {"full", M::Horizontal, 0, 1.0f, {50, 810, 250, 910}},
        {"above one is full", M::Vertical, 0, 3.0f, {50, 810, 250, 910}},
        {"nothing", M::Horizontal, 0, 0.0f, {}},
        {"below zero is nothing", M::Vertical, 1, -1.0f, {}},
    };
    for (const Case& c : cases) {
        Image& image = Filled(c.method, c.origin, c.amount);
        // Rows that draw nothing expect a default Box, so LitBox has to report those same edges
        // for a frame without lit pixels.
        const auto box = LitBox(Frame());
        EXPECT_EQ(box.left, c.expected.left) << c.name;
        EXPECT_EQ(box.top, c.expected.top) << c.name;
        EXPECT_EQ(box.right, c.expected.right) << c.name;
        EXPECT_EQ(box.bottom, c.expected.bottom) << c.name;
        // All cases share one canvas. The image goes at once, so that the next frame shows the
        // next case alone.
        engine::Object::DestroyImmediate(image.gameObject());
    }
}

TEST_F(ImageFillTest, RadialFillSweepsFromItsOriginInItsDirection) {
    struct Case {
        std::string name;
        Image::Origin360 origin;
        bool clockwise;
        float amount;
        // Lit or not: lower left, upper left, upper right, lower right.
        std::array<bool, 4> quarters;
    };
    using O = Image::Origin360;
    // The sweep starts at the direction from the centre to the origin side. From the bottom,
    // clockwise leads to the left side first, so 90 degrees cover the lower left quarter. An
    // amount of 0.3 is 108 degrees, 18 past the left side, while the centre of the upper left
    // quarter lies about 27 degrees past it on this 2:1 rectangle, so that sample stays dark.
    const Case cases[] = {
        {"bottom, clockwise, a quarter", O::Bottom, true, 0.25f, {true, false, false, false}},
        {"bottom, counter-clockwise, a quarter", O::Bottom, false, 0.25f, {false, false, false, true}},
        {"bottom, clockwise, a half", O::Bottom, true, 0.5f, {true, true, false, false}},
        {"top, clockwise, a half", O::Top, true, 0.5f, {false, false, true, true}},
        {"right, clockwise, a quarter", O::Right, true, 0.25f, {false, false, false, true}},
        {"left, clockwise, three quarters", O::Left, true, 0.75f, {false, true, true, true}},
        {"bottom, clockwise, just over a quarter", O::Bottom, true, 0.3f, {true, false, false, false}},
        {"full", O::Top, false, 1.0f, {true, true, true, true}},
        {"empty", O::Top, true, 0.0f, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        // SetFillOrigin takes a plain int because the meaning of the origin depends on the fill
        // method: the linear cases above pass 0 and 1 for their two sides.
        Image& image = Filled(Image::FillMethod::Radial360, static_cast<int>(c.origin), c.amount, c.clockwise);
        const auto quarters = Quarters(Frame());
        for (int q = 0; q < 4; ++q) {
            // Lit means exactly white, so a sample that is partly covered by an edge would count
            // as dark. The quarter centres keep clear of the edges of the cases above.
            EXPECT_EQ(quarters[q] == kWhite, c.quarters[q]) << c.name << ", quarter " << q << ": " << quarters[q];
        }
        engine::Object::DestroyImmediate(image.gameObject());
    }
}

TEST_F(ImageFillTest, RadialHalfSplitsTheRectangleThroughItsMiddle) {
    // Clockwise is the default, so half a turn from the bottom covers the left half: x 50..150 of
    // 50..250 at full height. The bounding box also catches spill across the middle, which four
    // sample points could miss.
    Filled(Image::FillMethod::Radial360, static_cast<int>(Image::Origin360::Bottom), 0.5f);
    const auto box = LitBox(Frame());
    EXPECT_EQ(box.left, 50);
    EXPECT_EQ(box.right, 150);
    EXPECT_EQ(box.top, 810);
    EXPECT_EQ(box.bottom, 910);
}

TEST_F(ImageFillTest, FillsCutTheMatchingPartOfTheSprite) {
    struct Case {
        std::string name;
        Image::FillMethod method;
        int origin;
        float amount;
        // Sampled inside the filled part, and the pixel just beyond it.
        int x, y;
        Rgba inside;
        int outsideX, outsideY;
    };
    using M = Image::FillMethod;
    // The 20x20 sprite covers 200x100 pixels, so one texel is 10 by 5 pixels. Pixel (220, 815)
    // falls on texel (17, 1), which is blue; if the left half of the sprite were shown there
    // instead, it would be texel (7, 1), which is red. The outside samples lie within the
    // rectangle but beyond the fill, such as x 140 against a fill that starts at x 150.
    const Case cases[] = {
        {"right half shows the right column", M::Horizontal, 1, 0.5f, 220, 815, kBlue, 140, 815},
        {"bottom half shows the bottom row", M::Vertical, 0, 0.5f, 60, 900, kGreen, 60, 840},
        {"radial quarter from the bottom shows the lower left", M::Radial360, 0, 0.25f, 70, 900, kGreen, 200, 900},
    };
    for (const Case& c : cases) {
        Image& image = Filled(c.method, c.origin, c.amount);
        // The sprite arrives after the fill is set up, so setting it has to leave the type, origin
        // and amount as they were.
        image.SetSprite(Quadrants());
        const auto frame = Frame();
        EXPECT_EQ(PixelAt(frame, c.x, c.y), c.inside) << c.name;
        EXPECT_EQ(PixelAt(frame, c.outsideX, c.outsideY), kBlack) << c.name;
        engine::Object::DestroyImmediate(image.gameObject());
    }
}
