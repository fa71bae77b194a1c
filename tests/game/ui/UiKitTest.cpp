// The shared building pieces: where children land, which images take touches, buttons' labels.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiKit.h"
#include "tests/game/support/GameFixture.h"

namespace {

namespace kit = game::ui_kit;
using engine::GameObject;
using engine::Vector2;

// Builds pieces with the UI kit inside one 1000 by 600 parent on a canvas and checks where they
// land, whether they take touches and whether a button has a label. Positions are compared in
// canvas coordinates through Centre, so anchor and offset are tested together and not as separate
// fields.
class UiKitTest : public testing_support::GameTest {
protected:
    // The reference member has to be bound in the initialiser list, so the canvas and the parent
    // are built there and not in SetUp.
    UiKitTest()
        : parent_(kit::Box(kit::CanvasRoot(GameObject::Create("Root").transform(), "Canvas", 0), "Parent", {},
                           {1000.0f, 600.0f})) {}

    // The centre of `object`'s rectangle on the canvas.
    static Vector2 Centre(GameObject& object) {
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre and their
        // difference is the size.
        const auto corners = engine::RectTransform::Of(object).GetCanvasCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }

    GameObject& parent_;
};

TEST_F(UiKitTest, BoxIsCentredFromItsAnchorAndStretchedFollowsTheParent) {
    const Vector2 parentCentre = Centre(parent_);
    GameObject& middle = kit::Box(parent_, "Middle", {10.0f, 20.0f}, {50.0f, 50.0f});
    GameObject& corner = kit::Box(parent_, "Corner", {-100.0f, -50.0f}, {50.0f, 50.0f}, {1.0f, 1.0f});
    GameObject& stretched = kit::Stretched(parent_, "Stretched");

    EXPECT_EQ(Centre(middle), (parentCentre + Vector2{10.0f, 20.0f}));
    // Anchor (1, 1) is the parent's top right corner, 500 and 300 from its centre. With the offset
    // the box lands at +400 and +250.
    EXPECT_EQ(Centre(corner), (parentCentre + Vector2{500.0f - 100.0f, 300.0f - 50.0f}));
    const auto corners = engine::RectTransform::Of(stretched).GetCanvasCorners();
    EXPECT_EQ(corners[2] - corners[0], (Vector2{1000.0f, 600.0f}));
}

// A picture over a button must not swallow its taps; a surface (a face, a dim) must take them.
TEST_F(UiKitTest, OnlySurfacesAndButtonFacesTakeTouches) {
    const auto sprite = kit::Rounded({40.0f, 40.0f}, 10.0f, kit::kGold);
    EXPECT_FALSE(kit::Picture(kit::Box(parent_, "Picture", {}, {40.0f, 40.0f}), sprite).raycastTarget());
    EXPECT_TRUE(kit::Surface(kit::Box(parent_, "Surface", {}, {40.0f, 40.0f}), sprite).raycastTarget());
    engine::Button& button = kit::ColourButton(parent_, "Button", {}, {200.0f, 80.0f}, kit::kGold, "GO", 30);
    EXPECT_TRUE(button.gameObject().GetComponent<engine::Image>()->raycastTarget());
    // The label covers the face, so it has to let touches through to it. The search includes
    // inactive children.
    EXPECT_FALSE(button.gameObject().GetComponentInChildren<engine::Text>(true)->raycastTarget());
}

TEST_F(UiKitTest, ColourButtonCarriesALabelOnlyWhenGivenText) {
    const struct {
        std::string text;
        bool labelled;
    } cases[] = {{"PLAY", true}, {"", false}};
    for (const auto& c : cases) {
        // Both buttons share a name and a parent, but the label is looked up inside the button
        // just made, so the first one's label cannot satisfy the second case.
        engine::Button& button = kit::ColourButton(parent_, "Button", {}, {200.0f, 80.0f}, kit::kGold, c.text, 30);
        const engine::Text* label = button.gameObject().GetComponentInChildren<engine::Text>(true);
        ASSERT_EQ(label != nullptr, c.labelled) << '"' << c.text << '"';
        if (label) {
            EXPECT_EQ(label->text(), c.text);
        }
    }
}

}  // namespace
