// A sprite renderer lands where its transform, pivot, scale, rotation and flips put it, in its colour.
#include "engine/graphics/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "tests/engine/graphics/GraphicsFixture.h"

using engine::Color;
using engine::SpriteDrawMode;
using engine::Vector2;
using engine::Vector3;
using graphics_test::GraphicsTest;
using graphics_test::kBlack;
using graphics_test::kBlue;
using graphics_test::kGreen;
using graphics_test::kRed;
using graphics_test::kWhite;
using graphics_test::QuadrantSprite;
using graphics_test::SolidSprite;
using render_test::LitBox;
using render_test::PixelAt;
using render_test::Rgba;

namespace {

// Draws sprites through the fixture's camera and checks the resulting frame, either by the box of
// lit pixels or by the colour at chosen points. A test sets up a renderer, changes its transform
// or settings, and calls Frame() to get a new picture of the scene. One world unit covers 10
// pixels, the world origin falls on pixel (50, 50), and world y runs up while pixel y runs down.
// The last test skips drawing and asks the renderer for its bounds and hit tests in world units.
class SpriteRendererDraw : public GraphicsTest {};

// The 20 pixel sprite is 2 units wide. At position (1, 2) its centre goes 10 pixels right and 20
// up, from (50, 50) to (60, 30), which gives the box 50, 20, 70, 40. Moving the camera shifts the
// picture the opposite way: camera (-2, 1) puts the sprite 20 pixels right and 10 down.
TEST_F(SpriteRendererDraw, LandsAtTransformPivotAndScaleThroughTheCamera) {
    struct Case {
        const char* what;
        Vector3 position;
        Vector2 pivot;
        Vector3 scale;
        Vector3 cameraPosition;
        render_test::Box box;
    };
    const Case cases[] = {
        {"centred at the origin", {0, 0}, {0.5f, 0.5f}, {1, 1, 1}, {0, 0}, {40, 40, 60, 60}},
        {"moved right and up", {1, 2}, {0.5f, 0.5f}, {1, 1, 1}, {0, 0}, {50, 20, 70, 40}},
        {"pivot at the lower-left", {0, 0}, {0, 0}, {1, 1, 1}, {0, 0}, {50, 30, 70, 50}},
        {"pivot at the top-right", {0, 0}, {1, 1}, {1, 1, 1}, {0, 0}, {30, 50, 50, 70}},
        {"scaled unevenly", {0, 0}, {0.5f, 0.5f}, {2, 0.5f, 1}, {0, 0}, {30, 45, 70, 55}},
        {"camera moved left and up", {0, 0}, {0.5f, 0.5f}, {1, 1, 1}, {-2, 1}, {60, 50, 80, 70}},
        {"mirrored by a negative scale about its pivot", {0, 0}, {0, 0}, {-1, 1, 1}, {0, 0}, {30, 30, 50, 50}},
    };
    for (const Case& c : cases) {
        engine::SpriteRenderer& sprite = AddSprite(SolidSprite(kWhite, 20, c.pivot), c.position);
        sprite.transform().SetLocalScale(c.scale);
        // The camera outlives the cases, so its position is set in each of them, even when it is
        // the origin.
        camera_->transform().SetPosition(c.cameraPosition);
        const render_test::Box box = LitBox(Frame());
        EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}),
                  (std::array{c.box.left, c.box.top, c.box.right, c.box.bottom}))
            << c.what;
        // The sprite must be gone before the next Frame(), or the lit box would span two sprites.
        // The reference is dead after this line.
        engine::Object::DestroyImmediate(sprite.gameObject());
    }
}

