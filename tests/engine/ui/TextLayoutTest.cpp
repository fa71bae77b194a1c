// Text labels draw inside their rectangle at each alignment, wrap to its width and follow the canvas scale.
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ui/Outline.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Text;
using engine::TextAnchor;
using render_test::LitBox;
using render_test::PixelAt;
using ui_test::UiTest;

namespace {

// 800x400 units at (100, 100): output pixels x 50..450, y 710..910.
constexpr ui_test::Layout kLabelLayout{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0},
                                       .anchoredPosition = {100, 100}, .sizeDelta = {800, 400}};
// The canvas renders at half a pixel per unit and output rows count from the top of a 960 pixel
// picture. The left edge is 100 * 0.5 = 50 and the right (100 + 800) * 0.5 = 450; the top is 960 -
// (100 + 400) * 0.5 = 710 and the bottom 960 - 50 = 910. A change to kLabelLayout or to the
// default output size must be carried over here.
constexpr int kLeft = 50, kRight = 450, kTop = 710, kBottom = 910;

class TextLayoutTest : public UiTest {
protected:
    Text& AddLabel(const std::string& content, int fontSize = 60) {
        auto& text = AddElement("Label", root(), kLabelLayout).gameObject().AddComponent<Text>();
        text.SetText(content);
        text.SetFontSize(fontSize);
        return text;
    }
};

// 60 units is 30 pixels; the ink sits a few pixels inside the line's box.
constexpr int kSlack = 10;

// place 0 hugs the near edge, 1 is centred, 2 hugs the far edge.
void ExpectPlaced(int place, int nearGap, int farGap, const std::string& what) {
    // Half the difference of the two gaps is how far the ink sits from the centre: gaps of 180 and
    // 190 give 5, within kSlack.
    const int gap = place == 0 ? nearGap : place == 2 ? farGap : std::abs(nearGap - farGap) / 2;
    EXPECT_LE(gap, kSlack) << what << " (gaps " << nearGap << ", " << farGap << ")";
}

}  // namespace

TEST_F(TextLayoutTest, EachAlignmentKeepsTheTextInsideAgainstItsEdges) {
    struct Case {
        TextAnchor alignment;
        int column, row;
    };
    // Column and row use the place numbers of ExpectPlaced, with left and top as the near edges.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},   {TextAnchor::UpperCenter, 1, 0}, {TextAnchor::UpperRight, 2, 0},
        {TextAnchor::MiddleLeft, 0, 1},  {TextAnchor::MiddleCenter, 1, 1}, {TextAnchor::MiddleRight, 2, 1},
        {TextAnchor::LowerLeft, 0, 2},   {TextAnchor::LowerCenter, 1, 2}, {TextAnchor::LowerRight, 2, 2},
    };
    Text& text = AddLabel("HH");
    for (const Case& c : cases) {
        text.SetAlignment(c.alignment);
        const auto box = LitBox(Frame());
        const std::string what = "alignment " + std::to_string(static_cast<int>(c.alignment));
        // An empty box has no meaningful edges, so the test ends here instead of judging gaps.
        ASSERT_GT(box.width(), 0) << what;
        EXPECT_GE(box.left, kLeft) << what;
        EXPECT_LE(box.right, kRight) << what;
        EXPECT_GE(box.top, kTop) << what;
        EXPECT_LE(box.bottom, kBottom) << what;
        // At a 30 pixel font size, a lower box shows that the two letters stayed on one line.
        EXPECT_LT(box.height(), 30) << what;

        ExpectPlaced(c.column, box.left - kLeft, kRight - box.right, what + ", across");
        ExpectPlaced(c.row, box.top - kTop, kBottom - box.bottom, what + ", down");
    }
}

TEST_F(TextLayoutTest, LongTextWrapsBetweenWordsUnlessItMayOverflow) {
    Text& text = AddLabel("Please update new version for the best experience");
    const auto wrapped = LitBox(Frame());
    EXPECT_GE(wrapped.left, kLeft);
    EXPECT_LE(wrapped.right, kRight);
    // Twice the 30 pixel font size, which one line of ink cannot reach.
    EXPECT_GT(wrapped.height(), 60) << "several lines";

    // The same label now runs past pixel 450 on a single line, so it was the wrap mode that broke
    // it before.
    text.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    const auto single = LitBox(Frame());
    EXPECT_GT(single.right, kRight);
    EXPECT_LT(single.height(), 30);
}

TEST_F(TextLayoutTest, SizeFollowsTheCanvasScaleAndTheElementScale) {
    Text& text = AddLabel("HH");
    const int atHalf = LitBox(Frame()).height();
    // The scale goes from 0.5 to 1 pixel per unit, so 60 units grow from 30 pixels to 60. The
    // tolerance of 2 allows for rounding at the glyph edges.
    scaler().SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    const int atOne = LitBox(Frame()).height();
    EXPECT_NEAR(atOne, 2 * atHalf, 2);

    // Halving the element cancels the doubled canvas scale, which brings the height back to
    // atHalf.
    text.transform().SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_NEAR(LitBox(Frame()).height(), atHalf, 2);
}

TEST_F(TextLayoutTest, OutlineDrawsUnderTheTextInItsColour) {
    Text& text = AddLabel("HH", 120);
    text.SetColor(engine::Color::red());
    const auto plain = LitBox(Frame());
    auto& outline = text.gameObject().AddComponent<engine::Outline>();
    outline.SetEffectColor(engine::Color::blue());
    // 4 units are 2 pixels at this scale, the amount by which the left and top edges move out
    // below.
    outline.SetEffectDistance({4, 4});
    const auto frame = Frame();
    const auto outlined = LitBox(frame);
    EXPECT_EQ(outlined.left, plain.left - 2);
    EXPECT_EQ(outlined.top, plain.top - 2);
    // The outline shows beside the ink, the text stays on top.
    const int y = (plain.top + plain.bottom) / 2;
    // One pixel outside the plain ink lies within the 2 pixel outline, so only the effect colour
    // may show there.
    const auto beside = PixelAt(frame, plain.left - 1, y);
    EXPECT_EQ(beside.r, 0);
    EXPECT_GT(beside.b, 200);
    EXPECT_EQ(PixelAt(frame, plain.left + 1, y).r, 255);
}

TEST_F(TextLayoutTest, EmptyOrTransparentTextDrawsNothing) {
    Text& text = AddLabel("");
    EXPECT_EQ(LitBox(Frame()).width(), 0);
    text.SetText("HH");
    // The text is real this time, so only the zero alpha can keep it from drawing.
    text.SetColor(engine::Color::clear());
    EXPECT_EQ(LitBox(Frame()).width(), 0);
}
