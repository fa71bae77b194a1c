// The health bar, the icons riding on it and the score counting up, from the conductor's updates.
#include "game/gameplay/UI_Ingame.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/gameplay/HudTestScene.h"

namespace {

class UI_IngameStatsTest : public gameplay_test::HudTest {
protected:
    void SetUp() override {
        app().Step();
        hud_->Init();
        StepSeconds(1);
    }
};

TEST_F(UI_IngameStatsTest, HealthSetsBothFillsAndKeepsTheIconsOffTheEnds) {
    struct Case {
        float health;
        float playerFill;
        float enemyFill;
        float iconsX;
    };
    // Bar 600 long: the icons sit at -600 × fill, never closer than 25 to either end.
    const Case cases[] = {
        {100, 0.5f, 0.5f, -300},   {150, 0.75f, 0.25f, -450}, {200, 1.0f, 0.0f, -575}, {210, 1.0f, 0.0f, -575},
        {0, 0.0f, 1.0f, -25},      {-10, 0.0f, 1.0f, -25},    {4, 0.02f, 0.98f, -25},  {195, 0.975f, 0.025f, -575},
        {190, 0.95f, 0.05f, -570},
    };
    for (const Case& c : cases) {
        hud_->UpDateStats(c.health / 200.0f, 0);
        EXPECT_NEAR(hud_->_bfHealthFill->fillAmount(), c.playerFill, 1e-6f) << c.health;
        EXPECT_NEAR(hud_->_enemyHealthFill->fillAmount(), c.enemyFill, 1e-6f) << c.health;
        EXPECT_FLOAT_EQ(hud_->_iconsContainer->anchoredPosition().x, c.iconsX) << c.health;
        EXPECT_FLOAT_EQ(hud_->_iconsContainer->anchoredPosition().y, 0.0f) << c.health;
    }
}

TEST_F(UI_IngameStatsTest, InitReadsTheBarLengthAndPlacesTheOpponentIcon) {
    EXPECT_FLOAT_EQ(hud_->_healthWidth, kBarWidth);
    EXPECT_EQ(hud_->_player2Icon->rectTransform().anchoredPosition(), engine::Vector2(-25.0f, 0.0f))
        << "no song: offset 0, half an icon to the left";
    EXPECT_FLOAT_EQ(hud_->_bfHealthFill->fillAmount(), 0.5f);
    EXPECT_EQ(Score(), "0");
}

TEST_F(UI_IngameStatsTest, ScoreCountsUpOverASecondAfterEachDrawnFrame) {
    engine::LogCapture log;
    hud_->UpDateStats(0.5f, 150);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "New Score: 150"));
    // t runs 0, 1/60, ... : the text shows floor(t × 150) at the end of every frame. Sixty float
    // steps of 1/60 stay a hair under 1, so the target lands one frame after that.
    const std::pair<int, std::string> frames[] = {{1, "0"}, {2, "2"}, {3, "5"}, {30, "72"}, {60, "147"}, {62, "150"}};
    int stepped = 0;
    for (const auto& [frame, text] : frames) {
        app().Step(frame - stepped);
        stepped = frame;
        EXPECT_EQ(Score(), text) << "frame " << frame;
    }
    StepSeconds(1);
    EXPECT_EQ(Score(), "150");
}

TEST_F(UI_IngameStatsTest, ASecondUpdateCutsTheFirstShortAndCountsOnFromItsTarget) {
    hud_->UpDateStats(0.5f, 150);
    app().Step(30);
    ASSERT_EQ(Score(), "72");
    hud_->UpDateStats(0.52f, 300);
    EXPECT_EQ(Score(), "150") << "the cut-off animation shows its target at once";
    app().Step(2);
    EXPECT_EQ(Score(), "152");
    StepSeconds(1.1);
    EXPECT_EQ(Score(), "300");
}

TEST_F(UI_IngameStatsTest, AHiddenScreenSetsTheBarButAnimatesNothing) {
    hud_->gameObject().SetActive(false);
    hud_->UpDateStats(0.75f, 500);
    EXPECT_FLOAT_EQ(hud_->_bfHealthFill->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(hud_->_iconsContainer->anchoredPosition().x, -450.0f);
    app().Step(10);
    EXPECT_EQ(Score(), "0");
    EXPECT_EQ(hud_->_currentScore, 0);
}

TEST_F(UI_IngameStatsTest, EveryUpdateShakesTheIconsForAFifthOfASecond) {
    hud_->UpDateStats(0.5f, 0);
    app().Step(7);
    // After 7 drawn frames t was 6/60 when last applied: scale 1 + 0.5 × 0.1.
    EXPECT_FLOAT_EQ(hud_->_iconsContainer->transform().localScale().x, 1.05f);
    app().Step(7);
    EXPECT_FLOAT_EQ(hud_->_iconsContainer->transform().localScale().x, 1.0f);
}

}  // namespace
