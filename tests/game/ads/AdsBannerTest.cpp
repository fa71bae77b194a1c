// Banners: the areas that give up the banner's strip, the placeholders, the ironSource banner and ad-free players.
#include "tests/game/ads/AdsFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsBannerArea.h"
#include "game/ads/AdsBannerObj.h"
#include "game/ui/UIManager.h"

namespace ads_test {
namespace {

using engine::Vector2;
using game::AdsBannerArea;
using game::BannerPos;
using game::IronHelper;

// A null parent makes a root object. With anchors that differ, size is added to the span between
// them, so the default of zero fills that span exactly; with equal anchors it is the full size.
engine::RectTransform& Element(const std::string& name, engine::Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                               Vector2 size = {}) {
    engine::GameObject& object = parent ? engine::GameObject::Create(name, *parent) : engine::GameObject::Create(name);
    auto& rect = engine::RectTransform::Of(object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta(size);
    return rect;
}

// A 1080x1920 UI root and a banner 192 units tall: a tenth of it, at the bottom, from ironSource.
class AdsBannerTest : public AdsTest {
protected:
    // The root is 1920 units tall, so a height of 192 gives the share of 0.1 that the tests
    // expect. Setting the parent here keeps the manager from looking one up by itself.
    AdsBannerTest() {
        Settings().useBanner = game::AdMediation::IRON;
        Settings().bannerPosition = BannerPos::BOTTOM;
        Manager().bannerHeight = 192.0f;
        Manager().parentTransform.Reset(&root_);
    }

    // These are the settings the manager itself reads, so a test can change them after the manager
    // has been made.
    static game::AdsSettings& Settings() { return *AdsManager::adsSettings; }

    // A stretched area, as the screens' roots are.
    AdsBannerArea& Area(Vector2 anchorMin = {0, 0}, Vector2 anchorMax = {1, 1}) {
        return Element("Area", &root_.transform(), anchorMin, anchorMax).gameObject().AddComponent<AdsBannerArea>();
    }

    // Compares with a small tolerance, as the anchors come from float sums such as 1 - 0.1.
    static void ExpectAnchors(const AdsBannerArea& area, Vector2 min, Vector2 max) {
        EXPECT_NEAR(area.rectTransform->anchorMin().x, min.x, 1e-5f);
        EXPECT_NEAR(area.rectTransform->anchorMin().y, min.y, 1e-5f);
        EXPECT_NEAR(area.rectTransform->anchorMax().x, max.x, 1e-5f);
        EXPECT_NEAR(area.rectTransform->anchorMax().y, max.y, 1e-5f);
    }

    std::vector<AdEvent> BannerEvents() const { return EventsOf(AdType::Banner); }

    // This initialiser runs before the constructor's body, which hands the rectangle to the
    // manager. Equal anchors make the size exactly 1080x1920, whatever the parent.
    engine::RectTransform& root_ = Element("UIRoot", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {1080, 1920});
};

TEST_F(AdsBannerTest, AnAreaGivesUpTheBannersShareOnTheBannersSide) {
    struct Case {
        BannerPos position;
        Vector2 min;
        Vector2 max;
    };
    // A bottom banner raises the lower anchor to 0.1, a top one lowers the upper anchor to 1 - 0.1
    // = 0.9, and no position gives the whole area back.
    const std::vector<Case> cases{
        {BannerPos::BOTTOM, {0, 0.1f}, {1, 1}},
        {BannerPos::TOP, {0, 0}, {1, 0.9f}},
        {BannerPos::NONE, {0, 0}, {1, 1}},
    };
    AdsBannerArea& area = Area();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.position));
        Settings().bannerPosition = c.position;
        // Repeated calls must not add up: a share taken from the current anchors would reach 0.3
        // after three.
        for (int call = 0; call < 3; ++call) AdsManager::UpdateBannerArea();
        ExpectAnchors(area, c.min, c.max);
    }
}

