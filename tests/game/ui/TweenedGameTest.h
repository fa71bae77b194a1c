// A manual-clock game test whose frames also run a tween manager, as the game host does.
#pragma once

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/UiState.h"

namespace testing_support {

class TweenedGameTest : public GameTest {
    ForgottenState<ForgetUiState> forgotten_;

protected:
    TweenedGameTest() {
        app().AddFrameHook(engine::FramePhase::Tweens, [this] {
            tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
    }

    engine::TweenManager& tweens() { return tweens_; }
    // Frames of 1/60 s for this many seconds.
    void StepSeconds(double seconds) { app().Step(static_cast<int>(seconds * 60.0 + 0.5)); }

private:
    engine::TweenManager tweens_;
};

}  // namespace testing_support
