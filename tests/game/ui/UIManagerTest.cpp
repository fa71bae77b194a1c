// Registry and hooks, back routing, measurements, store and mail addresses.
#include "game/ui/UIManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/ui/TweenedGameTest.h"

using game::UIAnimation;
using game::UIAnimStatus;
using game::UIManager;

namespace {

// Builds screens and popups under one canvas and drives the static UI manager through them. A
// popup or screen is made by Element, given one frame, then shown; showing or hiding registers it,
// and Back, ResetAllUIAnimaion and the current-element queries work from that registry.
// Transitions need simulated time, so tests step 0.3 s before reading a settled status. Two plain
// suites check the static ratio and orientation rules without a scene, and a second fixture checks
// addresses and texts on a manager without a canvas.
class UIManagerTest : public testing_support::TweenedGameTest {
protected:
    void SetUp() override {
        canvas_ = &engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
        manager_ = &engine::GameObject::Create("UIManager").AddComponent<UIManager>();
    }

    // The navigation kind is assigned after the component is added, so the tests step one frame
    // between building elements and the first Show.
    UIAnimation& Element(const std::string& name, UIAnimation::NavigationType navigation) {
        auto& object = engine::GameObject::Create(name, canvas_->transform());
        object.AddComponent<engine::RectTransform>().SetSizeDelta({200.0f, 100.0f});
        auto& anim = object.AddComponent<UIAnimation>();
        anim.navigation = navigation;
        return anim;
    }