TEST_F(AdsBannerTest, EachSetAreaStartsFromTheAnchorsTheAreaWasMadeWith) {
    AdsBannerArea& area = Area({0.2f, 0.3f}, {0.8f, 0.7f});
    // The lower anchor is 0.3 + 0.1 = 0.4 after any number of calls. The share is added as it
    // stands, in the parent's terms, and is not scaled by the area's own height of 0.4.
    for (int call = 0; call < 3; ++call) area.SetArea(0.1f, BannerPos::BOTTOM);
    ExpectAnchors(area, {0.2f, 0.4f}, {0.8f, 0.7f});
    // Changing sides restores the lower anchor to 0.3 before the upper one drops from 0.7 to 0.6.
    area.SetArea(0.1f, BannerPos::TOP);
    ExpectAnchors(area, {0.2f, 0.3f}, {0.8f, 0.6f});
    area.SetArea(0.1f, BannerPos::NONE);
    ExpectAnchors(area, {0.2f, 0.3f}, {0.8f, 0.7f});
}

TEST_F(AdsBannerTest, WithBannersSwitchedOffNoAreaChanges) {
    // The position is still the bottom, so it is the missing network alone that keeps both the
    // manager's update and a direct SetArea from moving anchors.
    Settings().useBanner = game::AdMediation::NONE;
    AdsBannerArea& area = Area();
    AdsManager::UpdateBannerArea();
    area.SetArea(0.1f, BannerPos::BOTTOM);
    ExpectAnchors(area, {0, 0}, {1, 1});
}

TEST_F(AdsBannerTest, AnAreaIsSharedOutOnlyWhileItExistsAndNeedsARectangle) {
    AdsBannerArea& area = Area();
    // An area joins the manager's static list when it is added, without waiting for a frame.
    ASSERT_EQ(AdsManager::AdsBannerAreaList.size(), 1u);
    // Destroyed at once, so the list has to be empty without a step in between.
    engine::Object::DestroyImmediate(area.gameObject());
    EXPECT_TRUE(AdsManager::AdsBannerAreaList.empty());

    engine::LogCapture log;
    // This object has no rectangle, which is reported with the object's name in the log.
    engine::GameObject::Create("Bare").AddComponent<AdsBannerArea>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Bare AdsBannerArea rectTransform NULL"));
}

TEST_F(AdsBannerTest, TheUiRootIsTheUiManagersWhenNoneIsSetAndItsSizeIsFollowed) {
    auto& ui = engine::GameObject::Create("UIManager").AddComponent<game::UIManager>();
    ui.uiRect.Reset(&root_);
    // Undoes the parent set by the fixture, so that the manager has to take the root from the UI
    // manager when the area is added.
    Manager().parentTransform.Reset();
    AdsBannerArea& area = Area();
    EXPECT_EQ(Manager().parentTransform.get(), &root_);
    ExpectAnchors(area, {0, 0.1f}, {1, 1});

    app_.Step();
    // Halving the root's height doubles the share of the same banner: 192 / 960 = 0.2.
    root_.SetSizeDelta({1080, 960});
    // Raised by hand. The areas must follow from this event alone, as the test makes no update
    // call of its own.
    game::UIManager::OnSizeChanged.Invoke();
    ExpectAnchors(area, {0, 0.2f}, {1, 1});
}

TEST_F(AdsBannerTest, TheBannerIsDrawnOverTheStripTheAreasGaveUp) {
    AdsBannerArea& area = Area();
    Boot();
    ASSERT_NE(IronHelper::Service(), nullptr);
    EXPECT_TRUE(IronHelper::Service()->bannerShown());
    const sdk::AdBanner& banner = *IronHelper::Service()->banner();
    EXPECT_EQ(banner.edge(), sdk::BannerEdge::Bottom);
    // The strip that the banner covers and the one the areas leave free must match, or the banner
    // would overlap content or leave a gap.
    EXPECT_FLOAT_EQ(banner.share(), area.rectTransform->anchorMin().y);
}

