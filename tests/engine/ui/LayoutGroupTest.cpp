// Layout groups line children up with padding, spacing, alignment and sizes; size fitters grow to the content.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using engine::LayoutElement;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using ui_test::UiTest;

namespace {

// A 600x400 panel in the middle of the canvas: x 240..840, y 760..1160.
class LayoutGroupTest : public UiTest {
protected:
    // The default anchors and pivot centre the panel, so when a size fitter changes its height,
    // the top and bottom edges both move.
    LayoutGroupTest() : panel_(AddElement("Panel", root(), {.sizeDelta = {600, 400}})) {}

    // Creation order is child order, which is the order in which the groups place the items.
    std::vector<RectTransform*> AddItems(int count, Vector2 size = {100, 50}) {
        std::vector<RectTransform*> items;
        for (int i = 0; i < count; ++i)
            items.push_back(&AddElement("Item" + std::to_string(i), panel_.transform(), {.sizeDelta = size}));
        return items;
    }

    // Left, bottom, width, height on the canvas.
    static std::vector<float> Box(const RectTransform& rect) {
        // Corner 0 is the lower left and corner 2 the upper right, which gives a true width and
        // height as long as the rectangle is not rotated.
        const auto corners = rect.GetCanvasCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    // Reads four values by index without a size check, so expected needs at least four.
    static void ExpectBox(const RectTransform& rect, std::vector<float> expected) {
        const auto box = Box(rect);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(box[i], expected[i], 0.01f) << rect.name() << " value " << i;
    }

    RectTransform& panel_;
};

}  // namespace

TEST_F(LayoutGroupTest, VerticalListStacksFromTheTopWithPaddingAndSpacing) {
    auto& group = panel_.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    group.SetPadding({.left = 10, .top = 20});
    group.SetSpacing(5);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    const auto items = AddItems(3);
    canvas().ForceUpdateLayout();
    // The panel's upper left corner is (240, 1160). Padding moves the first item to x 250 with its
    // top at 1140, hence its bottom at 1090. Each further item sits 50 + 5 lower: 1035, then 980.
    ExpectBox(*items[0], {250, 1090, 100, 50});
    ExpectBox(*items[1], {250, 1035, 100, 50});
    ExpectBox(*items[2], {250, 980, 100, 50});

    // The list grows to its items: 20 + 3 x 50 + 2 x 5.
    panel_.gameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    canvas().ForceUpdateLayout();
    // The panel keeps its centre at y 960, so a height of 180 puts its top at 1050. The first
    // item's bottom is 20 + 50 below that, at 980.
    EXPECT_FLOAT_EQ(panel_.rect().height, 180);
    ExpectBox(*items[0], {250, 960 + 90 - 70, 100, 50});

    // Every pass lays out again before drawing.
    auto& late = AddElement("Late", panel_.transform(), {.sizeDelta = {100, 50}});
    // No explicit layout call is made here; drawing the frame has to do it. Four items need 20 + 4
    // x 50 + 3 x 5 = 235.
    Frame();
    EXPECT_FLOAT_EQ(panel_.rect().height, 235);
    // The new item's top plus the spacing meets the bottom of the item before it, which holds
    // wherever the resized panel ends up.
    EXPECT_NEAR(Box(late)[1] + 50 + 5, Box(*items[2])[1], 0.01f);
}

TEST_F(LayoutGroupTest, AlignmentPlacesTheBlockWhenNothingExpands) {
    auto& group = panel_.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    const auto items = AddItems(2);
    canvas().ForceUpdateLayout();
    // Two items make a block 200 wide without spacing. Centred on (540, 960) it spans x 440..640,
    // and the height of 50 puts its bottom at 935.
    ExpectBox(*items[0], {440, 935, 100, 50});
    ExpectBox(*items[1], {540, 935, 100, 50});

    group.SetChildAlignment(TextAnchor::LowerRight);
    canvas().ForceUpdateLayout();
    // The block now ends at the panel's right edge, 840, and rests on its bottom edge, 760, so the
    // last item starts at 740.
    ExpectBox(*items[1], {740, 760, 100, 50});
}

TEST_F(LayoutGroupTest, ControlledChildrenShareTheSpaceByTheirSizes) {
    struct Case {
        std::string name;
        bool forceExpand;
        // Per child: min, preferred, flexible (-1 unset).
        std::vector<std::vector<float>> elements;
        std::vector<float> widths;
    };
    // Spacing comes off the 600 first: 580 remain for three children and 590 for two. In the
    // shrinking case the minimums total 200 and the preferred widths 800, so 590 lies 390 / 600 =
    // 0.65 of the way, and each child gets 100 + 0.65 x 300 = 295. By weight, 590 splits into one
    // and three quarters: 147.5 and 442.5.
    const Case cases[] = {
        {"equal shares when forced to expand", true, {{}, {}, {}}, {580.0f / 3, 580.0f / 3, 580.0f / 3}},
        {"preferred, then the flexible takes the rest", false, {{-1, 100, -1}, {-1, -1, 1}}, {100, 490}},
        {"shrunk between minimum and preferred", false, {{100, 400, -1}, {100, 400, -1}}, {295, 295}},
        {"flexible shares by weight", false, {{-1, -1, 1}, {-1, -1, 3}}, {147.5f, 442.5f}},
    };
    for (const Case& c : cases) {
        auto& group = panel_.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
        group.SetSpacing(10);
        group.SetChildControlWidth(true);
        group.SetChildForceExpandWidth(c.forceExpand);
        const auto items = AddItems(static_cast<int>(c.elements.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            // An empty list leaves the child without a LayoutElement, which is a different case
            // from an element whose values are all -1.
            if (c.elements[i].empty()) continue;
            auto& element = items[i]->gameObject().AddComponent<LayoutElement>();
            element.SetMinWidth(c.elements[i][0]);
            element.SetPreferredWidth(c.elements[i][1]);
            element.SetFlexibleWidth(c.elements[i][2]);
        }
        canvas().ForceUpdateLayout();
        // Walks along the row from the panel's left edge, so a wrong gap or order fails even when
        // the widths are right.
        float left = 240;
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_NEAR(items[i]->rect().width, c.widths[i], 0.01f) << c.name << ", child " << i;
            EXPECT_NEAR(Box(*items[i])[0], left, 0.01f) << c.name << ", child " << i;
            left += c.widths[i] + 10;
        }
        // The panel is shared by all cases. Its group and items go before the next case adds its
        // own, otherwise old items would take part in the new layout.
        engine::Object::DestroyImmediate(group);
        for (RectTransform* item : items) engine::Object::DestroyImmediate(item->gameObject());
    }
}

TEST_F(LayoutGroupTest, IgnoredAndInactiveChildrenAreLeftOut) {
    auto& group = panel_.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    group.SetChildForceExpandHeight(false);
    const auto items = AddItems(3);
    items[0]->gameObject().SetActive(false);
    items[1]->gameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    // Set before the layout runs, so a group that placed this child anyway would overwrite the
    // position and fail the check.
    items[1]->SetAnchoredPosition({7, 7});
    canvas().ForceUpdateLayout();
    EXPECT_EQ(items[1]->anchoredPosition(), (Vector2{7, 7}));
    // With the other two left out, the third item takes the first slot: its top is at 1160 and its
    // bottom at 1110, with no gap kept for the missing ones.
    EXPECT_NEAR(Box(*items[2])[1], 1110, 0.01f) << "first in line";
}

TEST_F(LayoutGroupTest, NestedGroupsReportTheirTotalsToTheirParent) {
    auto& outer = panel_.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // The outer group sets the row's height from what the row's own group reports, so totals have
    // to be worked out from the innermost group outwards before sizes are handed down.
    outer.SetChildControlHeight(true);
    outer.SetChildForceExpandHeight(false);
    auto& row = AddElement("Row", panel_.transform());
    auto& rowGroup = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    rowGroup.SetPadding({.top = 5, .bottom = 5});
    // Expanding children would make the row flexible, and it would take the whole column.
    rowGroup.SetChildForceExpandHeight(false);
    auto& cell = AddElement("Cell", row.transform(), {.sizeDelta = {80, 70}});
    static_cast<void>(cell);
    canvas().ForceUpdateLayout();
    // 5 + 70 + 5: the cell's height and the row's padding.
    EXPECT_FLOAT_EQ(row.rect().height, 80);
    // Axis 1 is the vertical one. The outer group has a single child and no padding of its own, so
    // its total equals the row's.
    EXPECT_FLOAT_EQ(outer.totalPreferredSize(1), 80);
}
