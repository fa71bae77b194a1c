// The stand-in network's banner: loaded with the network's latency and fill, drawn along its edge over the game, taking presses.
#include "sdk/ads/AdBanner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/runtime/Display.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdNetworkSettings.h"
#include "sdk/ads/StandInAdNetwork.h"
#include "tests/engine/render/Pixels.h"

namespace {

using sdk::AdFill;
using sdk::BannerEdge;
using sdk::StandInAdNetwork;

// A white 540x960 screen (1080x1920 canvas units) and a started network whose banner takes a
// tenth of the screen.
class AdBannerTest : public ::testing::Test {
protected:
    // White() relies on the camera clearing to white, and the settings are installed before a
    // network is started. The share is passed as a function, so changing share_ later takes effect
    // without a new load.
    AdBannerTest() {
        app_.AddFrameHook(engine::FramePhase::Tweens,
                          [this] { tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); });
        engine::GameObject::Create("Camera").AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::white());
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        sdk::AdNetworkSettings settings;
        settings.defaults = {.fill = AdFill::Fill, .initSeconds = 0.5, .loadSeconds = 1.0};
        sdk::AdNetworkSettings::Install(settings);
        network_.bannerShare = [this] { return share_; };
        network_.onBannerLoaded = [this] { ++loaded_; };
        network_.onBannerLoadFailed = [this](const sdk::AdError& error) { failures_.push_back(error.code); };
    }
    // The settings are global, so they are taken out again for the tests that follow.
    ~AdBannerTest() override { sdk::AdNetworkSettings::Install(std::nullopt); }

    // 0.6 s covers the 0.5 s start. A failed assertion leaves only this helper, and the calling
    // test carries on.
    void Start() {
        network_.Init("key", {"banner"});
        RunSeconds(0.6);
        ASSERT_TRUE(network_.initialised());
    }

    // 1.1 s covers the 1 s load. The count must be exactly one here, so a test that calls this
    // twice has to reset loaded_ in between.
    void ShowBanner(BannerEdge edge) {
        network_.LoadBanner(edge);
        RunSeconds(1.1);
        ASSERT_EQ(loaded_, 1);
        network_.DisplayBanner();
        app_.Step();
    }

    // Counts 60 frames to the second. Adding a half before the cut rounds to the nearest frame, so
    // 0.6 s is 36 frames even if the product comes out slightly low.
    void RunSeconds(double seconds) { app_.Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Whether the pixel row (from the top) is the white screen at the left, middle and right.
    bool White(int row) {
        const engine::Texture shot = display_.Screenshot();
        // Three columns, so a strip that misses one side of the screen still leaves a white pixel
        // to compare; one pixel of another colour makes the row count as not white.
        for (const int x : {2, 270, 537})
            if (!render_test::PixelAt(shot, x, row).Near(render_test::kWhite, 8)) return false;
        return true;
    }

    void Tap(engine::Vector2 canvas) {
        // The canvas is 1080 by 1920 units on a 540 by 960 screen, hence the half. Heights count
        // from the bottom here, unlike the rows in White().
        const engine::Vector2 pixel{canvas.x * 0.5f, canvas.y * 0.5f};
        display_.input().InjectPointer(pixel, true);
        // Press and release need a frame each, or the event system would not see them as two
        // states.
        app_.Step();
        display_.input().InjectPointer(pixel, false);
        app_.Step();
    }

    // Declared first and so destroyed last: the display is built on the application, and the
    // network's banner lives in its scene.
    engine::Application app_{std::make_unique<engine::ManualClock>()};
    engine::TweenManager tweens_;
    engine::Display display_{app_, engine::DisplayKind::Headless, "unused", {540, 960}};
    StandInAdNetwork network_{"ironSource"};
    float share_ = 0.1f;
    int loaded_ = 0;
    std::vector<int> failures_;
};

TEST_F(AdBannerTest, ALoadTakesTheNetworksLatencyAndFollowsItsFill) {
    struct Case {
        const char* what;
        AdFill fill;
        bool started;
        int loaded;
        std::vector<int> failures;
    };
    const std::vector<Case> cases{
        {"filled", AdFill::Fill, true, 1, {}},
        {"a network whose shows fail still fills a banner", AdFill::Fail, true, 1, {}},
        {"no fill", AdFill::NoFill, true, 0, {sdk::AdError::kNoFill}},
        {"before the start has completed", AdFill::Fill, false, 0, {sdk::AdError::kNotInitialised}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own network, so a start or a load from one row cannot leak into the
        // next.
        StandInAdNetwork network("ironSource");
        int loaded = 0;
        std::vector<int> failures;
        network.onBannerLoaded = [&loaded] { ++loaded; };
        network.onBannerLoadFailed = [&failures](const sdk::AdError& error) { failures.push_back(error.code); };
        sdk::AdNetworkSettings::Current().defaults.fill = c.fill;
        if (c.started) {
            network.Init("key", {"banner"});
            RunSeconds(0.6);
        }
        network.LoadBanner(BannerEdge::Bottom);
        // A network that was not started steps zero frames here, and the check below then looks at
        // the moment right after the call.
        RunSeconds(c.started ? 0.9 : 0.0);
        EXPECT_EQ(loaded, 0) << "not before the load's latency";
        // Brings the started cases to 1.1 s, past the 1 s latency, where either the load or the
        // failure has been reported.
        RunSeconds(0.2);
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(failures, c.failures);
        EXPECT_EQ(network.banner() != nullptr, c.loaded == 1);
        EXPECT_FALSE(network.bannerShown()) << "loaded banners wait to be displayed";
    }
}

TEST_F(AdBannerTest, TheStripIsDrawnAlongItsEdgeOverTheGame) {
    struct Case {
        BannerEdge edge;
        std::vector<int> inside;
        std::vector<int> outside;
    };
    // A tenth of 960 rows is 96.
    const std::vector<Case> cases{
        {BannerEdge::Bottom, {959, 930, 868}, {860, 480, 0}},
        {BannerEdge::Top, {0, 30, 91}, {100, 480, 959}},
    };
    // The strip covers rows 864 to 959 at the bottom or 0 to 95 at the top, so the samples 868 and
    // 91 lie just inside, 860 and 100 just outside.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge == BannerEdge::Top ? "top" : "bottom");
        // ShowBanner expects one load, counted from here. The second pass loads the top banner
        // over the bottom one, and the white row 959 shows that the old strip is gone.
        loaded_ = 0;
        if (!network_.initialised()) Start();
        ShowBanner(c.edge);
        ASSERT_TRUE(network_.bannerShown());
        for (const int row : c.inside) EXPECT_FALSE(White(row)) << "row " << row;
        for (const int row : c.outside) EXPECT_TRUE(White(row)) << "row " << row;
        if (c.edge == BannerEdge::Bottom) {
            if (const char* shot = std::getenv("AD_BANNER_SCREENSHOT")) display_.SaveScreenshot(shot);
        }
    }
}

