// The pointer goes to the top-most raycast target; hidden, see-through and non-blocking parts let it pass.
#include "engine/ui/EventSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/PointerRecorder.h"
#include "tests/engine/ui/UiFixture.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using testing::ElementsAre;
using ui_test::PointerJournal;
using ui_test::PointerRecorder;
using ui_test::UiTest;

namespace {

// Stacks images in the middle of the canvas and asks the event system which object the pointer
// reaches, either by a direct raycast or by sending input and reading the journal. Recorders on
// the images write entries such as "Panel.Down" into one journal shared by the test, so the order
// of events across several objects can be compared as one list. Later tests cover canvas order,
// enter and exit on nested objects, pointer queries, window size and a second event system.
constexpr Vector2 kCentre{540, 960};

class EventSystemRaycastTest : public UiTest {
protected:
    // Builds an image that catches the pointer and also records the events it receives. An image
    // made with AddImage alone would catch the pointer but leave no entries.
    engine::Image& Target(const std::string& name, engine::Transform& parent, Vector2 size = {400, 400}) {
        auto& image = AddImage(name, parent, {.sizeDelta = size}, Color::white());
        image.gameObject().AddComponent<PointerRecorder>(journal_);
        return image;
    }

    // Raycasts afresh on every call, so changes to the scene show without a frame in between. The
    // result is null when nothing is hit.
    GameObject* HitAtCentre() { return eventSystem().Raycast(ScreenPoint(kCentre)); }

    PointerJournal journal_;
};

}  // namespace

TEST_F(EventSystemRaycastTest, TopMostTargetWinsUnlessItLetsThePointerThrough) {
    struct Case {
        std::string name;
        std::function<void(engine::Image& top)> prepare;
        std::string hit;
    };
    // Colour and group alpha do not affect hits: an invisible image still catches the pointer.
    // Moving by 500 puts the 200 wide image at x 940 to 1140, clear of the centre at 540, and a
    // zero scale leaves it no area.
    const Case cases[] = {
        {"later sibling on top", {}, "Top"},
        {"not a raycast target", [](engine::Image& top) { top.SetRaycastTarget(false); }, "Bottom"},
        {"fully transparent still catches", [](engine::Image& top) { top.SetColor(Color::clear()); }, "Top"},
        {"group does not block",
         [](engine::Image& top) { top.gameObject().AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false); },
         "Bottom"},
        {"group alpha 0 still blocks",
         [](engine::Image& top) { top.gameObject().AddComponent<engine::CanvasGroup>().SetAlpha(0); }, "Top"},
        {"disabled graphic", [](engine::Image& top) { top.SetEnabled(false); }, "Bottom"},
        {"inactive", [](engine::Image& top) { top.gameObject().SetActive(false); }, "Bottom"},
        {"moved away", [](engine::Image& top) { top.rectTransform().SetAnchoredPosition({500, 0}); }, "Bottom"},
        {"scaled to nothing", [](engine::Image& top) { top.transform().SetLocalScale({0, 1, 1}); }, "Bottom"},
    };
    for (const Case& c : cases) {
        // The bottom image is larger and made first, so it lies behind the top one and is what the
        // pointer finds when the top lets it through.
        auto& bottom = Target("Bottom", root());
        auto& top = Target("Top", root(), {200, 200});
        if (c.prepare) c.prepare(top);
        GameObject* hit = HitAtCentre();
        // An assertion and not an expectation, because the next line reads the name through this
        // pointer.
        ASSERT_NE(hit, nullptr) << c.name;
        EXPECT_EQ(hit->name(), c.hit) << c.name;
        // Both go at once, or images left from this case would be hit in the next.
        engine::Object::DestroyImmediate(bottom.gameObject());
        engine::Object::DestroyImmediate(top.gameObject());
    }
}

