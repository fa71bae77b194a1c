// Both layouts of the built result screen, rendered headless; RESULT_SCREEN_SHOT=/tmp/result saves _won.png and _lost.png.
#include "game/screens/result/ResultScreenBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/data/GameStatisticsManager.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/support/ResultState.h"

namespace {

// Builds the whole result screen in a headless UI world, shows it once as won and once as lost,
// and lets its tweens play out before reading the frame back. The tween manager is driven by a
// frame hook, so the animation moves on only as the app is stepped.
class ResultScreenPictureTest : public ::testing::TestWithParam<bool> {
protected:
    testing_support::ForgottenState<testing_support::ForgetResultState> forgotten_;
};

TEST_P(ResultScreenPictureTest, TheLayoutLooksFinished) {
    const bool won = GetParam();
    ui_test::UiWorld world;
    engine::TweenManager tweens;
    // The hook holds tweens by reference, so the app must not be stepped after tweens is gone.
    world.app().AddFrameHook(engine::FramePhase::Tweens, [&tweens] {
        tweens.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    });
    game::UIGameOver& screen = game::ResultScreenBuilder::Build(world.root());
    world.app().Step();
    game::GameStatisticsManager::cashEarn = 870;
    if (won)
        screen.Show(game::GameState::Complete, game::GameCompleteResultDatum{48210, 0.8765f, 2});
    else
        screen.Show(game::GameState::GameOver, {});
    // Show only starts the animation; these 90 frames let it reach the IsShow status checked next.
    world.app().Step(90);
    EXPECT_EQ(screen.Status, game::UIAnimStatus::IsShow);
    if (const char* shot = std::getenv("RESULT_SCREEN_SHOT"))
        world.backend().SavePng(std::string(shot) + (won ? "_won.png" : "_lost.png"));
    const engine::Texture frame = world.backend().ReadPixels();
    // A coarse check that something was drawn here: the pixel must differ from opaque black by
    // more than the tolerance of 4.
    EXPECT_FALSE(render_test::PixelAt(frame, 270, 480).Near({0, 0, 0, 255}, 4));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ResultScreenPictureTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Won" : "Lost"; });

}  // namespace
