// Anchors, pivots and sizes place rectangles on the canvas, and the canvas scales them onto the output.
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/engine/ui/UiFixture.h"

using engine::PixelSize;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using render_test::LitBox;
using ui_test::Layout;
using ui_test::UiTest;
using ui_test::UiWorld;

namespace {

// The layout under test with its result at both canvas heights. Comparing the two columns shows
// which edges follow the canvas: anchors at the bottom keep their y, while those at the top move
// up by the extra 480 units.
struct LayoutCase {
    std::string name;
    // Laid out inside this parent first, when given.
    std::optional<Layout> parent;
    Layout layout;
    // Canvas units, lower-left corner, on a 1080x1920 and on a 1080x2400 canvas.
    Rect expectedTall;
    Rect expectedTaller;
};

// Takes the rectangle from its lower left and upper right corners, which is right for the
// unrotated layouts used here.
Rect CanvasRect(const RectTransform& rect) {
    const auto corners = rect.GetCanvasCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.width, expected.width, tolerance) << what;
    EXPECT_NEAR(actual.height, expected.height, tolerance) << what;
}

}  // namespace

TEST(RectTransformLayout, AnchorsPivotsAndSizesAtTwoWindowSizes) {
    // An edge is the anchor point plus the anchored position, less the pivot's share of the size.
    // For "centre, pivot upper left" the point (540, 960) is the upper left corner, so the bottom
    // is at 860. On stretched anchors sizeDelta is added to the anchored span: 1080 - 40 = 1040,
    // inset by 20 on each side. In "centre of a corner panel" the parent covers x 0..400 and y
    // 1720..1920, so the child's centre is (210, 1820) and its corner (160, 1770).
    const LayoutCase cases[] = {
        {"centre", {}, {.sizeDelta = {200, 100}}, {440, 910, 200, 100}, {440, 1150, 200, 100}},
        {"centre, pivot upper left", {}, {.pivot = {0, 1}, .sizeDelta = {200, 100}}, {540, 860, 200, 100},
         {540, 1100, 200, 100}},
        {"lower-left corner", {}, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0},
                                   .anchoredPosition = {10, 20}, .sizeDelta = {100, 50}},
         {10, 20, 100, 50}, {10, 20, 100, 50}},
        {"upper-right corner", {}, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1},
                                    .anchoredPosition = {-10, -20}, .sizeDelta = {100, 50}},
         {970, 1850, 100, 50}, {970, 2330, 100, 50}},
        {"stretched with insets", {}, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-40, -60}},
         {20, 30, 1040, 1860}, {20, 30, 1040, 2340}},
        {"top strip", {}, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1},
                           .anchoredPosition = {0, -10}, .sizeDelta = {0, 200}},
         {0, 1710, 1080, 200}, {0, 2190, 1080, 200}},
        {"vertical half, stretched", {}, {.anchorMin = {0.25f, 0}, .anchorMax = {0.75f, 0.5f}, .sizeDelta = {0, 0}},
         {270, 0, 540, 960}, {270, 0, 540, 1200}},
        {"lower-right of an inset panel",
         Layout{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-200, -200}},
         {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .sizeDelta = {50, 50}},
         {930, 100, 50, 50}, {930, 100, 50, 50}},
        {"centre of a corner panel",
         Layout{.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .sizeDelta = {400, 200}},
         {.anchoredPosition = {10, 0}, .sizeDelta = {100, 100}},
         {160, 1770, 100, 100}, {160, 2250, 100, 100}},
    };
    struct Window {
        PixelSize output;
        float pixelsPerUnit;
    };
    // Both outputs give a canvas 1080 units wide: 540 / 0.5 and 1080 / 1. Only the height differs,
    // 1920 against 2400 units.
    const Window windows[] = {{{540, 960}, 0.5f}, {{1080, 2400}, 1.0f}};

    for (const Window& window : windows) {
        UiWorld world(window.output);
        world.Frame();
        const float canvasHeight = static_cast<float>(window.output.height) / window.pixelsPerUnit;
        for (const LayoutCase& c : cases) {
            const std::string what = c.name + " at " + std::to_string(window.output.width) + "x" +
                                     std::to_string(window.output.height);
            // Points at the root or at the case's own parent panel; the clean-up at the end of the
            // loop depends on which of the two it is.
            engine::Transform* parent = &world.root();
            if (c.parent) parent = &UiWorld::AddElement("Parent", *parent, *c.parent).transform();
            auto& image = UiWorld::AddImage(c.name, *parent, c.layout, engine::Color::white());
            // The column is picked by the output height, and any height other than 960 gets
            // expectedTaller. Another window needs a column of its own unless its canvas is also
            // 2400 units high.
            const Rect expected = window.output.height == 960 ? c.expectedTall : c.expectedTaller;

            ExpectRectNear(CanvasRect(image.rectTransform()), expected, 0.01f, what);
            // The parent is a bare element that draws nothing, so the lit pixels belong to the
            // image alone.
            const auto box = LitBox(world.Frame());
            const float ppu = window.pixelsPerUnit;
            // Canvas y runs up and pixel y runs down, so the box's top comes from the rectangle's
            // upper edge. For "centre" at 540x960 that is (1920 - 1010) x 0.5 = 455, with x 220,
            // width 100 and height 50. The tolerance allows each value to be one pixel off.
            ExpectRectNear({static_cast<float>(box.left), static_cast<float>(box.top),
                            static_cast<float>(box.width()), static_cast<float>(box.height())},
                           {expected.x * ppu, (canvasHeight - expected.yMax()) * ppu, expected.width * ppu,
                            expected.height * ppu},
                           1.0f, what + " (pixels)");
            // Removing the parent takes the image with it. The root must stay, since the remaining
            // cases in this window use it.
            engine::Object::DestroyImmediate(parent == &world.root() ? image.gameObject() : parent->gameObject());
        }
    }
}