    // Borrowed pointers; the objects belong to the scene. Once a test destroys the manager's
    // object, manager_ must not be used again.
    engine::Canvas* canvas_ = nullptr;
    UIManager* manager_ = nullptr;
};

TEST_F(UIManagerTest, ShownScreensAndPopupsRegisterOnceAndBecomeCurrent) {
    UIAnimation& screen = Element("Main", UIAnimation::NavigationType::Screen);
    UIAnimation& first = Element("First", UIAnimation::NavigationType::Popup);
    UIAnimation& second = Element("Second", UIAnimation::NavigationType::Popup);
    app().Step();
    // The three calls share one frame on purpose: first is still animating in when second is asked
    // to show, which is the case where a popup is refused.
    screen.Show();
    first.Show();
    second.Show();
    // True straight after the calls, before any time has passed, so a popup counts as showing
    // while it is still animating.
    EXPECT_TRUE(UIManager::IsPopupShowing(UIAnimation::NavigationType::Popup));
    StepSeconds(0.3);
    EXPECT_EQ(second.Status(), UIAnimStatus::IsHide) << "dropped while another popup animated in";
    // By now first has settled, so the same request that was dropped before is accepted.
    second.Show();
    StepSeconds(0.3);
    first.Hide();
    StepSeconds(0.3);
    // Lists keep the order of first registration. The popup first is shown and later hidden, yet
    // appears once.
    EXPECT_EQ(UIManager::listScreen(), (std::vector<UIAnimation*>{&screen}));
    EXPECT_EQ(UIManager::listPopup(), (std::vector<UIAnimation*>{&first, &second}));
    EXPECT_EQ(UIManager::CurScreen(), &screen);
    EXPECT_EQ(UIManager::CurPopup(), &first) << "the last registration, a hide included";
}

TEST_F(UIManagerTest, BackClosesTheTopPopupThenGoesToTheTopScreensBackAction) {
    UIAnimation& screen = Element("Main", UIAnimation::NavigationType::Screen);
    UIAnimation& lower = Element("Lower", UIAnimation::NavigationType::Popup);
    UIAnimation& upper = Element("Upper", UIAnimation::NavigationType::Popup);
    int screenBacks = 0;
    // The action is tied to the element itself, so it can be set before the screen has been shown.
    UIManager::SetBackAction(screen, [&screenBacks] { ++screenBacks; });
    app().Step();
    // Shown one after another with time between, because a popup requested while another animates
    // in would be dropped and upper would never open.
    for (UIAnimation* anim : {&screen, &lower, &upper}) {
        anim->Show();
        StepSeconds(0.3);
    }

    EXPECT_TRUE(UIManager::Back());
    StepSeconds(0.3);
    EXPECT_EQ(upper.Status(), UIAnimStatus::IsHide) << "the popup shown last goes first";
    EXPECT_EQ(lower.Status(), UIAnimStatus::IsShow);
    EXPECT_TRUE(UIManager::Back());
    StepSeconds(0.3);
    EXPECT_EQ(lower.Status(), UIAnimStatus::IsHide);
    // While a popup takes the back press the screen's action must not run as well; one press does
    // one thing.
    EXPECT_EQ(screenBacks, 0);
    // With both popups hidden the third press reaches the screen. The action runs inside the call,
    // as the count is read without stepping a frame.
    EXPECT_TRUE(UIManager::Back());
    EXPECT_EQ(screenBacks, 1);
    EXPECT_EQ(screen.Status(), UIAnimStatus::IsShow) << "the screen decides; nothing closes by itself";
}

TEST_F(UIManagerTest, BackWithNothingToGoBackFromDoesNothingAndSaysSo) {
    UIAnimation& screen = Element("Main", UIAnimation::NavigationType::Screen);
    app().Step();
    screen.Show();
    StepSeconds(0.3);
    // Capture starts after the screen is up, right before the call whose message is wanted.
    engine::LogCapture log;
    EXPECT_FALSE(UIManager::Back()) << "a screen without a back action";
    EXPECT_TRUE(log.Contains("[UIManager] Back: nothing to go back from"));
    EXPECT_EQ(screen.Status(), UIAnimStatus::IsShow);
}

TEST_F(UIManagerTest, ResetHidesEveryRegisteredElementThenCallsBack) {
    UIAnimation& screen = Element("Main", UIAnimation::NavigationType::Screen);
    UIAnimation& popup = Element("Popup", UIAnimation::NavigationType::Popup);
    app().Step();
    screen.Show();
    popup.Show();
    StepSeconds(0.3);
    bool done = false;
    UIManager::ResetAllUIAnimaion([&done] { done = true; });
    // The callback arrives inside the call, before a frame has run. It does not mean the elements
    // are hidden yet; their hide transitions still need the time stepped below.
    EXPECT_TRUE(done);
    StepSeconds(0.3);
    EXPECT_EQ(screen.Status(), UIAnimStatus::IsHide);
    EXPECT_EQ(popup.Status(), UIAnimStatus::IsHide);
}

TEST_F(UIManagerTest, ADestroyedManagerTakesItsRegistryAndHooksAlong) {
    UIAnimation& popup = Element("Popup", UIAnimation::NavigationType::Popup);
    app().Step();
    popup.Show();
    StepSeconds(0.3);
    // Immediate destruction, so the static instance, the list and the current popup are checked
    // without a frame in between.
    engine::Object::DestroyImmediate(manager_->gameObject());
    EXPECT_EQ(UIManager::instance, nullptr);
    EXPECT_TRUE(UIManager::listPopup().empty());
    EXPECT_EQ(UIManager::CurPopup(), nullptr);
    // The popup outlives the manager and must still be able to finish a transition without it.
    popup.Hide();
    StepSeconds(0.3);
    EXPECT_EQ(popup.Status(), UIAnimStatus::IsHide) << "routines run on the fallback holder again";
}

TEST_F(UIManagerTest, SizeChangesAreMeasuredScaledAndAnnounced) {
    auto& rectObject = engine::GameObject::Create("UIRect", canvas_->transform());
    auto& rect = rectObject.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({1080.0f, 1920.0f});
    auto& scaled = engine::GameObject::Create("Scaled", canvas_->transform());
    manager_->uiRect.Reset(&rect);
    manager_->scaleRatioTransform.emplace_back(&scaled);
    int changes = 0;
    std::vector<UIManager::Orientation> orientations;
    // Both handlers are added with the fixture as their owner key and capture locals of this test,
    // so they must not be raised after it returns.
    UIManager::OnSizeChanged.Add({this, [&changes] { ++changes; }});
    UIManager::OnOrientationChanged.Add({this, [&orientations](UIManager::Orientation o) { orientations.push_back(o); }});
    app().Step(2);
    EXPECT_FALSE(UIManager::firstPass);
    EXPECT_NEAR(UIManager::screenRatio, 1920.0f / 1080.0f, 1e-5f);
    EXPECT_EQ(UIManager::currentOrientation, UIManager::Orientation::Portrait);
    // The first measurement may already have announced changes, so the later check counts from
    // this baseline rather than from zero.
    const int before = changes;
    // 2000 / 1080 is about 1.85, which falls in the 0.96 band of the scale table, hence the scale
    // expected below after one frame.
    rect.SetSizeDelta({1080.0f, 2000.0f});
    app().Step();
    EXPECT_EQ(changes, before + 1);
    EXPECT_FLOAT_EQ(scaled.transform().localScale().x, 0.96f);
    // Swapping to a wide rectangle gives a ratio of 1080 / 1920, about 0.56. The list then holds
    // one entry per orientation, so the earlier change of height alone announced no orientation.
    rect.SetSizeDelta({1920.0f, 1080.0f});
    app().Step();
    EXPECT_EQ(orientations, (std::vector<UIManager::Orientation>{UIManager::Orientation::Portrait,
                                                                 UIManager::Orientation::Landscape}));
}

TEST(UIManagerRules, ScaleRatioFollowsTheTableAtItsEdges) {
    struct Case {
        float ratio;
        float scale;
    };
    // Pairs sit on both sides of a step: 1.78 still gives 1.0 while 1.79 gives 0.96. The factor
    // does not fall all the way through, since 2.1 is back at 1.0.
    const Case cases[] = {{0.8f, 1.22f}, {1.0f, 1.22f}, {1.2f, 1.12f}, {1.5f, 1.02f}, {1.78f, 1.0f},
                          {1.79f, 0.96f}, {2.0f, 0.96f}, {2.05f, 0.95f}, {2.1f, 1.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(UIManager::ScaleRatioFor(c.ratio), c.scale) << c.ratio;
}

TEST(UIManagerRules, OnlyAnUprightDeviceIsPortrait) {
    using Held = UIManager::DeviceOrientation;
    for (Held held : {Held::Portrait, Held::PortraitUpsideDown})
        EXPECT_EQ(UIManager::OrientationOf(held), UIManager::Orientation::Portrait);
    // Lying flat or unknown counts as landscape too, so landscape is the fallback and not just the
    // two sideways positions.
    for (Held held : {Held::LandscapeLeft, Held::LandscapeRight, Held::FaceUp, Held::FaceDown, Held::Unknown})
        EXPECT_EQ(UIManager::OrientationOf(held), UIManager::Orientation::Landscape) << ToString(held);
}

// Starts without a canvas or a manager. These tests call members on the manager directly and never
// show an element.
class UIManagerLinks : public testing_support::TweenedGameTest {
protected:
    // Creates the manager on the first call and returns the same one afterwards, so fields set
    // through one reference are seen through the next.
    UIManager& manager() {
        if (!manager_) manager_ = &engine::GameObject::Create("UIManager").AddComponent<UIManager>();
        return *manager_;
    }
    UIManager* manager_ = nullptr;
};

TEST_F(UIManagerLinks, FeedbackMailHasOneQueryStartAndBlanksAsPercentTwenty) {
    UIManager& m = manager();
    m.email = "help@example.org";
    m.productName = "Rhythm Duel";
    m.bundleVersion = 42;
    m.appVersion = "1.2";
    const std::string plain = m.FeedbackUrl("my data ");
    // Searching backwards from position 0 can match only at index 0, so this is a check that the
    // address starts with the given text.
    EXPECT_EQ(plain.rfind("mailto:help@example.org?subject=Feedback%20from%20Rhythm%20Duel&body=Please%20enter", 0), 0u)
        << plain;
    // A second question mark would be read as part of a value; further parameters have to be
    // joined with an ampersand.
    EXPECT_EQ(std::count(plain.begin(), plain.end(), '?'), 1);
    EXPECT_EQ(plain.find("cc="), std::string::npos);
    // Mail programs may show a plus sign literally, so blanks have to be written as %20 in the
    // subject and the body.
    EXPECT_EQ(plain.find('+'), std::string::npos);
    EXPECT_NE(plain.find("ver%201.2%20build%2042"), std::string::npos);

    // With a copy address set, cc takes the place after the question mark and the subject moves
    // behind an ampersand. Without one, as above, the parameter is left out entirely.
    m.emailCC = "boss@example.org";
    const std::string copied = m.FeedbackUrl("");
    EXPECT_EQ(copied.rfind("mailto:help@example.org?cc=boss@example.org&subject=Feedback", 0), 0u) << copied;
    EXPECT_LT(copied.find("&subject="), copied.find("&body="));
}

TEST_F(UIManagerLinks, StoreAddressesVersionTextAndScreenshotName) {
    UIManager& m = manager();
    m.appIdDROI = "com.example.duel";
    m.appIdIOS = "123";
    m.productName = "Rhythm Duel Plus";
    EXPECT_EQ(m.UrlAndroid(), "https://play.google.com/store/apps/details?id=com.example.duel");
    EXPECT_EQ(m.UrlIOS(), "https://apps.apple.com/app/id123");
    // Neither the version nor the build number was set here, so this pins the defaults of both
    // fields.
    EXPECT_EQ(m.appVerstionDetail(), "ver 1.0 build 100000");
    // The product name is lower-cased and its blanks become underscores.
    EXPECT_EQ(m.screenshotFileName(), "rhythm_duel_plus.png");
    // A literal plus or ampersand has to be escaped as well, or it would be taken for a blank or
    // for the start of the next parameter.
    EXPECT_EQ(UIManager::escapeURL("a b+c&d"), "a%20b%2Bc%26d");
}

TEST_F(UIManagerLinks, AnAddressThatCannotOpenIsLoggedWithTheReason) {
    UIManager& m = manager();
    engine::LogCapture log;
    // No openUrl function has been set yet, which is the state that leads to the logged error.
    m.OpenUrl("https://example.org");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unable to open URL: no way to open addresses on this platform"));
    std::vector<std::string> opened;
    // Records the address instead of opening it, so the test does not start a mail program or a
    // browser.
    m.openUrl = [&opened](const std::string& url) { opened.push_back(url); };
    m.Feedback("x");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("mailto:", 0), 0u);
}

}  // namespace