TEST_F(AdsBannerTest, GoingAdFreeRestoresTheAreasHidesThePlaceholdersAndDestroysTheBanner) {
    AdsBannerArea& area = Area();
    engine::GameObject& placeholder = Element("Placeholder", &root_.transform(), {0, 0}, {1, 0}).gameObject();
    placeholder.AddComponent<game::AdsBannerObj>();
    Boot();
    ASSERT_TRUE(IronHelper::Service()->bannerShown());
    ExpectAnchors(area, {0, 0.1f}, {1, 1});

    // The setter alone has to bring about the changes checked next; no update is called and no
    // frame passes.
    AdsManager::UserData()->set_isRemovedAds(true);
    ExpectAnchors(area, {0, 0}, {1, 1});
    EXPECT_FALSE(placeholder.activeSelf());
    EXPECT_FALSE(IronHelper::Service()->bannerShown());
    // The banner is hidden at once, but its object is gone only after a frame.
    app_.Step();
    EXPECT_EQ(IronHelper::Service()->banner(), nullptr);
    EXPECT_FALSE(engine::GameObject::Find("AdvertBanner"));

    // Clearing the flag is undone just as directly: the placeholder comes back and the area gives
    // up its 0.1 again.
    AdsManager::UserData()->set_isRemovedAds(false);
    EXPECT_TRUE(placeholder.activeSelf());
    ExpectAnchors(area, {0, 0.1f}, {1, 1});
}

TEST_F(AdsBannerTest, APlaceholderTakesABannersProportionsAlongItsParentsLongerSide) {
    struct Case {
        const char* what;
        Vector2 parent;
        engine::AspectRatioFitter::AspectMode mode;
        float scaleDelta;
    };
    // The longer side of the parent picks the controlling axis. For the wide parent that is the
    // width, with a scale of 1080 / 480 = 2.25.
    const std::vector<Case> cases{
        {"wide", {1080, 100}, engine::AspectRatioFitter::AspectMode::WidthControlsHeight, 1080.0f / 480.0f},
        {"tall", {640, 1920}, engine::AspectRatioFitter::AspectMode::HeightControlsWidth, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RectTransform& parent = Element("Parent", &root_.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, c.parent);
        engine::GameObject& object = Element("Placeholder", &parent.transform(), {0, 0}, {1, 0}).gameObject();
        auto& fitter = object.AddComponent<engine::AspectRatioFitter>();
        auto& placeholder = object.AddComponent<game::AdsBannerObj>();
        // The mode and scale are read only after a frame has passed with the placeholder in place.
        app_.Step();
        EXPECT_EQ(fitter.aspectMode(), c.mode);
        EXPECT_FLOAT_EQ(placeholder.scaleDelta, c.scaleDelta);
    }
}

struct BannerCase {
    const char* name;
    game::AdMediation useBanner;
    sdk::AdFill fill;
    bool adFree;
    // The complete list of banner events in order, so an extra load fails the case just as a
    // missing one does.
    std::vector<AdEvent> events;
    bool shown;
};

// The fixture is already a gtest test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AdsBannerLoadTest : public AdsBannerTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(AdsBannerLoadTest, TheNetworkLoadsTheBannerOnceStartedAndRetriesOneFailure) {
    const BannerCase& c = GetParam();
    // The network choice, the fill and the ad-free flag are all set before Boot, so they already
    // hold when the network starts.
    Settings().useBanner = c.useBanner;
    Network().fill = c.fill;
    AdsManager::UserData()->set_isRemovedAds(c.adFree);
    Boot();
    // Long enough for the retry after a failed load, and for a further, unwanted one to show up.
    RunSeconds(20.0);
    EXPECT_EQ(BannerEvents(), c.events);
    EXPECT_EQ(IronHelper::Service()->bannerShown(), c.shown);
}

// Without a fill the first load and its single retry both fail, which gives two pairs of events.
// The last two cases have an advert to offer, yet must not even ask for it. The lambda turns each
// name into part of the test's name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Banners, AdsBannerLoadTest,
    ::testing::Values(BannerCase{"Filled",
                                 game::AdMediation::IRON,
                                 sdk::AdFill::Fill,
                                 false,
                                 {AdEvent::Load, AdEvent::ShowSuccess},
                                 true},
                      BannerCase{"NoFill",
                                 game::AdMediation::IRON,
                                 sdk::AdFill::NoFill,
                                 false,
                                 {AdEvent::Load, AdEvent::LoadNotAvaiable, AdEvent::Load, AdEvent::LoadNotAvaiable},
                                 false},
                      BannerCase{"AdFreePlayer", game::AdMediation::IRON, sdk::AdFill::Fill, true, {}, false},
                      BannerCase{"BannersFromMax", game::AdMediation::MAX, sdk::AdFill::Fill, false, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads_test
