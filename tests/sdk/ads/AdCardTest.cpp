// The advert card on screen: drawn above everything, counting down in real time, closed by its button or Escape.
#include "sdk/ads/AdCard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/runtime/Display.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/render/Pixels.h"

namespace {

using sdk::AdCard;

class AdCardTest : public ::testing::Test {
protected:
    AdCardTest() {
        engine::GameObject::Create("Camera").AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::white());
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    }

    AdCard& Open(AdCard::Kind kind) {
        return AdCard::Open({.kind = kind,
                             .network = "ironSource",
                             .promotion = {.title = "Starlight", .subtitle = "Duel Luna in Week 1"},
                             .advertSeconds = 5.0,
                             .closableAfterSeconds = 2.0},
                            [this] { ++watched_; }, [this] { ++closed_; });
    }

    void RunSeconds(double seconds) { app_.Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    // A press and release at a point of the 1080x1920 canvas.
    void Click(engine::Vector2 canvas) {
        const engine::Vector2 pixel{canvas.x * 0.5f, canvas.y * 0.5f};
        display_.input().InjectPointer(pixel, true);
        app_.Step();
        display_.input().InjectPointer(pixel, false);
        app_.Step();
    }

    engine::Application app_{std::make_unique<engine::ManualClock>()};
    engine::Display display_{app_, engine::DisplayKind::Headless, "unused", {540, 960}};
    int watched_ = 0;
    int closed_ = 0;
};

TEST_F(AdCardTest, CoversTheScreenAndShowsItsCloseButtonOnlyAfterTheWait) {
    AdCard& card = Open(AdCard::Kind::Rewarded);
    RunSeconds(1.0);
    const engine::Texture early = display_.Screenshot();
    EXPECT_LT(render_test::PixelAt(early, 4, 480).r, 40) << "the backdrop hides the game";
    EXPECT_FALSE(card.closable());
    EXPECT_FALSE(engine::GameObject::Find("AdvertCard/CloseButton"));

    RunSeconds(1.1);
    EXPECT_TRUE(card.closable());
    EXPECT_TRUE(engine::GameObject::Find("AdvertCard/CloseButton"));
    EXPECT_EQ(watched_, 0);
    if (const char* shot = std::getenv("AD_CARD_SCREENSHOT")) display_.SaveScreenshot(shot);
}

TEST_F(AdCardTest, CountsDownInRealTimeWhileTheGameStandsStill) {
    engine::Time::SetTimeScale(0.0f);
    AdCard& card = Open(AdCard::Kind::Rewarded);
    RunSeconds(4.9);
    EXPECT_EQ(watched_, 0);
    EXPECT_GT(card.remainingSeconds(), 0.0);
    RunSeconds(0.2);
    EXPECT_EQ(watched_, 1);
    EXPECT_TRUE(card.watched());
    RunSeconds(1.0);
    EXPECT_EQ(watched_, 1) << "once";
}

TEST_F(AdCardTest, ThePointerOnTheCloseButtonClosesTheCard) {
    Open(AdCard::Kind::Interstitial);
    Click({1080.0f - 300.0f, 1920.0f - 100.0f});
    EXPECT_EQ(closed_, 0) << "not before it may be closed";
    RunSeconds(2.0);
    Click({1080.0f - 300.0f, 1920.0f - 100.0f});
    EXPECT_EQ(closed_, 1);
    EXPECT_FALSE(engine::GameObject::Find("AdvertCard"));
}

TEST_F(AdCardTest, EscapeIsTheBackActionOnceTheCardMayBeClosed) {
    Open(AdCard::Kind::Interstitial);
    display_.input().InjectKey("Escape", true);
    app_.Step();
    display_.input().InjectKey("Escape", false);
    app_.Step();
    EXPECT_EQ(closed_, 0);
    RunSeconds(2.0);
    display_.input().InjectKey("Escape", true);
    app_.Step();
    EXPECT_EQ(closed_, 1);
}

}  // namespace