TEST_F(UiTest, OffsetsAndSizeWithCurrentAnchorsKeepTheOtherEdge) {
    auto& rect = AddElement("Panel", root(), {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}});
    // The offsets are the distances of the lower left and upper right corners from their anchors.
    // Each call has to leave the opposite corner alone, so the width ends as 1080 - 10 - 30 and
    // the height as 1920 - 20 - 40.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    EXPECT_EQ(rect.rect().width, 1080 - 40);
    EXPECT_EQ(rect.rect().height, 1920 - 60);
    EXPECT_EQ(rect.offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rect.offsetMax(), (Vector2{-30, -40}));

    auto& fixed = AddElement("Fixed", root(), {.anchorMin = {0, 0}, .anchorMax = {0.5f, 0}, .sizeDelta = {0, 100}});
    // The anchors span half the canvas width, 540 units. Reaching 300 takes a sizeDelta of -240,
    // because sizeDelta is relative to that span.
    fixed.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_EQ(fixed.rect().width, 300);
    EXPECT_EQ(fixed.sizeDelta().x, 300 - 540);
}

TEST_F(UiTest, LocalAndCanvasPositionsConvertThroughTheAnchors) {
    auto& panel = AddElement("Panel", root(), {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0},
                                               .anchoredPosition = {100, 200}, .sizeDelta = {400, 400}});
    // Anchored to the panel's upper right corner: (100 + 400, 200 + 400) on the canvas.
    auto& child = AddElement("Child", panel.transform(), {.anchorMin = {1, 1}, .anchorMax = {1, 1}});

    EXPECT_EQ(child.canvasPosition(), (Vector2{500, 600}));
    // The local position is measured from the parent's pivot, its lower-left corner here.
    EXPECT_EQ(engine::Vector2(child.localPosition()), (Vector2{400, 400}));
    // Local (0, 0) is the panel's lower left corner, 400 units left of and below the child's
    // anchor, hence (-400, -400). The z value has no counterpart in the anchored position and has
    // to be kept beside it.
    child.SetLocalPosition({0, 0, -5});
    EXPECT_EQ(child.anchoredPosition(), (Vector2{-400, -400}));
    EXPECT_EQ(child.transform().localPosition().z, -5);

    // (150, 250) is (50, 50) from the panel's corner, and 50 - 400 = -350.
    child.SetCanvasPosition({150, 250});
    EXPECT_EQ(child.anchoredPosition(), (Vector2{-350, -350}));

    // The panel scales about its pivot at (100, 200), so the child's offset of (50, 50) becomes
    // (100, 100). Its extent doubles too: the edges now lie 100 units from its centre, between the
    // two points tested below.
    panel.transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(child.canvasPosition(), (Vector2{200, 300}));
    EXPECT_TRUE(child.ContainsCanvasPoint({200 + 99, 300 + 99}));
    EXPECT_FALSE(child.ContainsCanvasPoint({200 + 101, 300}));
}

TEST_F(UiTest, TurnedParentsTurnTheirChildren) {
    auto& wheel = AddElement("Wheel", root(), {.sizeDelta = {400, 400}});
    auto& marker = AddElement("Marker", wheel.transform(), {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f},
                                                             .pivot = {1, 0.5f}, .sizeDelta = {40, 20}});
    // Positive angles turn counter-clockwise. The marker's pivot goes from (200, 0) to (0, 200)
    // relative to the centre, and its body, which reached 40 units inwards from the right edge,
    // now reaches down from the top. The point (190, 0) was inside it before the turn and must not
    // be afterwards.
    wheel.transform().SetLocalRotation(90);
    // The marker at the wheel's right edge swings up to its top edge.
    const Vector2 centre{540, 960};
    EXPECT_EQ(marker.canvasPosition(), (centre + Vector2{0, 200}));
    EXPECT_TRUE(marker.ContainsCanvasPoint(centre + Vector2{0, 190}));
    EXPECT_FALSE(marker.ContainsCanvasPoint(centre + Vector2{190, 0}));
}