TEST_F(AdBannerTest, TheStripKeepsToTheShareItIsGivenFrameByFrame) {
    Start();
    ShowBanner(BannerEdge::Bottom);
    // Corner 1 is on the strip's upper side, so its height is the share of 1920 units: 192 for a
    // tenth and 480 for a quarter.
    EXPECT_FLOAT_EQ(network_.banner()->strip().GetCanvasCorners()[1].y, 192.0f);
    share_ = 0.25f;
    app_.Step();
    EXPECT_FLOAT_EQ(network_.banner()->strip().GetCanvasCorners()[1].y, 480.0f);
    // A quarter of 960 rows is 240, so the strip now starts at row 720; 759 was outside it before
    // the change and 700 still is.
    EXPECT_FALSE(White(759));
    EXPECT_TRUE(White(700));
}

TEST_F(AdBannerTest, HiddenAndDestroyedBannersLeaveTheScreen) {
    Start();
    ShowBanner(BannerEdge::Bottom);
    network_.HideBanner();
    app_.Step();
    EXPECT_FALSE(network_.bannerShown());
    EXPECT_TRUE(White(940));
    // Hiding keeps the loaded banner, so it comes back without a new load. After DestroyBanner the
    // same call has nothing left to bring back.
    network_.DisplayBanner();
    app_.Step();
    EXPECT_FALSE(White(940));

    network_.DestroyBanner();
    // Drawn once more before the frame's destroy step takes it.
    app_.Step(2);
    EXPECT_EQ(network_.banner(), nullptr);
    EXPECT_FALSE(engine::GameObject::Find("AdvertBanner"));
    EXPECT_TRUE(White(940));
    network_.DisplayBanner();
    app_.Step();
    EXPECT_TRUE(White(940)) << "nothing to display";
}

TEST_F(AdBannerTest, ADestroyedOrReplacedLoadNeverCompletes) {
    Start();
    network_.LoadBanner(BannerEdge::Bottom);
    RunSeconds(0.5);
    network_.DestroyBanner();
    // 1.5 s after the load was asked for, well past its latency, so a load that was still running
    // would have reported by now.
    RunSeconds(1.0);
    EXPECT_EQ(loaded_, 0);
    EXPECT_EQ(network_.banner(), nullptr);

    network_.LoadBanner(BannerEdge::Bottom);
    RunSeconds(0.5);
    network_.LoadBanner(BannerEdge::Top);
    // 1.1 s after the first request but only 0.6 s after the second, so a count here could only
    // come from the replaced load. The next half second completes the second one.
    RunSeconds(0.6);
    EXPECT_EQ(loaded_, 0) << "the first load was replaced";
    RunSeconds(0.5);
    EXPECT_EQ(loaded_, 1);
    EXPECT_EQ(network_.banner()->edge(), BannerEdge::Top);
}

TEST_F(AdBannerTest, APressOnTheBannerNeverReachesTheGameBelow) {
    engine::GameObject& canvas = engine::GameObject::Create("GameCanvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    engine::GameObject& under = engine::GameObject::Create("Under", canvas.transform());
    auto& rect = engine::RectTransform::Of(under);
    // Stretched over the whole canvas, so a tap that does not reach the button can only have been
    // taken by something above it.
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({});
    auto& button = under.AddComponent<engine::Button>();
    button.SetTargetGraphic(&under.AddComponent<engine::Image>());
    int clicks = 0;
    button.onClick().AddListener(&clicks, [&clicks] { ++clicks; });
    Start();
    ShowBanner(BannerEdge::Bottom);

    // The strip is 192 units high, so 90 falls on it and 900 well above. The second tap shows that
    // the button does respond, which gives the first result its meaning.
    Tap({540.0f, 90.0f});
    EXPECT_EQ(clicks, 0);
    Tap({540.0f, 900.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(AdBannerTest, TheNetworkGoingAwayTakesItsBannerWithIt) {
    {
        // A local network in an inner scope, because the fixture's own lives until the test is
        // over and could not be seen going away.
        StandInAdNetwork network("other");
        network.Init("key", {"banner"});
        RunSeconds(0.6);
        network.LoadBanner(BannerEdge::Bottom);
        RunSeconds(1.1);
        ASSERT_NE(network.banner(), nullptr);
        network.DisplayBanner();
    }
    // The banner's object leaves the scene during a frame, not necessarily at the moment the
    // network is destroyed.
    app_.Step();
    EXPECT_FALSE(engine::GameObject::Find("AdvertBanner"));
}

}  // namespace