TEST_F(EventSystemRaycastTest, HigherCanvasesCoverLowerOnesWhateverTheirHierarchy) {
    Target("Low", root());
    // The popup is an object of its own with its own canvas, not a child of the first one, so the
    // sorting order decides between them.
    auto& popupObject = GameObject::Create("Popup");
    auto& popup = popupObject.AddComponent<engine::Canvas>();
    popupObject.AddComponent<engine::CanvasScaler>();
    Target("High", popupObject.transform(), {100, 100}).SetColor(Color::blue());

    popup.SetSortingOrder(5);
    EXPECT_EQ(HitAtCentre()->name(), "High");
    popup.SetSortingOrder(-5);
    EXPECT_EQ(HitAtCentre()->name(), "Low");
    // With equal orders the hit test and the picture must agree, so the blue popup is checked in
    // the rendered pixel as well.
    popup.SetSortingOrder(0);
    EXPECT_EQ(HitAtCentre()->name(), "High") << "equal orders: the later canvas is drawn on top";
    EXPECT_EQ(render_test::PixelAt(Frame(), 270, 480), (render_test::Rgba{0, 0, 255, 255}));
    // Enabled again, the first canvas joins the renderer last: drawn and hit over the popup.
    canvas().SetEnabled(false);
    canvas().SetEnabled(true);
    EXPECT_EQ(HitAtCentre()->name(), "Low");
    EXPECT_EQ(render_test::PixelAt(Frame(), 270, 480), (render_test::Rgba{255, 255, 255, 255}));
}

// The pointer searches only the canvases enabled now, kept as they come and go.
TEST_F(EventSystemRaycastTest, OnlyCanvasesEnabledNowAreSearched) {
    Target("Low", root());
    auto& popupObject = GameObject::Create("Popup");
    auto& popup = popupObject.AddComponent<engine::Canvas>();
    popup.SetSortingOrder(5);
    popupObject.AddComponent<engine::CanvasScaler>();
    Target("High", popupObject.transform(), {100, 100});
    // The list follows creation, unlike the sorting order, which is 5 for the popup.
    EXPECT_THAT(engine::Canvas::Enabled(), ElementsAre(&canvas(), &popup)) << "in the order they were made";

    // Deactivating the object takes its canvas out of the list, though the component's own enabled
    // flag is not touched.
    popupObject.SetActive(false);
    EXPECT_EQ(HitAtCentre()->name(), "Low");
    EXPECT_THAT(engine::Canvas::Enabled(), ElementsAre(&canvas()));
    popupObject.SetActive(true);
    // Switched off and on again, the first canvas returns to its old place at the front of the
    // list and not to the end.
    canvas().SetEnabled(false);
    canvas().SetEnabled(true);
    EXPECT_THAT(engine::Canvas::Enabled(), ElementsAre(&canvas(), &popup)) << "enabled again, still by creation";
    EXPECT_EQ(HitAtCentre()->name(), "High");

    // The list holds plain pointers, so a destroyed canvas has to leave it straight away.
    engine::Object::DestroyImmediate(popupObject);
    EXPECT_THAT(engine::Canvas::Enabled(), ElementsAre(&canvas()));
    EXPECT_EQ(HitAtCentre()->name(), "Low");
}

TEST_F(EventSystemRaycastTest, EventsGoToTheNearestHandlerAboveTheHit) {
    auto& panel = Target("Panel", root());
    // The label catches the pointer but takes no events: its parent does.
    auto& label = AddImage("Label", panel.transform(), {.sizeDelta = {100, 100}}, Color::white());
    // The label is needed in the scene but not in the code; the cast keeps the compiler from
    // warning about an unused variable.
    static_cast<void>(label);
    Tap(kCentre);
    // The click comes last, after the release, and the panel gets the full sequence although the
    // label was hit.
    EXPECT_THAT(journal_.Take(), ElementsAre("Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click"));
}

