// Simple images: sprites stretched or fitted, plain colours, turned and mirrored with their element.
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/ui/UiFixture.h"

using engine::Color;
using engine::Image;
using render_test::LitBox;
using render_test::PixelAt;
using render_test::kBlue;
using render_test::kRed;
using render_test::Rgba;
using ui_test::UiTest;

namespace {

// 20x10, red left half and blue right half.
engine::Sprite Halves() {
    // Columns 0 to 9 are red and 10 to 19 blue, so a stretched or mirrored picture can be told by
    // sampling one pixel on each side of its middle.
    auto texture = std::make_shared<const engine::Texture>(
        render_test::MakeImage(20, 10, [](int x, int) { return x < 10 ? kRed : kBlue; }));
    return engine::Sprite::Create(texture, {0.5f, 0.5f});
}

}  // namespace

TEST_F(UiTest, SpriteStretchesOverTheRectangleAndIsTinted) {
    Image& image = AddImage("Picture", root(), {.sizeDelta = {400, 400}}, Color::white());
    image.SetSprite(Halves());
    auto frame = Frame();
    // 400 units at half scale: 200 pixels around the centre (270, 480).
    const auto box = LitBox(frame);
    EXPECT_EQ(box.left, 170);
    EXPECT_EQ(box.right, 370);
    EXPECT_EQ(box.top, 380);
    EXPECT_EQ(box.bottom, 580);
    // The square runs from 170 to 370 with its middle at 270, so x 200 falls in the red half and x
    // 340 in the blue one.
    EXPECT_EQ(PixelAt(frame, 200, 480), kRed);
    EXPECT_EQ(PixelAt(frame, 340, 480), kBlue);

    image.SetColor(Color(1, 1, 1, 0.5f));
    // A new frame is needed to see the change. At half opacity over black, red 255 comes out as
    // about 128, and the tolerance of 1 allows for rounding.
    EXPECT_TRUE(PixelAt(Frame(), 200, 480).Near({128, 0, 0, 255}, 1));
}

TEST_F(UiTest, PreserveAspectFitsTheSpriteByThePivot) {
    Image& image = AddImage("Picture", root(), {.pivot = {0.5f, 0}, .sizeDelta = {400, 400}}, Color::white());
    image.SetSprite(Halves());
    // The square is 200 pixels wide, so the 2:1 sprite becomes 200 by 100. With the bottom pivot
    // the element rises from y 480 to 280, and the picture fills its lower part, 380 to 480.
    image.SetPreserveAspect(true);
    // 2:1 in a square whose pivot is at its bottom: the picture keeps to the bottom half.
    const auto box = LitBox(Frame());
    EXPECT_EQ(box.left, 170);
    EXPECT_EQ(box.right, 370);
    EXPECT_EQ(box.top, 380);
    EXPECT_EQ(box.bottom, 480);

    // The size now comes from the texture, one unit per pixel: 20 by 10.
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().sizeDelta(), (engine::Vector2{20, 10}));
}

TEST_F(UiTest, ColourImagesTurnAndSpritesMirrorWithTheElement) {
    Image& bar = AddImage("Bar", root(), {.sizeDelta = {400, 100}}, Color::white());
    // At half scale the bar is 200 by 50 pixels; a quarter turn swaps these to 50 wide and 200
    // high around the same centre.
    bar.transform().SetLocalRotation(90);
    auto box = LitBox(Frame());
    EXPECT_NEAR(box.width(), 50, 1);
    EXPECT_NEAR(box.height(), 200, 1);
    EXPECT_NEAR((box.left + box.right) / 2.0, 270, 1);

    // The rotation is undone first, so that the swapped colours below come from the mirroring
    // alone.
    bar.transform().SetLocalRotation(0);
    bar.SetSprite(Halves());
    // A negative x scale flips the sprite about its pivot: blue now shows on the left and red on
    // the right, and the image is still drawn.
    bar.transform().SetLocalScale({-1, 1, 1});
    const auto frame = Frame();
    EXPECT_EQ(PixelAt(frame, 200, 480), kBlue);
    EXPECT_EQ(PixelAt(frame, 340, 480), kRed);
}

TEST_F(UiTest, DrawingFollowsHierarchyOrderAndCanvasesTheirSortingOrder) {
    AddImage("Back", root(), {.sizeDelta = {400, 400}}, Color::red());
    auto& front = AddImage("Front", root(), {.sizeDelta = {200, 200}}, Color::blue());
    EXPECT_EQ(PixelAt(Frame(), 270, 480), kBlue);
    // The first sibling is drawn first, so the larger red image now covers the small blue one
    // completely.
    front.transform().SetAsFirstSibling();
    EXPECT_EQ(PixelAt(Frame(), 270, 480), kRed);

    auto& overlayObject = engine::GameObject::Create("Overlay");
    auto& overlay = overlayObject.AddComponent<engine::Canvas>();
    overlayObject.AddComponent<engine::CanvasScaler>();
    AddImage("Cover", overlayObject.transform(), {.sizeDelta = {100, 100}}, Color::green());
    // Below the main canvas the green image is hidden behind the red one, although its canvas was
    // made later.
    overlay.SetSortingOrder(-1);
    EXPECT_EQ(PixelAt(Frame(), 270, 480), kRed);
    overlay.SetSortingOrder(1);
    EXPECT_EQ(PixelAt(Frame(), 270, 480), (Rgba{0, 255, 0, 255}));

    // An inactive canvas is not drawn, so the red image beneath shows again even though the
    // overlay still has the higher order.
    overlayObject.SetActive(false);
    EXPECT_EQ(PixelAt(Frame(), 270, 480), kRed);
}
