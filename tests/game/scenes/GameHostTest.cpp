// The headless host boots the scenes on the manual clock and drives the state machine.
#include "game/scenes/GameHost.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/EventDispatcher.h"
#include "game/flow/GameStateManager.h"
#include "tests/game/scenes/HostFixture.h"

namespace {

using GameHost = testing_support::HostTest;

TEST_F(GameHost, BootsFromTheSplashIntoTheMainScene) {
    EXPECT_FALSE(host().isBooted());
    ASSERT_TRUE(Boot());
    // The splash is gone, not just inactive: looking it up by name gives null.
    EXPECT_EQ(host().app().sceneManager().GetSceneByName("0_Splash"), nullptr);
    EXPECT_EQ(host().app().sceneManager().GetActiveScene()->name(), "1_Main");

    game::GameStateManager::Idle();
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::Idle);
}

TEST_F(GameHost, RunsTweensOnGameTime) {
    float value = 0;
    host().tweens().To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f).SetEase(engine::Ease::Linear);
    // At 60 frames a second 15 frames are 0.25 seconds, half of the 0.5 second tween, and the
    // linear ease makes that half the value.
    host().Step(15);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    engine::Time::SetTimeScale(0);
    // Another 30 frames would finish the tween if it ran on unscaled time.
    host().Step(30);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(GameHost, QuitEndsTheSingletonsForGood) {
    ASSERT_TRUE(Boot());
    ASSERT_NE(game::EventDispatcher::Instance(), nullptr);
    host().Quit();
    engine::LogCapture logs;
    // Asking again after Quit must give null and not a newly made dispatcher.
    EXPECT_EQ(game::EventDispatcher::Instance(), nullptr);
    EXPECT_EQ(game::GameStateManager::instance, nullptr);
}

}  // namespace