// The quadrants have four different colours, so a wrong turn direction or a flip on the wrong axis
// shows. A quarter turn left carries the top-right colour to the top-left: blue, white, red,
// green, read row by row.
TEST_F(SpriteRendererDraw, RotationTurnsCounterClockwiseAndFlipsMirrorTheTexels) {
    struct Case {
        const char* what;
        float rotation;
        bool flipX;
        bool flipY;
        Rgba topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"as drawn", 0, false, false, kRed, kBlue, kGreen, kWhite},
        {"quarter turn left", 90, false, false, kBlue, kWhite, kRed, kGreen},
        {"flipped in x", 0, true, false, kBlue, kRed, kWhite, kGreen},
        {"flipped in y", 0, false, true, kGreen, kWhite, kRed, kBlue},
        {"half turn", 180, false, false, kWhite, kGreen, kBlue, kRed},
    };
    engine::SpriteRenderer& sprite = AddSprite(QuadrantSprite());
    for (const Case& c : cases) {
        // One sprite serves all the cases, so rotation and both flips are written each time and
        // nothing is left over from the case before.
        sprite.transform().SetRotation(c.rotation);
        sprite.SetFlipX(c.flipX);
        sprite.SetFlipY(c.flipY);
        const engine::Texture frame = Frame();
        // Pixels 44 and 55 have their centres 5.5 pixels either side of 50, so the four samples
        // sit evenly around the pivot, away from the seams between quadrants.
        EXPECT_EQ(PixelAt(frame, 44, 44), c.topLeft) << c.what;
        EXPECT_EQ(PixelAt(frame, 55, 44), c.topRight) << c.what;
        EXPECT_EQ(PixelAt(frame, 44, 55), c.bottomLeft) << c.what;
        EXPECT_EQ(PixelAt(frame, 55, 55), c.bottomRight) << c.what;
    }
}

TEST_F(SpriteRendererDraw, ColourAndPoseTintMultiplyTheTexels) {
    engine::SpriteRenderer& sprite = AddSprite(SolidSprite(kWhite));
    sprite.SetColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_TRUE(PixelAt(Frame(), 50, 50).Near({255, 128, 0, 255}, 1));
    // The tint multiplies the renderer's colour and does not replace it: (1, 0.5, 0, 1) times (0,
    // 1, 1, 0.5) is (0, 0.5, 0, 0.5). Blended over black, green becomes 0.5 * 0.5 * 255, about 64.
    sprite.SetPose({.tint = Color(0.0f, 1.0f, 1.0f, 0.5f)});
    // Half alpha over black.
    EXPECT_TRUE(PixelAt(Frame(), 50, 50).Near({0, 64, 0, 255}, 1)) << PixelAt(Frame(), 50, 50);
}

// The object's scale applies to the pose offset too: 1 unit times 2 moves the centre 20 pixels, to
// x 70. The two scales multiply to 1, so the box stays 20 pixels wide, from 60 to 80.
TEST_F(SpriteRendererDraw, PoseOffsetMovesInTheObjectsOwnSpace) {
    engine::SpriteRenderer& sprite = AddSprite(SolidSprite(kWhite));
    sprite.transform().SetLocalScale({2, 2, 1});
    sprite.SetPose({.offset = {1, 0}, .scale = {0.5f, 0.5f}});
    const render_test::Box box = LitBox(Frame());
    EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}), (std::array{60, 40, 80, 60}));
}

TEST_F(SpriteRendererDraw, SlicedModeStretchesToItsSize) {
    engine::SpriteRenderer& sprite = AddSprite(SolidSprite(kWhite));
    sprite.SetDrawMode(SpriteDrawMode::Sliced);
    // Until a size is set, sliced mode reports the sprite's own size, 20 pixels or 2 units a side.
    EXPECT_EQ(sprite.size(), (Vector2{2, 2}));
    // The size is in world units: 4 by 1 gives 40 by 10 pixels around the centre.
    sprite.SetSize({4, 1});
    const render_test::Box box = LitBox(Frame());
    EXPECT_EQ((std::array{box.left, box.top, box.right, box.bottom}), (std::array{30, 45, 70, 55}));
}