TEST_F(EventSystemRaycastTest, EnterAndExitFollowTheMouseBetweenNestedTargets) {
    // Around x 540 the outer image spans 240 to 840 and the inner 490 to 590, while the one beside
    // spans 890 to 990. Offsets of 200 and 400 therefore land on the outer image alone and on the
    // neighbour.
    auto& outer = Target("Outer", root(), {600, 600});
    Target("Inner", outer.transform(), {100, 100});
    auto& beside = Target("Beside", root(), {100, 100});
    beside.rectTransform().SetAnchoredPosition({400, 0});

    // Moves the mouse with no button held, runs a frame and takes the entries out of the journal,
    // so each check sees just the events of its own move.
    const auto moveTo = [this](Vector2 at) {
        input().InjectPointer(ScreenPoint(at), false);
        app().Step();
        return journal_.Take();
    };
    EXPECT_THAT(moveTo(kCentre + Vector2{200, 0}), ElementsAre("Outer.Enter"));
    // Into a child: the parent is still entered, so it hears nothing.
    EXPECT_THAT(moveTo(kCentre), ElementsAre("Inner.Enter"));
    EXPECT_THAT(moveTo(kCentre + Vector2{200, 0}), ElementsAre("Inner.Exit"));
    EXPECT_THAT(moveTo(kCentre), ElementsAre("Inner.Enter"));
    // Leaving goes from the inside out, and the exits are finished before the new object is
    // entered.
    EXPECT_THAT(moveTo(kCentre + Vector2{400, 0}), ElementsAre("Inner.Exit", "Outer.Exit", "Beside.Enter"));
    EXPECT_THAT(moveTo({50, 50}), ElementsAre("Beside.Exit"));
}

TEST_F(EventSystemRaycastTest, UpGoesToThePressedObjectWhereverThePointerIs) {
    Target("Pressed", root(), {100, 100});
    auto& other = Target("Other", root(), {100, 100});
    other.rectTransform().SetAnchoredPosition({300, 0});
    // The release happens over the other image, which is entered but hears no release. The pressed
    // image gets it even after its exit, and no click follows because the two ends differ.
    Drag(kCentre, kCentre + Vector2{300, 0});
    EXPECT_THAT(journal_.Take(),
                ElementsAre("Pressed.Enter", "Pressed.Down", "Pressed.Exit", "Other.Enter", "Pressed.Up"));
}

TEST_F(EventSystemRaycastTest, PointerOverGameObjectIsAskedOfThePointerNow) {
    Target("Panel", root(), {100, 100});
    input().InjectPointer(ScreenPoint(kCentre), false);
    app().Step();
    EXPECT_TRUE(eventSystem().IsPointerOverGameObject());
    // This point lies outside the 100 by 100 panel, so the answer changes with the pointer's
    // latest position.
    input().InjectPointer(ScreenPoint({10, 10}), false);
    app().Step();
    EXPECT_FALSE(eventSystem().IsPointerOverGameObject());

    input().InjectTouch(3, ScreenPoint(kCentre), engine::TouchPhase::Began);
    app().Step();
    // With an id the question is about that finger. Finger 3 is on the panel while the mouse is
    // not, and finger 4 has never touched, which counts as not over anything.
    EXPECT_TRUE(eventSystem().IsPointerOverGameObject(3));
    EXPECT_FALSE(eventSystem().IsPointerOverGameObject(4));
}

TEST_F(EventSystemRaycastTest, ScreenPixelsMapOntoAnOutputOfAnotherSize) {
    Target("Panel", root(), {100, 100});
    // A window reporting half the output's pixels, as a high-density display does.
    input().SetScreenSize({270, 480});
    // The centre of the 270 by 480 window is (135, 240), and it must map to the centre of the
    // output.
    EXPECT_EQ(eventSystem().Raycast({135, 240})->name(), "Panel");
    // The point that hits the panel at full size now maps elsewhere and finds nothing.
    EXPECT_EQ(eventSystem().Raycast(ScreenPoint(kCentre)), nullptr);
}

TEST_F(EventSystemRaycastTest, OnlyTheCurrentEventSystemSendsEvents) {
    Target("Panel", root());
    auto& second = GameObject::Create("Second").AddComponent<engine::EventSystem>();
    // The newly created system takes over as the current one while the fixture's stays enabled.
    EXPECT_EQ(engine::EventSystem::current(), &second);
    Tap(kCentre);
    // A single set of events: if both systems sent them, each entry would appear twice.
    EXPECT_THAT(journal_.Take(), ElementsAre("Panel.Enter", "Panel.Down", "Panel.Up", "Panel.Click"));
    // Disabling the current system hands the role back to the earlier one.
    second.SetEnabled(false);
    EXPECT_EQ(engine::EventSystem::current(), &eventSystem());
}