TEST_F(SpriteRendererDraw, InactiveDisabledOrEmptyRenderersDrawNothing) {
    engine::SpriteRenderer& sprite = AddSprite(SolidSprite(kWhite));
    sprite.gameObject().SetActive(false);
    EXPECT_EQ(LitBox(Frame()).width(), 0);
    sprite.gameObject().SetActive(true);
    sprite.SetEnabled(false);
    EXPECT_EQ(LitBox(Frame()).width(), 0);
    sprite.SetEnabled(true);
    // Drawing again here shows that the empty frames above came from the two switches and not from
    // a lost sprite.
    EXPECT_EQ(LitBox(Frame()).width(), 20);
    // The component stays enabled on an active object; having no sprite is enough to draw nothing.
    sprite.SetSprite(std::nullopt);
    EXPECT_EQ(LitBox(Frame()).width(), 0);
}

TEST_F(SpriteRendererDraw, ParentInactiveHidesTheChild) {
    engine::GameObject& parent = engine::GameObject::Create("Parent");
    engine::GameObject& child = engine::GameObject::Create("Child", parent.transform());
    child.AddComponent<engine::SpriteRenderer>(SolidSprite(kWhite));
    // The child's own active flag is not touched; only its parent is switched off.
    parent.SetActive(false);
    EXPECT_EQ(LitBox(Frame()).width(), 0);
}

TEST_F(SpriteRendererDraw, InstantiatedCopyDrawsOnItsOwn) {
    engine::SpriteRenderer& original = AddSprite(SolidSprite(kWhite), {-2, 0});
    engine::SpriteRenderer& copy = engine::Object::Instantiate(original);
    // Moving the copy must leave the original at x -2, pixel 30. The black pixel midway shows two
    // separate sprites and not one wide one.
    copy.transform().SetPosition({2, 0});
    const engine::Texture frame = Frame();
    EXPECT_EQ(PixelAt(frame, 30, 50), kWhite);
    EXPECT_EQ(PixelAt(frame, 70, 50), kWhite);
    EXPECT_EQ(PixelAt(frame, 50, 50), kBlack);
}

TEST_F(SpriteRendererDraw, BoundsAndPointTestsFollowRotationAndMirroring) {
    engine::SpriteRenderer& sprite = AddSprite(SolidSprite(kWhite, 20, {0, 0}), {1, 1});
    // With the pivot at the lower-left corner and position (1, 1), the 2 unit sprite scaled by (2,
    // 1) covers x 1 to 5 and y 1 to 3.
    sprite.transform().SetLocalScale({2, 1, 1});
    EXPECT_TRUE(sprite.ContainsPoint({4.9f, 2.9f}));
    EXPECT_FALSE(sprite.ContainsPoint({0.9f, 1.5f}));
    const engine::Rect flat = sprite.bounds();
    EXPECT_EQ((std::array{flat.x, flat.y, flat.width, flat.height}), (std::array{1.0f, 1.0f, 4.0f, 2.0f}));

    // The quarter turn goes about the pivot at (1, 1): the 4 unit width now points up and the 2
    // unit height points left, so x runs from -1 to 1 and y from 1 to 5. The bounds are compared
    // with a tolerance because the sine and cosine of 90 degrees are not exact in floats.
    sprite.transform().SetRotation(90);
    EXPECT_TRUE(sprite.ContainsPoint({0.0f, 4.0f}));
    EXPECT_FALSE(sprite.ContainsPoint({2.0f, 2.0f}));
    const engine::Rect turned = sprite.bounds();
    EXPECT_NEAR(turned.x, -1.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-5f);
    EXPECT_NEAR(turned.width, 2.0f, 1e-5f);
    EXPECT_NEAR(turned.height, 4.0f, 1e-5f);

    sprite.transform().SetRotation(0);
    // The flip mirrors about the pivot, not the sprite's middle, so the area moves to x -3 to 1.
    // Points that were inside, such as (2, 1.5), now miss.
    sprite.SetFlipX(true);
    EXPECT_TRUE(sprite.ContainsPoint({-2.0f, 1.5f}));
    EXPECT_FALSE(sprite.ContainsPoint({2.0f, 1.5f}));
}

}  // namespace
